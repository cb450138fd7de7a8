#pragma once

#include <QVariant>

namespace TMVars {

// The money amount in Chinese capital numerals for invoices and delivery
// notes, always ending in "整" ("壹万零壹拾元零壹分整"). Empty for an amount that
// is no number, not above zero at the cent, or of more than 13 integer digits.
QString AmountInChineseCapitals(const QVariant& amount);

} // namespace TMVars
