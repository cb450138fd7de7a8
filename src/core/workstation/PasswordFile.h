#pragma once

#include <QString>

// The saved SQL Server password ("kes.dll" in the workstation folder), kept
// scrambled and readable by its owner only.
namespace TMVars {

// Scrambles or unscrambles (the same operation): odd and even characters are
// combined with two fixed masks; the length is kept.
QString ScramblePassword(const QString& text);
// The unscrambled first line of the file; empty when it is missing.
QString ReadPasswordFile(const QString& fileName);
// Replaces "kes.dll" with the scrambled password, readable by its owner only
// from its creation; a failure is shown and gives false.
bool WritePasswordFile(const QString& password);

} // namespace TMVars
