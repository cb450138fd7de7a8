#pragma once

#include <QString>

// The statements of the till receipt.
namespace sales {

// The goods lines of a saved bill, one per goods, price and batch; services
// ("FW…" codes) and zero quantities left out.
QString receiptLinesSql(const QString& billNo, const QString& unitId);
// The client's points balance.
QString clientPointsSql(const QString& clientId, const QString& unitId);
// The client's mobile and telephone numbers.
QString clientPhoneSql(const QString& clientId, const QString& unitId);

} // namespace sales
