/*
 * Builds the SQL text that finds goods, lots and stores for an outbound line, and the conditions
 * the goods, lot, sold-line and store pickers open with. Shared pieces (the scan columns, the
 * open-lot test, the service-code exclusion and the service-store condition) sit in the anonymous
 * namespace so every statement builds them the same way. The builders only return text;
 * ServiceStore alone runs statements, finding or making the unit's service store.
 */
#include "sales/OutMemo/OutMemoGoodsSql.h"

#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "documents/Lookups.h"
#include "platform/db/SqlText.h"

namespace outmemo {

namespace {

// Nine columns. Each caller appends Lowest_Amt and Def_Num in its own order, so the indexes a
// reader uses depend on which builder it called.
const QString scanColumns = QStringLiteral(
    "Material_ID,Material_Name,MaterialUnit_Name,Material_Pattern,Color_Name,Create_Addr,Retail_Price,"
    "Cost_Price,Job_Price");

// A lot is open while it holds more than a rounding.
const QString openLot = QStringLiteral(" and (In_Num-Out_Num-Back_Num) >= 0.000001 ");

const QString serviceStoreName = QStringLiteral("服务仓库");

// Leaves out goods whose code's first two characters are 'FW', which are treated as services.
QString noServices() {
    return " and substring(" + TDBVar::BuildSubstringArgs("Material_ID", 1, 2) + ")<>'FW' ";
}

// The count and the select share this condition, so they find the row the insert makes.
QString serviceStoreWhere() {
    return " from aStorePos where ComUnit_ID=" + TDBVar::QuotedUnit() +
           " and StorePos_Name=" + db::quote(serviceStoreName) + " ";
}

} // namespace

QString BuildScanGoodsSql(const QString& code, bool selfNo) {
    return "select " + scanColumns + ",Lowest_Amt from V_aMaterial where " +
           (selfNo ? QStringLiteral("SelfDef_No") : QStringLiteral("Bar_No")) + " = " + db::quote(code) + " ";
}

// The stock is a correlated sum over the unit's lots. It counts only passed rows when Need_InAudit
// is 'Y', and one store when the given store is not blank. A null optional leaves the sum out,
// giving 11 columns instead of 12.
QString BuildScanLineSql(const QString& code, bool selfNo, const std::optional<QString>& stockStore) {
    QString stock;
    if (stockStore) {
        stock = ",(select sum(s.In_Num-s.Out_Num) from aAuditor s where s.Material_ID=g.Material_ID and " +
                TDBVar::UnitColumn("s.") + "=" + TDBVar::QuotedUnit() + " ";
        if (TSysPara.Need_InAudit == QLatin1String("Y"))
            stock += QStringLiteral(" and s.Audit_State='V' ");
        if (!stockStore->trimmed().isEmpty())
            stock += " and s.StorePos_ID=" + db::quote(*stockStore) + " ";
        stock += ")";
    }
    return "select " + scanColumns + ",Lowest_Amt,Def_Num" + stock + " from V_aMaterial g where g." +
           (selfNo ? QStringLiteral("SelfDef_No") : QStringLiteral("Bar_No")) + " = " + db::quote(code) + " ";
}

QString BuildGoodsByNameSql(const QString& name) {
    return "select " + scanColumns + ",Def_Num,Lowest_Amt from V_aMaterial where Material_Name like " +
           db::quote("%" + name + "%") + " order by Material_ID";
}

QString BuildGoodsFieldsSql(const QString& columns, const QString& materialId) {
    return "select " + columns + " from aMaterial where Material_ID=" + db::quote(materialId) + " ";
}

QString BuildSplitPricePickerWhere(const QString& materialId) {
    return " and Material_ID=" + db::quote(materialId) + " ";
}

// Rows come oldest lot first, so a caller reading one row gets the oldest. A returning client
// limits lots to those whose List_No appears as OutList_No on that client's bills.
QString BuildScanBatchSql(const ScanBatchFilter& filter) {
    QString sql =
        "select Batch_No,Create_Date from aAuditor where Material_ID=" + db::quote(filter.materialId) +
        openLot + "and Batch_No<>'' and " + TDBVar::UnitColumn() + "=" + TDBVar::QuotedUnit() + " ";
    if (filter.storeId)
        sql += " and StorePos_ID = " + db::quote(*filter.storeId) + " ";
    sql += noServices();
    if (filter.passedOnly)
        sql += QStringLiteral(" and (Audit_State='V' or Audit_State='通过') ");
    if (!filter.returnClientId.isEmpty())
        sql += " and List_No in (Select OutList_No from aOutMemo where Client_ID2 = " +
               db::quote(filter.returnClientId) + ") ";
    return sql + " order by In_Date,List_No";
}

QString BuildLineStoresStockSql(const QString& materialId, bool permitOut,
                                const std::optional<HeldExcept>& held) {
    // The lots' own table, not the view: the view joins a dozen code tables
    // a store's name does not need (its store join is this left join).
    const QString passed =
        TSysPara.Need_InAudit == QLatin1String("Y") ? QStringLiteral("a.Audit_State='V'") : QString();
    // With audit required, unpassed rows sum as NULL rather than 0, so a store holding only
    // unpassed rows gives a blank stock.
    const auto passedSum = [&passed](const QString& quantity) {
        return passed.isEmpty() ? "sum(" + quantity + ")"
                                : "sum(case when " + passed + " then " + quantity + " end)";
    };
    QString sql = "select a.StorePos_ID,p.StorePos_Name," + passedSum("a.In_Num-a.Out_Num") + "," +
                  passedSum("a.In_Num-a.Out_Num-a.Back_Num");
    // The held sum is correlated on each grouped store.
    if (held)
        sql += ",(" + TDBVar::BuildHeldNumSql(materialId, QString(), held->paperNo, held->paperCaption) +
               " and StorePos_ID=a.StorePos_ID)";
    sql +=
        " from aAuditor a left join aStorePos p on p.StorePos_ID=a.StorePos_ID and p.ComUnit_ID=a.ComUnit_ID "
        "where a.Material_ID=" +
        db::quote(materialId) + " and " + TDBVar::UnitColumn("a.") + "=" + TDBVar::QuotedUnit() +
        " group by a.StorePos_ID,p.StorePos_Name";
    // Without permitOut, a store is kept only if at least one of its lots is open. With permitOut,
    // every store holding stock-in rows of the goods is listed, even when empty.
    if (!permitOut)
        sql += QStringLiteral(
            " having max(case when (a.In_Num-a.Out_Num-a.Back_Num) >= 0.000001 then 1 else 0 end)=1");
    return sql + " order by a.StorePos_ID";
}

QString BuildRowStorePickerWhere() {
    return TDBVar::UnitFilter();
}

QString BuildBatchPickerWhere(const PickerFilter& filter) {
    QString where = TDBVar::UnitFilter();
    if (filter.storeId)
        where += " and StorePos_ID = " + db::quote(*filter.storeId) + " ";
    where += noServices() + filter.where;
    if (!filter.clientId.isEmpty())
        where += " and List_No in (Select OutList_No from aOutMemo where Client_ID2 = " +
                 db::quote(filter.clientId) + ") ";
    return where;
}

QString BuildSoldLinePickerWhere(const PickerFilter& filter) {
    QString where = TDBVar::UnitFilter();
    if (filter.storeId)
        where += " and OStorePos_ID = " + db::quote(*filter.storeId) + " ";
    where += noServices();
    if (filter.passedOnly)
        where += QStringLiteral(" and Audit_State='通过' ");
    where += filter.where;
    if (!filter.clientId.isEmpty())
        where += " and Client_ID2 = " + db::quote(filter.clientId) + " ";
    return where;
}

GoodsPickerCall BuildGoodsPickerCall(const GoodsPickerSwitches& s) {
    // No condition on passed stock-in rows: the stock lists of this picker
    // sum the lots and carry no audit state, so naming it failed the list.
    const QString services = s.noServices ? noServices() : QString();
    // If per-store stock is off or the bill is a sales return, the result is mode 'M', except mode
    // 'A' when issuing beyond stock is barred outside a return and outMateFromDic is off.
    // Otherwise the result is mode 'K', excluding the transfer target. Without permitOut it also
    // keeps to the header store when filled and to the current unit.
    if (!s.outRemainNum || s.salesReturn) {
        if (!s.permitOut && !s.salesReturn)
            return {s.outMateFromDic ? QChar('M') : QChar('A'), services};
        return {QChar('M'), services};
    }
    QString where = services;
    if (!s.transferTarget.isEmpty())
        where += " and StorePos_ID<>" + db::quote(s.transferTarget) + " ";
    if (!s.permitOut) {
        if (!s.headerStore.trimmed().isEmpty())
            where += " and StorePos_ID=" + db::quote(s.headerStore) + " ";
        where += TDBVar::UnitFilter();
    }
    return {QChar('K'), where};
}

QString BuildServiceStoreCountSql() {
    return " select count(*)" + serviceStoreWhere();
}

QString BuildServiceStoreInsertSql() {
    return "insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name,StorePos_Abbr) values(" +
           TDBVar::QuotedUnit() + ",-1," + db::quote(serviceStoreName) + ",'FWCK')";
}

QString BuildServiceStoreSql() {
    return " select StorePos_ID,StorePos_Name" + serviceStoreWhere();
}

// Counts first and inserts only when the count text is exactly "0"; a failed insert gives nothing.
// A missing row on the final read also gives nothing.
std::optional<StoreRef> ServiceStore() {
    if (TMVars::QueryScalarText(BuildServiceStoreCountSql()) == QLatin1String("0") &&
        !TMVars::ExecSQL(BuildServiceStoreInsertSql()))
        return std::nullopt;
    const QStringList row = TMVars::QueryRow(BuildServiceStoreSql());
    if (row.value(0).isEmpty())
        return std::nullopt;
    return StoreRef{row.value(0), row.value(1)};
}

} // namespace outmemo
