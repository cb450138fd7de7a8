#pragma once

#include <QString>

namespace TMVars {

// Shows the failure and appends it, after the date and time, to "error.log"
// in the workstation folder (readable by its owner only), so that a failure
// at start-up or shut-down does not pass unnoticed.
void ReportFailure(const QString& what);
// Only the line in "error.log", for a failure whose box is a warning or a
// question of its own.
void LogFailure(const QString& what);

} // namespace TMVars
