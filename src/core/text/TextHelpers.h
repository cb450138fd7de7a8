#pragma once

#include <QChar>
#include <QString>

// Small edits of texts and number texts.
namespace TMVars {

// The trimmed number plus 1, zero-padded to its old length (099 → 100, 0099 →
// 0100); a blank text is returned as it is. Throws std::invalid_argument for a
// text that is no integer.
QString IncrementNumberText(const QString& numberText);
// The trimmed number (blank counts as 0) plus 1, zero-padded to width; longer
// when it does not fit. Throws std::invalid_argument for no integer.
QString IncrementNumberPadded(const QString& numberText, int width);

// Pads with blanks to width GBK bytes: 'R' in front, 'C' half of them in front
// (rounded half to even) and none behind, anything else behind.
QString PadText(const QString& text, QChar alignment, int width);

QString RemoveSpaces(const QString& text);
QString RemoveChar(const QString& text, QChar character);
// Drops the quotes, brackets and commas of cells read from spreadsheets.
QString RemoveQuotesAndCommas(const QString& text);
QString ReplaceAllText(const QString& text, const QString& oldText, const QString& newText);

// "a,b,,c" → "'a','b','c'" for an SQL in-list; quotes inside items are doubled.
QString QuoteCommaList(const QString& commaList);
// Folder and file name with exactly one '/' between them; the file name alone
// for an empty folder.
QString JoinPath(const QString& folder, const QString& fileName);

} // namespace TMVars
