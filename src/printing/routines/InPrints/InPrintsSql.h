#pragma once

#include <QString>

// The statements of the stock-in bill prints in the basic styles. A stock-in
// bill prints every one of its rows in the current company unit, zero
// quantities included, one printed line per row.
namespace printing {

// The stock-in view's selection that the print entry hands over when the
// caller gives none.
QString InBaseSql();

// The bill's rows of the unit on the caller's base selection: "样式一" and
// "样式二(含产 地)" in the order of the bill's lines.
QString InListSql(const QString& baseSql, const QString& billNo, const QString& comUnitId);
// "样式四": in the order of the rows as they were entered.
QString InSupplierListSql(const QString& baseSql, const QString& billNo, const QString& comUnitId);

// The supplier's phone, fax, address and bank for "样式四".
QString InSupplierSql(const QString& comUnitId, const QString& supplierId);
// The own unit's name, phone, address and bank for "样式四".
QString InComUnitSql(const QString& comUnitId);

} // namespace printing
