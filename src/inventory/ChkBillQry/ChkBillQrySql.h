#pragma once

#include <QString>

// The statements of the stocktaking bill query, built from values.
namespace inventory {

// One row per sheet with its lines' sums; a condition narrows the lines
// before they are summed.
QString ChkBillBaseSql();
// The grouping a search closes with.
QString ChkBillGroupBy();
// The grouping of the empty opening that finds the list's columns.
QString ChkBillDesignGroupBy();
// "显示所有记录": every sheet of every unit, grouped as a search groups.
QString BuildChkBillShowAllSql(const QString& baseSql);

// The lines of one sheet, before the sheet is named; its key is selected
// for the line delete, never shown.
QString ChkBillLineBaseSql();
// The lines of the sheet; under the "VT" restriction only those the
// operator entered.
QString BuildChkBillLinesSql(const QString& lineBaseSql, bool ownLinesOnly, const QString& operatorName,
                             const QString& chkNo, const QString& unit);

} // namespace inventory
