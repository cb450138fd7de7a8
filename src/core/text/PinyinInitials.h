#pragma once

#include <QString>

// The abbreviation codes of names ("_Abbr" columns) that the lookup popups
// search: the pinyin initials of Chinese characters, letters and digits kept,
// upper case. 中国药品 is ZGYP.
namespace TMVars {

QString MakeAbbreviation(const QString& text);     // at most 8 characters
QString MakeLongAbbreviation(const QString& text); // at most 30 characters
QString MakeAbbreviationOfLength(const QString& text, int length);
QString MakeNameAbbreviation(const QString& text, int length);

} // namespace TMVars
