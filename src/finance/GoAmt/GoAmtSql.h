#pragma once

#include <QString>

// The payment window's own look-ups: the supplier picker's condition, the
// supplier's name and a saved payment's kind.
namespace finance {

// The supplier of opening stock, which is never paid through this window.
inline const QString OpeningStockSupplier = QStringLiteral("qch001");

// Suppliers of the unit, neither the unit itself nor the opening stock's.
QString BuildSupplierPickWhere(const QString& unit);
QString BuildSupplierNameSql(const QString& supplier, const QString& unit);
QString BuildPaymentKindSql(const QString& number, const QString& unit);

} // namespace finance
