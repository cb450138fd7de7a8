#pragma once

// The till's cash drawer and customer display. Callers outside sales go
// through TZwVar::OpenCashBox and TZwVar::ShowOnClientScreen of
// core/services/DeviceServices.h (included here), which reach the functions
// below once registerSales() has bound them.
#include "core/services/DeviceServices.h"

#include <QString>

namespace TZwVar {

// True when the drawer must stay shut: the drawer password is required
// (NPForBox) and the prompt was cancelled. A wrong password keeps the prompt
// open until the right one or Cancel.
bool AskCashBoxPassword();

} // namespace TZwVar

namespace sales {

// Kicks the drawer on CashBoxPort with the settings TSysPara holds at the time
// of the call (the parameter form's test sets its own command for the call):
// the pulse as one line, then CashBoxCMD as a second line (left out when
// CashBoxNotNullLine is set and the command is blank). A device that cannot be
// written gives one information box with the system's reason, within the
// device wait.
void openCashBox();

// Drives the customer display for a till command ("ZJ" total, "SX" cash,
// "ZL" change, "QL" clear, "CS" the parameter form's test) with an amount
// text. 1 when shown or not needed (display off), 0 on failure. An executable
// "doscreen" among the resources is started instead of writing the port. The
// first failure of a program run gives a warning ("CS" every time), later ones
// are only logged, so a missing display never interrupts scanning.
int showOnClientScreen(const QString& command, const QString& amount);

// How long one device write may take, in milliseconds (5000 unless changed).
int deviceWaitMs();
void setDeviceWaitMs(int milliseconds);

// Forgets that this run has already warned about the display (tests start
// each case as a fresh run).
void forgetDisplayWarning();

} // namespace sales
