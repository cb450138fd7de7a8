#pragma once

#include "maint/Exchange/ExchangeTables.h"

#include <QChar>
#include <QString>

#include <functional>

namespace exchange {

class ExchangeFile;

// What one export writes besides the rows: the unit in the marker line, the
// kind ('C' adds the unit level update, 'O' the finance upserts) and whether
// the goods prices are left out.
struct ExportOptions {
    QString markerUnit;
    QChar kind;
    QString currentUnit;
    bool zeroPrices = false;
};

// Appends the table's line of Format A when the table has rows. A read
// failure is reported and leaves the table out; false only when the file
// could not be written.
bool ExportTable(ExchangeFile& file, const ExportStep& step, const ExportOptions& options);
// The two upsert lines of kind 'O' for the current unit.
bool WriteFinanceUpserts(ExchangeFile& file, const ExportOptions& options);
// Empties aRemainNum and fills it with the unit's stock per goods.
QString BuildStockSnapshotSql(const QString& unitId, const QString& operatorName);
bool BuildStockSnapshot();

} // namespace exchange

namespace TDBVar {

// Appends the whole table to the series-conversion file: "delete from" and
// one insert line per row, flushed every 300 rows (an empty line between the
// blocks). False only when the file could not be written.
bool WriteTableScript(const QString& table, exchange::ExchangeFile& file);

} // namespace TDBVar
