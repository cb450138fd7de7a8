#pragma once

#include <QString>

namespace TMVars {

// Shows the failure and appends it, after the date and time, to "error.log"
// in the workstation folder (readable by its owner only), so that a failure
// at start-up or shut-down does not pass unnoticed.
void ReportFailure(const QString& what);

} // namespace TMVars
