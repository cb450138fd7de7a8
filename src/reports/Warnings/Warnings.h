#pragma once

#include <QChar>
#include <QDate>
#include <QString>

// The two warning reports: goods below their lower stock limit and batches
// in stock whose validity ends by a limit. Mode 'Y' is a user's request and
// always answers; mode 'N' is the start-up run, which runs only while its
// switch is on and stays silent when nothing is found. Neither writes a
// business table.
namespace TZwVar {

// extraWhere starts with " and " and names the ledger `a`; an empty store
// name means every store.
void PrintStockWarning(const QString& storeName, const QString& operatorName, const QString& reportDate,
                       const QString& extraWhere, QChar mode);
// storeId empty means every store; the batches expiring on or before limit.
void PrintValidDateWarning(const QString& storeId, const QString& storeName, const QString& operatorName,
                           const QString& reportDate, const QString& extraWhere, const QDate& limit,
                           QChar mode);

} // namespace TZwVar
