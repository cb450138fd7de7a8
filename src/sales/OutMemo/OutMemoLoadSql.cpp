/*
 * Builds the SQL text the form's loader and its repair-order pickers read. Each function joins a
 * fixed statement with values passed through db::quote, and none of them runs anything.
 */
#include "sales/OutMemo/OutMemoLoadSql.h"

#include "platform/db/SqlText.h"

namespace outmemo {

using db::quote;

// Averages over all of the bill's rows: two rows with discounts 0.9 and 1.0 show 0.95.
QString BuildLoadedAveragesSql(const QString& unitId, const QString& number) {
    return "select avg(Out_Agio),avg(Out_Tax) from aOutMemo where ComUnit_ID = " + quote(unitId) +
           " and OutBase_No=" + quote(number);
}

// The seven columns come in the order of the points fields that LoadOutMemo fills by index.
QString BuildLoadedPointsSql(const QString& unitId, const QString& number) {
    return " select Individual_Integral,Product_AddCent,Enlist_AddCent,Halve_Enjoyment,Other_AddCent,"
           "Integral_Consume,Balance_Integral from aOutMemo where OutBase_No=" +
           quote(number) + " and ComUnit_ID=" + quote(unitId) + " and RowNo=1 ";
}

QString BuildLoadedRealAmtSql(const QString& unitId, const QString& number) {
    return " select OReal_Amt from aOutMemo where OutBase_No=" + quote(number) +
           " and ComUnit_ID=" + quote(unitId) + " and RowNo=1 ";
}

// The text starts with " and", so it is appended to an existing where clause. With moreFix false
// it reads " and (CurState='报修' or (CurState is NULL)) ".
QString BuildRepairPickerFilter(bool moreFix) {
    return QStringLiteral(" and (CurState='报修'") + (moreFix ? " or CurState='已领料' " : "") +
           " or (CurState is NULL)) ";
}

QString BuildRepairBillCountSql(const QString& unitId, const QString& fixNo) {
    return "select count(*) from V_aOutMemo where Fix_No=" + quote(fixNo) +
           " and ComUnit_ID=" + quote(unitId) + " ";
}

QString BuildRepairBillSql(const QString& unitId, const QString& fixNo) {
    return "select * from V_aOutMemo where Fix_No=" + quote(fixNo) + " and ComUnit_ID=" + quote(unitId) + " ";
}

QString BuildRepairOrderHeadSql(const QString& unitId, const QString& fixNo) {
    return "select Car_No,Car_Type,Car_KM,Client_IDF,SendCar_Man,ClientType_ID,Work_Man from bCarFix where "
           "Fix_No=" +
           quote(fixNo) + " and ComUnit_ID = " + quote(unitId) + " ";
}

QString BuildRepairOrderIdSql(const QString& unitId, const QString& fixNo) {
    return "select Fix_ID from bCarFix where ComUnit_ID = " + quote(unitId) + " and Fix_No=" + quote(fixNo) +
           " ";
}

// The fixId comes from BuildRepairOrderIdSql's Fix_ID, not from the order number.
QString BuildRepairItemsSql(const QString& unitId, const QString& fixId) {
    return "select Material_ID,Material_Name from V_bCarSubFix where 1=1  and Fix_ID=" + quote(fixId) +
           " and ComUnit_ID=" + quote(unitId);
}

// This filters by order number alone, with no unit condition.
QString BuildRepairOrderOpenSql(const QString& fixNo) {
    return "select * from V_bCarSubFix where Fix_No=" + quote(fixNo) + " ";
}

} // namespace outmemo
