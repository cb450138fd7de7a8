#pragma once

#include <QString>

// The cashier's running cash total, kept in the workstation's "NowCasherAmt"
// file so that it survives a restart and a power cut.
namespace TZwVar {

// The total in the file; 0 when the file is missing or holds no number.
double ReadCasherCash();
// Adds amount to the total and writes it; false (after a warning) when the
// file could not be replaced, which then keeps the old total.
bool AddCasherCash(double amount);
// Sets the total; false as for AddCasherCash.
bool SetCasherCash(double amount);

} // namespace TZwVar
