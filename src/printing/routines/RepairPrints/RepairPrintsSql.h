#pragma once

#include <QString>

// The statements of the repair-order prints: the order on the caller's base
// selection, its internal id, its items, the work-fee total, the client type
// and the company lines. Every order number, unit id and item id enters as a
// quoted literal.
namespace printing {

// The order of that number in the unit, on the repair form's base selection.
QString RepairOrderSql(const QString& baseSql, const QString& fixNo, const QString& comUnitId);
// The order's internal id.
QString RepairOrderIdSql(const QString& comUnitId, const QString& fixNo);
// Every item of the order, for the commissions.
QString RepairItemsSql(const QString& fixId, const QString& comUnitId);
// The item names alone, for the repair order's items box.
QString RepairItemNamesSql(const QString& fixId, const QString& comUnitId);
// The items given out to another workshop, for the outside work order.
QString RepairConsignedItemsSql(const QString& fixId, const QString& comUnitId);
// The sum of the items' work fees.
QString RepairWorkFeeSumSql(const QString& fixId, const QString& comUnitId);
// The order's client type, which tells a truck from a car.
QString RepairClientTypeSql(const QString& comUnitId, const QString& fixNo);

// The company lines: the repair order's address, mobile and phone; the
// commission's address, fax, phone, web site and e-mail; the vehicle
// commission's address, fax and phone.
QString RepairOrderComUnitSql(const QString& comUnitId);
QString RepairCommissionComUnitSql(const QString& comUnitId);
QString VehicleCommissionComUnitSql(const QString& comUnitId);

} // namespace printing
