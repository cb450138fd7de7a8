#pragma once

#include <QString>

// Trimming as the system has always done it: every character up to and
// including the blank (U+0000..U+0020) counts as white space, and nothing else
// (QString::trimmed would also strip ideographic spaces and keep control
// characters).
namespace text {

QString trim(const QString& s);
QString trimLeft(const QString& s);
QString trimRight(const QString& s);

} // namespace text
