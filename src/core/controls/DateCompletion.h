#pragma once

#include <QString>

class QLineEdit;

// Completion of a typed date: "5" is that day of the working month, "0102"
// that day of the working year, "060102" and "20060102" full dates, "S" the
// working date itself.
namespace TMVars {

// Replaces the text by its completed form ("YYYY-MM-DD"); true when that is a
// valid date. On false the text holds what completion got to.
bool CompleteDateText(QString& text);
// The same on the edit's text, written back into the edit.
bool CompleteDateEdit(QLineEdit* edit);

} // namespace TMVars
