#pragma once

#include <QString>
#include <QVariant>

// How numbers are shown on every screen and printout. Each format takes a
// value of any kind and reads its text leniently, so a value that is no number
// shows as 0.
namespace TMVars {

// QuantityFormat; blank for 0 when ZeroNumToNull is "Y".
QString FormatQuantity(const QVariant& value);
// QuantityFormat, 0 kept.
QString FormatQuantityKeepZero(const QVariant& value);
// "0.##", blank for 0.
QString FormatNumberBlankZero(const QVariant& value);
// AmountGroupedFormat after removing the ',' of the value's text; blank for 0
// when ZeroAmtToNull is "Y".
QString FormatAmountGrouped(const QVariant& value);
QString FormatAmountThousands(const QVariant& value);
// AmountFormat; blank for 0 when ZeroAmtToNull is "Y".
QString FormatAmount(const QVariant& value);
// Six decimals, blank for 0 (tax reports).
QString FormatSixDecimals(double number);

// True when a column caption names money rather than a quantity.
bool IsMoneyCaption(const QString& caption);

// Report fields print blank instead of these zero texts.
QString BlankZeroText(const QString& text);

} // namespace TMVars

namespace TDBVar {

// Sets the display formats of TMVars from AmtDigitNum and DigitNumOfNum.
void ApplyNumberFormats();

} // namespace TDBVar
