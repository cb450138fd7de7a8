#pragma once

#include <QSqlDatabase>
#include <QString>

// Bills for proving the built-in print layouts, seeded on a copy of a template
// database in company unit "01", all dated 2024-05-01. The values are chosen
// to stress a layout: a unit whose name and address fill 40 GBK bytes, a
// client whose name holds a quote, goods with long names and patterns (pack sizes).
namespace printseed {

inline const QString unit = QStringLiteral("01");
inline const QString billDate = QStringLiteral("2024-05-01");

// 40 GBK bytes each.
extern const QString unitName;
extern const QString unitAddress;

// The client of the outbound bills; its name holds a quote.
inline const QString clientId = QStringLiteral("C01");
extern const QString clientName;
// The supplier of the stock-in bill.
inline const QString supplierId = QStringLiteral("G01");
extern const QString supplierName;

// 20 lines of business type 1 ("批发价"): two batches of one goods, a line of
// quantity zero, a service line (a goods code beginning "FW") and a client
// rebate line ("客户返利", a negative price). Read through V_aOutMemo.
inline const QString outBill = QStringLiteral("XS240501");
// 20 lines; read through V_aAuditor.
inline const QString inBill = QStringLiteral("RK240501");
// A stocktaking sheet of 20 lines; read through V_aCheck.
inline const QString checkSheet = QStringLiteral("PD240501");
// A repair settlement: an outbound bill with two service lines and three
// parts lines; read through V_aOutMemo.
inline const QString settleBill = QStringLiteral("WX240501");

// What the settlement comes to (the sum of its lines).
double settleTotal();

// Writes everything in one transaction on the connection; empty on success,
// else the failing statement and the database's message.
QString seedPrintBills(const QSqlDatabase& connection);

} // namespace printseed
