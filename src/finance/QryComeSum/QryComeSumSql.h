#pragma once

#include <QDate>
#include <QString>

// The statements of the client receipts summary, built from values: the
// receipts of a range of dates summed per client straight from V_aShouldGet,
// and the condition that opens the receipts behind one client's total.
namespace finance {

// What the filter panel asks for. Texts come trimmed; an empty one asks for
// nothing.
struct ComeSumFilter {
    QString unit = {};
    QDate start = {};
    QDate end = {};
    QString seller = {};
    QString property = {};
    // The client type is matched by its name, as the view carries it.
    QString clientTypeName = {};
    // A client code counts only when it named a client: its name is shown.
    QString clientCode = {};
    QString clientName = {};
};

// A start after the end is refused; the same day on both ends is one day.
bool ComeSumRangeRefused(const QDate& start, const QDate& end);

// The condition of a run: the unit and the range of receipt dates, then the
// salesman, the client property, the client type and the client.
QString ComeSumWhere(const ComeSumFilter& filter);
// One row per client type, client code, client, salesman and property, with
// the money received; every receipt of the rows counts, whatever its kind and
// whether it was set off against an advance.
QString ComeSumSql(const QString& where);
// The receipts behind a client's totals: the run's condition and the client
// code, whatever the salesman, property or type of each receipt.
QString ComeSumLinkFragment(const QString& where, const QString& clientCode);
// The name of a client code typed by hand; no row when the unit has no such
// client.
QString ComeSumClientNameSql(const QString& unit, const QString& clientCode);

// The export's second line: the range, and the salesman under the unit's
// word for salesmen when one is entered.
QString ComeSumPeriodLine(const QDate& start, const QDate& end, const QString& sellerWord,
                          const QString& seller);

} // namespace finance
