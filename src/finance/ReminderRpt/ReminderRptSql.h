#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Dataset;
}

// The collection and payment reminders: who owes the firm, and whom it owes,
// as of a date. Each run fills its scratch table and reads it back inside one
// TDBVar::RunScratchReport. Every partner's figures come from one grouped
// statement, summed at four decimals, so a balance that is exactly zero is
// stored as 0 and left out.
namespace finance {

// The two twins' differences: tables, columns and the texts they show.
struct ReminderSide {
    bool client = true;
    QString scratch;       // r_ShouldGet / r_SupplierPay
    QString nameColumn;    // Get_ComName / Supplier_Com
    QString dueColumn;     // sShouldGet_Amt / sShouldPay_Amt
    QString doneColumn;    // sGet_Amt / sPay_Amt
    QString balanceColumn; // sSurplusGet_Amt / sSurplus_Amt
    QString codeColumn;    // Get_ComID / SupplierCom_ID
};
const ReminderSide& CollectionSide();
const ReminderSide& PaymentSide();

struct ReminderRequest {
    QString unit;
    QString partner; // a client or supplier code; empty for all
    QString date;    // "YYYY-MM-DD": bills up to and including it
    bool withOther = false;
};

// The rows of the unit's money lent to (collection) or borrowed from
// (payment) a partner outside any bill: the loan figure is filled only when
// there are some.
QString ReminderLoanCountSql(const ReminderSide& side, const QString& unit);
// The scratch table's fill in the current dialect: emptied, then one row
// per partner. Without other money, the bills' totals up to the date of
// every partner that has bills; with it, every partner of the unit with its
// bills up to the date, its other money of any date (received less what of
// it was set off against bills, which those bills already count) and, with
// loans, the money lent to a supplier (borrowed from a client) of its name.
QStringList ReminderFillSql(const ReminderSide& side, const ReminderRequest& request, bool withLoans);
// The rows shown: the partners whose balance is not zero, by code.
QString ReminderReportSql(const ReminderSide& side);
// The same columns without a row: the grid's columns before any run.
QString ReminderShapeSql(const ReminderSide& side);
// "截至到 " + date + " 没有需要收的款！" and its payment twin.
QString ReminderEmptyText(const ReminderSide& side, const QString& date);

// Runs the report on its own attachment; the rows shown into result. False
// when a statement failed (shown once).
bool RunReminderReport(const ReminderSide& side, const ReminderRequest& request, db::Dataset& result);

} // namespace finance
