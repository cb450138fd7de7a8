#pragma once

#include <QString>

// Where this workstation keeps its settings and data, and where read-only
// resources are found.
namespace sys {

// The product code of an executable: its base name up to the first ".", or the
// whole base name when it has none ("/opt/bin/kestrix.bin" gives "kestrix").
QString productCodeFromPath(const QString& executablePath);

// The workstation folder, with a trailing "/": $ZUQSOFT_HOME when set, else
// $XDG_DATA_HOME/zuqsoft/<product code>/ (~/.local/share when XDG_DATA_HOME is
// unset). Created when missing.
QString workstationFolder(const QString& productCode);

// The installation's read-only resource folder (<executable>/../share/zuqsoft/).
QString sharedResourceFolder();

// A resource file: the workstation folder's copy when it exists, else the
// installation's; empty when neither exists.
QString resourcePath(const QString& workstationFolder, const QString& name);

} // namespace sys
