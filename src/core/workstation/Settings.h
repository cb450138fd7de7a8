#pragma once

#include <QString>

namespace sys {
class IniFile;
}

// The workstation settings file "APara.ini" and the product settings file
// "<product code>.ini", both in the workstation folder.
namespace TDBVar {

QString AParaPath();
QString ProductIniPath();

// Accessors of APara.ini, which is read once per run and kept. They do
// nothing when the file is missing: a read leaves the value as it was, a write
// writes nothing and gives false (as it does when the file cannot be written).
// Names match in any case.
void ReadAParaHoldValue(const QString& key, const QString& defaultValue, QString& value);
void ReadAParaValue(const QString& section, const QString& key, const QString& defaultValue, QString& value);
bool WriteAParaHoldValue(const QString& key, const QString& value);
bool WriteAParaValue(const QString& section, const QString& key, const QString& value);
// The kept APara.ini of a workstation folder, for the splash, which runs
// before the setup record knows the folder; null when the file is missing.
const sys::IniFile* AParaFile(const QString& programFolder);
// Forgets the kept file, so the next access reads it again (tests rewrite it
// between starts).
void ForgetAParaFile();

// Reads both files into TrSetup at start. A missing product settings file is
// reported and asks the program to end; a missing APara.ini is reported once
// per run.
void ReadSettingsFiles();
// Writes TrSetup's server into the product settings file; false (after telling
// the user) when that file is missing.
bool WriteServerToConnectIni();
// Writes the workstation values back at shut-down; a failure is shown and
// kept in the error log.
void WriteAParaSettings();

} // namespace TDBVar
