#pragma once

#include "PrintBench.h"

#include <QSqlDatabase>
#include <QString>

// The ledger the print benchmarks share: unit "01" with its print header and
// outbound title, ten goods, and the given number of one-line outbound bills
// "XS000000000" … of bill type 1, plus a writer of workstation files.
namespace printbench {

bool fillOutboundBills(QSqlDatabase& connection, int bills);
// Unit "01" with ten goods and `bills` outbound bills "XS000000000" … of
// `rowsPerBill` rows each (goods M0 … M9 in turn), of which `billNo` is grown
// to `lines` rows, each at its own price so that each prints as a line of its
// own.
bool fillOutboundLedger(QSqlDatabase& connection, int bills, int rowsPerBill, const QString& billNo,
                        int lines);
// That ledger for a print benchmark that prints through `registerRoutines`.
PrintLedger outboundLedger(int bills, int rowsPerBill, const QString& billNo, int lines,
                           std::function<void()> registerRoutines, const QString& fontSample);
bool writeWorkstationFile(const QString& name, const QString& text);

} // namespace printbench
