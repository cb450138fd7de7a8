#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace db {
class Dataset;
}

// The sales and purchase invoice statistics: per salesman, client and goods
// (per supplier and goods) that the unit has invoice entries for, the
// quantity sold (received), invoiced, refunded and still to invoice. The
// keys are the unit's; the figures count the lines and entries of every
// unit. The run fills rInvoiceNum with one grouped statement (the keys and
// one grouped select per figure) and reads it back inside one
// TDBVar::RunScratchReport, so two runs never see each other's rows.
namespace finance {

enum class InvoiceStatKind { Sales, Purchase };

struct InvoiceStatRequest {
    QString unit;
    // The condition fragments of the window, in order; they hold quoted
    // values only and name rInvoiceNum's columns.
    QStringList conditions;
    // The range is on the line's date (outbound or stock-in); else on the
    // entries' invoice date.
    bool byLineDate = false;
    QDate from;
    QDate to;
};

// The scratch table emptied, then its rows: the keys among the unit's entries
// that meet the conditions, whatever their dates, each with
// - the quantity sold (received): by line date, every positive line of the
//   key in the range, invoiced or not; by invoice date, each positive line of
//   the key whose first entry lies in the range, once;
// - the invoiced quantity: the positive entries of the key in the range (by
//   line date: the entries of the lines in the range);
// - the refund: minus the negative entries, likewise;
// - to invoice: sold less invoiced plus refunded.
// A key part that is null matches no figure, so such a key stays at 0.
QStringList BuildInvoiceStatFillSql(InvoiceStatKind kind, const InvoiceStatRequest& request);
// The rows shown: those that meet the conditions with something sold.
QString BuildInvoiceStatResultSql(const QStringList& conditions);

// Runs the statistics on an attachment of its own; the rows shown into
// result. False when a statement failed (shown once).
bool RunInvoiceStat(InvoiceStatKind kind, const InvoiceStatRequest& request, db::Dataset& result);

} // namespace finance
