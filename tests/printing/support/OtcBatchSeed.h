#pragma once

#include <QSqlDatabase>
#include <QString>

// What the OTC and batch notes print beyond the seeded bills (PrintSeed):
// goods sold over the counter, generic names and approval numbers of several
// lengths, the supplier's permit on the outbound bill's lines, and the
// lines' validity and quality.
namespace printseed {

// Run after seedPrintBills; empty on success, else the failing statement and
// the database's message.
QString seedOtcBatchDetails(const QSqlDatabase& connection);

} // namespace printseed
