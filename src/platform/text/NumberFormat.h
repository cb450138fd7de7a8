#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// Number formatting with the pattern language the system's display formats are
// written in ("###,##0.00", "0.##", "#,##0.00;(#,##0.00);零"), independent of
// the system locale: '.' is always the decimal point and ',' the thousands
// separator.
//
// Rounding: the value is first taken to 15 significant decimal digits (so the
// binary error of 1.005 or 0.145 * 3 disappears), then rounded in decimal with
// a half going away from zero: 1.005 gives "1.01", -2.5 with "0" gives "-3".
namespace text {

// Pattern elements: '0' a digit always shown, '#' a digit shown when
// significant, the first '.' the decimal point, any ',' before it groups the
// integer part by thousands; text in single or double quotes and other
// characters before the first or after the last digit placeholder are copied.
// Up to three sections separated by ';': positive, negative (written without a
// sign), zero; an empty section falls back to the first. A value that rounds to
// zero never shows a minus sign.
QString formatFloat(const QString& pattern, double value);

// The value rounded to the given number of decimals as a scaled integer
// (formatFloat's rounding): 1.005 with 2 decimals gives 101. Empty when the
// value is not finite or does not fit in 64 bits.
std::optional<qint64> roundScaled(double value, int decimals);

// An exact count of units of 10^-decimals (2 units of 4 decimals are 0.0002)
// through the pattern, rounded as formatFloat rounds: no binary error comes in.
QString formatScaled(const QString& pattern, qint64 units, int decimals);

// True when the pattern always shows some decimals ("#####0.00", "0.00##"),
// as the money formats do; the quantity formats ("0.##", "0") show only the
// decimals a value has.
bool showsFixedDecimals(const QString& pattern);

} // namespace text
