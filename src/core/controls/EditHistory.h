#pragma once

#include <QString>

class QLineEdit;

// Input histories of edit fields, kept in the workstation folder in a file
// named after the field without its first letter ("eRemark" in Remark.emd).
namespace TDBVar {

// Plain history: the newest entry first, each text once (letter case ignored).
void SaveEditHistory(QLineEdit* edit);
void PickEditHistory(QLineEdit* edit);

// Keyed history: under the key in section "ini", the entries each followed by
// ";", the oldest first, each once.
void SaveKeyedEditHistory(QLineEdit* edit, const QString& key);
void PickKeyedEditHistory(QLineEdit* edit, const QString& key);

} // namespace TDBVar
