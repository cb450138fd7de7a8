#pragma once

#include <QChar>
#include <QString>

// Key filters of number and date fields: true means the key is to be dropped.
namespace TMVars {

// Passes digits, one ".", Backspace (8) and Enter (13).
bool RejectNumberKey(QChar key, const QString& currentText);
// As RejectNumberKey, plus one "-".
bool RejectSignedNumberKey(QChar key, const QString& currentText);

// The characters date fields accept: Backspace (8), Enter (13), the digits,
// and 'S' or 's' (the date completion's key for the working date).
const QString& DateKeys();
bool RejectDateKey(QChar key);

} // namespace TMVars
