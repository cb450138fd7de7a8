/*
 * Builds the SQL text of the repair-order prints by joining fixed statement text with quoted
 * values. The item statements share ofOrder, so each of them narrows its view or table to one
 * order id in one unit. The order and client-type statements look up an order by its number
 * instead, and the three company statements differ only in the columns they read from cComUnit.
 */
#include "printing/routines/RepairPrints/RepairPrintsSql.h"

#include "platform/db/SqlText.h"

namespace printing {

namespace repairsql {

// The items of one order in the unit, after the statement's own condition.
QString ofOrder(const QString& fixId, const QString& comUnitId) {
    // The text opens with "and", so it must follow a where clause; the callers' "where 1=1"
    // supplies one even when no other condition comes before it.
    return "  and Fix_ID=" + db::quote(fixId) + " and ComUnit_ID=" + db::quote(comUnitId);
}

} // namespace repairsql

QString RepairOrderSql(const QString& baseSql, const QString& fixNo, const QString& comUnitId) {
    // The base selection must already end in a where clause, because the number and unit
    // conditions are appended with "and".
    return baseSql + " and Fix_No=" + db::quote(fixNo) + " and ComUnit_ID=" + db::quote(comUnitId) + " ";
}

QString RepairOrderIdSql(const QString& comUnitId, const QString& fixNo) {
    // The order number turns into the internal Fix_ID here; the item statements below take that
    // id, not the number.
    return "select Fix_ID from bCarFix where ComUnit_ID = " + db::quote(comUnitId) +
           " and Fix_No=" + db::quote(fixNo) + " ";
}

QString RepairItemsSql(const QString& fixId, const QString& comUnitId) {
    return "select * from V_bCarSubFix where 1=1" + repairsql::ofOrder(fixId, comUnitId);
}

QString RepairItemNamesSql(const QString& fixId, const QString& comUnitId) {
    return "select Material_Name from V_bCarSubFix where 1=1" + repairsql::ofOrder(fixId, comUnitId);
}

QString RepairConsignedItemsSql(const QString& fixId, const QString& comUnitId) {
    // Only items whose IsConSign is 'Y' remain, and the order conditions then narrow them to one
    // order.
    return "select * from V_bCarSubFix where IsConSign='Y'" + repairsql::ofOrder(fixId, comUnitId);
}

QString RepairWorkFeeSumSql(const QString& fixId, const QString& comUnitId) {
    // Reads the bCarSubFix table rather than the V_bCarSubFix view; an order with no items gives a
    // null sum, as SQL sum does over no rows.
    return "select sum(Work_Fee) from bCarSubFix where 1=1" + repairsql::ofOrder(fixId, comUnitId);
}

QString RepairClientTypeSql(const QString& comUnitId, const QString& fixNo) {
    return "select ClientType_Name from V_bCarFix where ComUnit_ID = " + db::quote(comUnitId) +
           " and Fix_No=" + db::quote(fixNo) + " ";
}

QString RepairOrderComUnitSql(const QString& comUnitId) {
    return "select Post_Addr,Mobile,Tel,RowCount_Out from cComUnit where ComUnit_ID=" + db::quote(comUnitId) +
           " ";
}

QString RepairCommissionComUnitSql(const QString& comUnitId) {
    return "select Post_Addr,Fax,Tel,RowCount_Out,Web_Addr,E_Mail from cComUnit where ComUnit_ID=" +
           db::quote(comUnitId) + " ";
}

QString VehicleCommissionComUnitSql(const QString& comUnitId) {
    return "select Post_Addr,Fax,Tel,RowCount_Out from cComUnit where ComUnit_ID=" + db::quote(comUnitId) +
           " ";
}

} // namespace printing
