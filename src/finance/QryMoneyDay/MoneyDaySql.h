#pragma once

#include <QDate>
#include <QString>

// The daily money figures of a company unit: per day the money received
// (receipts settled from an advance left out, as the advance was counted
// when it came in), the money paid out, their net and the number of entries,
// read straight from the two money ledgers. Every workstation reads its own
// unit and range, so two windows open at once never show each other's days.
namespace finance {

// One row per day from `from` to `to` (both included, whatever time of day
// an entry bears) on which the unit has a row in aShouldGet or aSupplierPay,
// with the columns MoneyDay, Get_Amt, Pay_Amt, Remain_Amt and BussCount.
// The amounts are summed exactly to four decimals. The day rows are named
// V_r_ShouldGet, the scratch view the report centre once filled, so the grid
// commands treat them as they treated that view: hiding a row compares the
// day alone.
QString BuildMoneyDaySql(const QString& unit, const QDate& from, const QDate& to);

// The rows the report centre wrote into its scratch table, as the window
// shows them for a caller of the caption-only opener.
QString MoneyDayScratchSql();

// The day's receipts (earn type, client, amount, 0, handler, remark) followed
// by its payments (pay type, supplier, 0, amount, handler, remark), entries
// of amount 0 left out; they add up to the day's Get_Amt and Pay_Amt. On SQL
// Server ordered by the type's name.
QString BuildMoneyDaySheetSql(const QString& unit, const QDate& day);

} // namespace finance
