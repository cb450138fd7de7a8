#pragma once

#include <QChar>
#include <QString>

// Key filters of number fields: true means the key is to be dropped.
namespace TMVars {

// Passes digits, one ".", Backspace (8) and Enter (13).
bool RejectNumberKey(QChar key, const QString& currentText);
// As RejectNumberKey, plus one "-".
bool RejectSignedNumberKey(QChar key, const QString& currentText);

} // namespace TMVars
