/*
 * Builds the SQL text of the handover note's two queries about one operator's takings on one day
 * in one unit; both share a single filter whose values are each quoted with db::quote.
 */
#include "sales/ChangeCasher/ChangeCasherSql.h"

#include "platform/db/SqlText.h"

namespace ChangeCasherSql {

namespace {

// RowNo=1 counts each bill once, on its first row. The clause begins and ends with a blank because
// DayTakingsBy appends "group by" straight after it.
QString dayWhere(const QString& unit, const QString& day, const QString& operatorName) {
    return " where ComUnit_ID=" + db::quote(unit) + " and Input_Date = " + db::quote(day) +
           " and Input_Man=" + db::quote(operatorName) + " and RowNo=1 ";
}

} // namespace

QString DayTakings(const QString& unit, const QString& day, const QString& operatorName) {
    return " select sum(OReal_Amt) from aOutMemo" + dayWhere(unit, day, operatorName);
}

QString DayTakingsBy(const QString& column, const QString& unit, const QString& day,
                     const QString& operatorName) {
    return " select " + column + ",sum(OReal_Amt) as OReal_Amt from V_aOutMemo" +
           dayWhere(unit, day, operatorName) + "group by " + column;
}

} // namespace ChangeCasherSql
