#pragma once

#include <QSqlDatabase>
#include <QString>

// A purchase and sale contract for proving the contract's print, seeded beside
// the print bills of PrintSeed (same unit "01" with its 40-byte name, same
// client and goods): both parties' blocks filled, every clause given.
namespace contractseed {

// 13 lines of goods with long names and patterns, the eleventh a service
// line; a further line of quantity 0 that never prints.
inline const QString pactNo = QStringLiteral("HT240501");

// Writes the contract and the parties' blocks in one transaction; empty on
// success, else the failing statement and the database's message. Needs
// printseed::seedPrintBills first.
QString seedContract(const QSqlDatabase& connection);

} // namespace contractseed
