#pragma once

#include <QSqlDatabase>
#include <QString>

// The ledger the print benchmarks share: unit "01" with its print header and
// outbound title, ten goods, and the given number of one-line outbound bills
// "XS000000000" … of bill type 1, plus a writer of workstation files.
namespace printbench {

bool fillOutboundBills(QSqlDatabase& connection, int bills);
bool writeWorkstationFile(const QString& name, const QString& text);

} // namespace printbench
