#pragma once

#include <QString>

// The statements of the handover note: the day's takings of one operator in
// one unit, counted on the first row of each bill.
namespace ChangeCasherSql {

// The operator's takings of the day as one sum.
QString DayTakings(const QString& unit, const QString& day, const QString& operatorName);
// The same takings grouped by a column of the bill view, with the column's
// value first and the sum as "OReal_Amt".
QString DayTakingsBy(const QString& column, const QString& unit, const QString& day,
                     const QString& operatorName);

} // namespace ChangeCasherSql
