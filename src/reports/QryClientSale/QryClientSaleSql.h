#pragma once

#include <QDate>
#include <QString>

// The statements of the customer sales summary, built from values: the
// outbound lines of a range of dates summed per client from V_aOutMemo, the
// name of a client code typed by hand, and the export's period line. Every
// value enters through db::quote; money is summed as exact decimals.
namespace reports {

// What the condition panel asks for. Texts come trimmed; an empty one asks
// for nothing.
struct ClientSaleFilter {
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
    // "不包含库间调拨": warehouse transfers (outbound kind 2) left out.
    bool noTransfers = false;
};

// A start after the end is refused; the same day on both ends is one day.
bool ClientSaleRangeRefused(const QDate& start, const QDate& end);

// The condition of a run: the unit and the range of outbound dates, then the
// salesman, the client property, the client type, the client and the
// transfers.
QString ClientSaleWhere(const ClientSaleFilter& filter);
// One row per client type, client code, client, salesman and property with
// the net sales amount (quantity × outbound unit price, returns negative);
// rows that net to exactly zero are left out. The audit state is not read.
QString ClientSaleSql(const QString& where);
// The name of a client code of the unit; no row when there is none.
QString ClientSaleClientNameSql(const QString& unit, const QString& clientCode);

// The export's file name: the caption, the end date and the salesman.
QString ClientSaleFileName(const QString& caption, const QDate& end, const QString& seller);
// The export's second line: the range, and the salesman under the unit's
// word for salesmen when one is entered.
QString ClientSalePeriodLine(const QDate& start, const QDate& end, const QString& sellerWord,
                             const QString& seller);

} // namespace reports
