#pragma once

#include <QString>
#include <QVariant>

// Conversions of numbers that users type: the lenient ones never fail, the
// ones that guard what reaches the database warn or abort.
namespace TMVars {

// The trimmed text as a number; 0 for an empty text, "-", "." or no number.
double TextToFloat(const QString& text);
// As TextToFloat, for a figure shown with thousands separators ("1,000.00").
double ShownAmountToFloat(const QString& text);
// The trimmed text as an integer; 0 for an empty text or no integer.
int TextToInt(const QString& text);
// The value's text with every ',' removed.
QString VariantToNumberText(const QVariant& value);
// The text to store for a number field: "0" for a blank or a lone sign or
// point; the text without ',' when that is a number; otherwise a warning and "0".
QString NormalizeNumberText(const QString& text);
// Shows an error and throws ui::Abort when the number exceeds 9999999999999;
// throws std::invalid_argument when the text is no number.
void CheckNumberLimit(const QString& text);
// False when CheckNumberLimit refuses the text (its error shown for a number
// beyond the limit).
bool NumberWithinLimit(const QString& text);

} // namespace TMVars
