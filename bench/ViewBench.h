#pragma once

#include <QSqlDatabase>
#include <QString>

#include <utility>

// What the database benchmarks share: statements on a copy of a template database
// filled with two units, five stores each and a goods catalogue, timed reads
// of every value, and the reads the engine reports for the connection.
namespace viewbench {

// Runs one statement; prints the database's message and returns false when
// it fails.
bool run(QSqlDatabase& connection, const QString& sql);

// Units "01" and "02" with stores 1 to 5 each, one unit of measure, and goods
// "M0" to "M<goods - 1>" (cost 7, retail 12.5, job price 15).
bool fillUnitsStoresAndGoods(QSqlDatabase& connection, int goods);

// Seconds to read every value of every row, the best of three, and the rows.
std::pair<double, int> timed(QSqlDatabase& connection, const QString& sql);

struct Reads {
    qint64 sequential = -1;
    qint64 indexed = -1;
};
// The connection's record reads so far, from the monitoring tables.
Reads reads(QSqlDatabase& connection);

} // namespace viewbench
