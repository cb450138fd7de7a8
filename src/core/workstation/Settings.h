#pragma once

#include <QString>

// The workstation settings file "APara.ini" and the product settings file
// "<product code>.ini", both in the workstation folder.
namespace TDBVar {

QString AParaPath();
QString ProductIniPath();

// Accessors of APara.ini. They do nothing when the file is missing: a read
// leaves the value as it was, a write writes nothing. Names match in any case.
void ReadAParaHoldValue(const QString& key, const QString& defaultValue, QString& value);
void ReadAParaValue(const QString& section, const QString& key, const QString& defaultValue, QString& value);
void WriteAParaHoldValue(const QString& key, const QString& value);
void WriteAParaValue(const QString& section, const QString& key, const QString& value);

// Reads both files into TrSetup at start. A missing product settings file is
// reported and asks the program to end.
void ReadSettingsFiles();
// Writes TrSetup's server into the product settings file; false (after telling
// the user) when that file is missing.
bool WriteServerToConnectIni();
// Writes the workstation values back at shut-down.
void WriteAParaSettings();

} // namespace TDBVar
