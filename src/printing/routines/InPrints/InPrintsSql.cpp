/*
 * Builds the stock-in statements. A bill-and-unit restriction is appended to a base selection,
 * followed by an ordering chosen per style. Two fixed selects fetch the supplier's lines and the
 * own unit's lines.
 */
#include "printing/routines/InPrints/InPrintsSql.h"

#include "platform/db/SqlText.h"

namespace printing {

namespace inprintssql {

QString ofBill(const QString& baseSql, const QString& billNo, const QString& comUnitId) {
    // The base text must already have an open where clause, as InBaseSql's does, because the
    // fragment starts with "and".
    return baseSql + " and InWare_No=" + db::quote(billNo) + " and ComUnit_ID=" + db::quote(comUnitId) + " ";
}

} // namespace inprintssql

QString InBaseSql() {
    // The always-true "1=1" opens the where clause, so each restriction can simply begin with
    // "and".
    return QStringLiteral(" select * from V_aAuditor where 1=1 ");
}

QString InListSql(const QString& baseSql, const QString& billNo, const QString& comUnitId) {
    // The simple lists run in bill-line order.
    return inprintssql::ofBill(baseSql, billNo, comUnitId) + " order by List_No";
}

QString InSupplierListSql(const QString& baseSql, const QString& billNo, const QString& comUnitId) {
    // The supplier style runs in aOrder_ID order instead.
    return inprintssql::ofBill(baseSql, billNo, comUnitId) + " order by aOrder_ID ";
}

QString InSupplierSql(const QString& comUnitId, const QString& supplierId) {
    // setSupplierLines reads these five columns by position, so their order must not change.
    return "select Tel,Fax,Post_Addr,Provider_Bank,Bank_AccNo  from cSupplierCom where ComUnit_ID=" +
           db::quote(comUnitId) + " and SupplierCom_ID=" + db::quote(supplierId);
}

QString InComUnitSql(const QString& comUnitId) {
    // setOwnUnitLines reads these columns by position, 0 to 4.
    return "select ComUnit_Name,Tel,Post_Addr,Client_Bank,Bank_AccNo from cComUnit where ComUnit_ID=" +
           db::quote(comUnitId) + " ";
}

} // namespace printing
