#pragma once

#include <QString>

// Small queries of the start-up about this program and this computer.
namespace TMVars {

// The executable's name up to its first ".", case kept (the whole name when it
// has no ".").
QString GetProductCode(const QString& executablePath);
// Strips one trailing "/" and keeps the text up to and including its last "/"
// (the whole text when it has none).
QString GetParentFolder(const QString& folder);
QString GetLocalIPAddress();
// Fills the installation fields of TrSetup from the executable's path: family,
// product code, program (workstation) folder, parent and system folders,
// local address. The system folder is created when missing.
void InitSetupRecord(const QString& executablePath);

} // namespace TMVars

QString GetComputerNameText();
