/*
 * Builds the SQL text of the outbound line and stock checks as plain strings. Each caller-supplied
 * value passes through db::quote, and the statements on unit-scoped tables add the current unit's
 * condition from unitIs.
 */
#include "sales/OutMemo/OutMemoStockChecksSql.h"

#include "documents/Lookups.h"
#include "platform/db/SqlText.h"

namespace outmemo {

namespace {

QString unitIs() {
    return TDBVar::UnitColumn() + "=" + TDBVar::QuotedUnit();
}

} // namespace

// The returned flag picks the sign: PerOut_Num<0 for returns, >0 otherwise, so lines of quantity 0
// count in neither sum.
QString BuildClientGoodsOutSql(const QString& clientId, const QString& materialId, bool returned) {
    return "select sum(PerOut_Num) from aOutMemo where Material_ID=" + db::quote(materialId) +
           " and Client_ID2=" + db::quote(clientId) + " and " + unitIs() +
           (returned ? " and PerOut_Num<0" : " and PerOut_Num>0");
}

QString BuildInvoicedNumSql(const QString& billNo, const QString& orderId) {
    return "select sum(InVoice_Num) from aSaleInvoice where OutBase_No=" + db::quote(billNo) +
           " and Order_ID=" + db::quote(orderId) + " and " + unitIs();
}

QString BuildStoreCountSql(const QString& storeId) {
    return "select count(*) from aStorePos where StorePos_ID=" + db::quote(storeId) + " and " + unitIs();
}

QString BuildCostPriceSql(const QString& materialId) {
    return "select Cost_Price from aMaterial where Material_ID=" + db::quote(materialId);
}

// Begins with " and " so it extends a where clause already open; the goods code is trimmed but the
// batch number is compared as passed.
QString BuildOtherBatchWhere(const QString& materialId, const QString& batchNo) {
    return " and Material_ID=" + db::quote(materialId.trimmed()) + " and (Batch_No<>" + db::quote(batchNo) +
           " ) ";
}

} // namespace outmemo
