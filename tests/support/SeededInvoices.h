#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <map>

// Outbound and stock-in lines with their invoice entries over units U1..,
// for comparing the invoice statistics with their per-key computation. Each
// line is of one key (salesman S<n>, client C<n>, goods G<n>; supplier P<n>
// and goods for stock-in) drawn from the first `keys` combinations, in a
// random unit; client, supplier and goods codes and names are the same in
// every unit. Some lines are returns; about half the entries' worth of lines
// are invoiced in one to three entries dated on or after the line, some of
// them refund entries. Quantities are halves, dates run through 2024.
struct InvoiceSeedSize {
    int units = 2;
    int sellers = 2;
    int clients = 3;
    int goods = 3;
    int keys = 12;
    int outLines = 200;
    int inLines = 120;
    // Entries on each side, about.
    int entries = 150;
    unsigned seed = 75;
};

// Writes the set in one transaction on the connection; empty on success,
// else the failing statement and the database's message.
QString SeedInvoices(const QSqlDatabase& connection, const InvoiceSeedSize& size = {});

// One row of the statistics' scratch table.
struct InvoiceStatFigures {
    double sold = 0;
    double invoiced = 0;
    double toInvoice = 0;
    double refunded = 0;
};

struct InvoiceStatLoopRequest {
    bool sales = true;
    QString unit;
    // Fragments joined in order, as the condition list gives them.
    QString conditions;
    bool byLineDate = false;
    QDate from;
    QDate to;
};

// The statistics as their first version ran them, on the connection in its
// current transaction: the scratch table emptied and seeded with the unit's
// keys, then for each key one statement per figure and one update, then the
// rows shown. The quantity sold by invoice date sums the key's lines read
// through their first entries. Only the first `most` keys are computed when
// most > 0 (a timing sample). The rows shown, by "seller|client|client
// name|property|goods|goods name|pattern"; empty with `failed` set on a
// failure.
std::map<QString, InvoiceStatFigures> InvoiceStatByLoop(const QSqlDatabase& connection,
                                                        const InvoiceStatLoopRequest& request, bool& failed,
                                                        int most = 0);
