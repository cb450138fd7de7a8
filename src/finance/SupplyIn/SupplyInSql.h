#pragma once

#include <QString>

// The receipt window's own look-ups: the client picker's condition, the
// client's name, a saved receipt's kind and a listed bill's rows to browse.
namespace finance {

// Clients of the unit, never the unit itself.
QString BuildClientPickWhere(const QString& unit);
QString BuildClientNameSql(const QString& client, const QString& unit);
QString BuildReceiptKindSql(const QString& number, const QString& unit);
// The bill's rows for the outbound window's browse.
QString BuildOutBillBrowseSql(const QString& bill, const QString& unit);

} // namespace finance
