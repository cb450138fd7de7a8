#pragma once

#include "documents/BillSave.h"

#include <QString>

// The statements of the goods flow query, built from values.
namespace inventory {

// Every row of every goods flow sheet of the view.
QString MateFlowBaseSql();

// The first day of a row's month, "YYYY-MM-01", from the year and month
// the view shows ("2024", "3"); empty when they name no month.
QString FlowMonthDate(const QString& year, const QString& month);
QString FlowDeleteQuestion(const QString& year, const QString& month);
// Every row of the unit's month, whatever a search showed.
QString BuildFlowMonthDeleteSql(const QString& monthDate, const QString& unit);
// The delete under the unit's lock, so it never runs inside another
// workstation's save of the same sheet; the month's date names it.
TDBVar::BillSaveRequest BuildFlowMonthDeleteRequest(const QString& monthDate, const QString& unit);

} // namespace inventory
