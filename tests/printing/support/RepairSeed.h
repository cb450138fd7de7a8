#pragma once

#include <QSqlDatabase>
#include <QString>

// Repair orders for proving the repair layouts, seeded beside the print bills
// of PrintSeed (same unit "01", 40-byte unit name and address) on a copy of
// the repair template database.
namespace repairseed {

// A car client's order (client type "轿车客户") with six repair items: long
// item names and work contents, a zero work fee on the second, the third and
// fourth given out to another workshop; accessories 1, 3 and 34 present.
inline const QString carOrder = QStringLiteral("WX240501");
// A truck client's order (client type "大车客户") with three items.
inline const QString truckOrder = QStringLiteral("WX240502");
// A car client's order without items.
inline const QString emptyOrder = QStringLiteral("WX240503");
// A vehicle order with a deposit.
inline const QString carPreOrder = QStringLiteral("CP240501");

// The work fees of the car order's items, in row order.
inline constexpr double carFees[] = {180, 0, 35.5, 1200, 60, 88};

// Writes the orders in one transaction; empty on success, else the failing
// statement and the database's message.
QString seedRepairOrders(const QSqlDatabase& connection);

} // namespace repairseed
