#pragma once

#include <QString>

// The statements of the quantity tables: the stock per unit, store and goods
// item, and the unit's clients and named stores the grid windows list. The
// unit id enters as a quoted literal; the extra condition and the having
// clause are the callers' own fragments.
namespace printing {

// One row per company unit, store and goods item with its stock on hand
// (Remain_Num), service items ("FW…") left out. passedOnly adds the audit
// condition, so that only passed stock-in rows count.
QString StockRemainSql(const QString& extraWhere, const QString& having, bool passedOnly);
// The unit's clients that bought something, by id.
QString QuantityTableClientsSql(const QString& comUnitId);
// The unit's named stores, by id.
QString QuantityTableStoresSql(const QString& comUnitId);

} // namespace printing
