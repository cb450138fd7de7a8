/*
 * Builds the SQL text the stock-in entry form runs: goods lookups by code or name, last and lowest
 * prices, names of suppliers, stores and payment modes, and filters for supplier and stock-batch
 * picks. Every value is wrapped with db::quote. The fragments begin with " and ", so the caller
 * must append them after an existing where condition. Builders taking firstRows put it before " 1
 * ": with firstRows "top" the statement reads "select top 1 ...", so only the first row of the
 * ordered result is returned.
 */
#include "purchasing/InMemo/InMemoEntrySql.h"

#include "platform/db/SqlText.h"

namespace inmemo {

namespace {
// One column list is shared by the three goods queries, so their rows always carry the same nine
// fields in the same order.
const QString goodsColumns = QStringLiteral(
    "Material_ID,Material_Name,MaterialUnit_Name,Material_Pattern,Color_Name,Create_Addr,Authorize_No,"
    "Cost_Price,First_Price");
} // namespace

QString BuildNoServiceFilter(const QString& substringArgs) {
    // The caller supplies the whole argument list of substring. Rows whose substring equals 'FW'
    // are dropped.
    return " and substring(" + substringArgs + ")<>'FW' ";
}

QString BuildPickedGoodsPricesSql(const QString& goodsId) {
    return " select First_Price,Cost_Price,Work_Price,Authorize_No from aMaterial where Material_ID=" +
           db::quote(goodsId) + " ";
}

// selfNo chooses matching on SelfDef_No instead of Bar_No. Either match is exact.
QString BuildGoodsByCodeSql(const QString& cell, bool selfNo) {
    return "select " + goodsColumns + " from V_aMaterial where " + (selfNo ? "SelfDef_No" : "Bar_No") +
           " = " + db::quote(cell) + " ";
}

// The name may match anywhere: "pen" becomes like '%pen%'.
QString BuildGoodsByNameSql(const QString& name) {
    return "select " + goodsColumns + " from V_aMaterial where Material_Name like " +
           db::quote("%" + name + "%") + " ";
}

QString BuildOpeningStockGoodsSql(const QString& filter, const QString& inUseFilter) {
    // filter and inUseFilter are inserted as given, so each must begin with " and " or be empty.
    return " select " + goodsColumns + " from V_aMaterial where 1=1 " + filter + inUseFilter +
           " and Material_BigType<>'FW' ";
}

QString BuildOpeningStockCountSql(const QString& unitId) {
    // Counts the unit's lines whose supplier is 'qch001'. BuildSupplierPickFilter keeps that same
    // code out of supplier picks.
    return " select count(*) from aAuditor where ComUnit_ID=" + db::quote(unitId) +
           " and Supplier_Com='qch001' ";
}

QString BuildLastInValueSql(const QString& firstRows, const QString& column, const QString& goodsId,
                            const QString& unitId) {
    // Sorting by In_Date descending puts the newest stock-in first.
    return "select " + firstRows + " 1 " + column + " from aAuditor where Material_ID=" + db::quote(goodsId) +
           " and ComUnit_ID=" + db::quote(unitId) + " order by In_Date DESC ";
}

QString BuildCatalogueValueSql(const QString& column, const QString& goodsId) {
    return " select " + column + " from aMaterial where Material_ID=" + db::quote(goodsId) + " ";
}

QString BuildLowestBuyPriceSql(const QString& firstRows, const QString& goodsId, const QString& supplierId,
                               const QString& unitId) {
    // Ascending Unit_Price puts the lowest first. The supplier is matched as a substring, so an
    // empty supplierId matches every supplier.
    return "select " + firstRows + " 1 Unit_Price from aAuditor where Material_ID=" + db::quote(goodsId) +
           " and Supplier_Com like " + db::quote("%" + supplierId + "%") +
           " and ComUnit_ID=" + db::quote(unitId) + " order by Unit_Price ";
}

QString BuildSupplierNameSql(const QString& supplierId, const QString& unitId) {
    return " select SupplierCom_Name from cSupplierCom where SupplierCom_ID=" + db::quote(supplierId) +
           " and ComUnit_ID=" + db::quote(unitId) + " ";
}

QString BuildStoreNameSql(const QString& storeId, const QString& unitId) {
    return " select StorePos_Name from aStorePos where StorePos_ID=" + db::quote(storeId) +
           " and ComUnit_ID=" + db::quote(unitId) + " ";
}

QString BuildAmtModeNameSql(const QString& modeId) {
    return " select AmtMode_Name from cAmtMode where AmtMode_ID=" + db::quote(modeId) + " ";
}

QString BuildSupplierPickFilter(const QString& unitId) {
    // Besides limiting to the unit, this leaves out the unit's own ID and 'qch001' as suppliers.
    return " and ComUnit_ID=" + db::quote(unitId) + " and SupplierCom_ID<>" + db::quote(unitId) +
           " and SupplierCom_ID<>'qch001' ";
}

QString BuildUnitFilter(const QString& unitId) {
    return " and ComUnit_ID=" + db::quote(unitId) + " ";
}

QString BuildLatestPeopleSql(const QString& firstRows, const QString& unitId) {
    return "select " + firstRows + " 1 a.In_Name,a.Chk_Man,a.Keep_Man,a.Acc_Man,a.Buy_Man from aAuditor a" +
           " where a.ComUnit_ID=" + db::quote(unitId) + " order by a.List_No DESC ";
}

QString BuildLatestRemarkSql(const QString& firstRows, const QString& unitId) {
    return "select " + firstRows + " 1 InRemark from aAuditor where ComUnit_ID=" + db::quote(unitId) +
           " order by List_No DESC ";
}

QString BuildStockBatchWhere(const StockBatchFilter& f) {
    QString where = " and ComUnit_ID=" + db::quote(f.unitId) + " ";
    // A null storeId leaves the store out, but an empty non-null one still adds a StorePos_ID
    // condition.
    if (!f.storeId.isNull())
        where += " and StorePos_ID = " + db::quote(f.storeId) + " ";
    where += BuildNoServiceFilter(f.substringArgs);
    if (f.audited)
        where += " and (Audit_State='V' or Audit_State='通过') ";
    // f.supplier is appended last, as given.
    return where + f.supplier;
}

QString BuildReturnSupplierLimit(bool concise, const QString& supplierText, const QString& supplierId,
                                 const QString& supplierName) {
    // The concise interface limits by supplier name when text is present. Otherwise a non-empty
    // supplierName limits by supplierId, and with neither there is no limit.
    if (concise && !supplierText.isEmpty())
        return " and SupplierCom_Name = " + db::quote(supplierText) + " ";
    if (!supplierName.isEmpty())
        return " and Supplier_Com = " + db::quote(supplierId) + " ";
    return QString();
}

} // namespace inmemo
