/*
 * Money keeps amounts as signed 64-bit counts of ten-thousandths and does its exact arithmetic in
 * 128-bit integers. Typed text goes through parse, which trims it, drops commas and reads a lone
 * sign or point as zero before parseUnits reads the rest. Doubles go through text::roundScaled.
 * product multiplies two unit counts exactly, then rounds to the decimals that AmtDigitNum selects
 * when it is called. Output is built from the units by toSqlText, which shown and shownGrouped
 * pass to the display formats.
 */
#include "core/text/Money.h"

#include "core/records/SysPara.h"
#include "core/text/DisplayFormats.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Trim.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace TMVars {

namespace {

// The four decimals every amount keeps; scale is 10 to this power, so both must change together.
constexpr int scaleDigits = 4;
constexpr qint64 scale = 10000;

__int128 powerOfTen(int exponent) {
    __int128 value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= 10;
    return value;
}

// value / divisor, a half going away from zero.
__int128 divideRounded(__int128 value, __int128 divisor) {
    const bool negative = value < 0;
    const __int128 magnitude = negative ? -value : value;
    // Adding half the divisor before truncating rounds the magnitude: 15 / 10 gives (15 + 5) / 10
    // = 2, and -15 gives -2.
    const __int128 quotient = (magnitude + divisor / 2) / divisor;
    return negative ? -quotient : quotient;
}

// Empty when the 128-bit value does not fit a qint64; callers turn that into a failed parse or 0.
std::optional<qint64> toUnits(__int128 value) {
    if (value > std::numeric_limits<qint64>::max() || value < std::numeric_limits<qint64>::min())
        return std::nullopt;
    return static_cast<qint64>(value);
}

// A plain decimal ("-12.345", ".5", "7.") exactly; anything else (an
// exponent) through the double.
std::optional<qint64> parseUnits(const QString& plain) {
    static const QRegularExpression decimal(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?$"));
    const QRegularExpressionMatch match = decimal.match(plain);
    if (!match.hasMatch()) {
        bool ok = false;
        const double value = plain.toDouble(&ok);
        if (!ok || !std::isfinite(value))
            return std::nullopt;
        return text::roundScaled(value, scaleDigits);
    }
    const QString whole = match.captured(2);
    const QString fraction = match.captured(3);
    // More than 18 integer digits could overflow toLongLong, so such text is refused rather than
    // read.
    if (whole.size() > 18)
        return std::nullopt;
    __int128 units = whole.isEmpty() ? 0 : whole.toLongLong();
    units *= scale;
    const QString kept = fraction.left(scaleDigits).leftJustified(scaleDigits, QLatin1Char('0'));
    units += kept.toLongLong();
    // Only the fifth decimal decides: "-12.34567" keeps 3456, and the 7 adds one unit, giving
    // -123457 units.
    if (fraction.size() > scaleDigits && fraction.at(scaleDigits) >= QLatin1Char('5'))
        units += 1;
    if (match.captured(1) == QLatin1String("-"))
        units = -units;
    return toUnits(units);
}

} // namespace

Money Money::fromUnits(qint64 tenThousandths) {
    Money money;
    money.units_ = tenThousandths;
    return money;
}

std::optional<Money> Money::parse(const QString& text) {
    const QString plain = text::trim(text).remove(QLatin1Char(','));
    if (plain.isEmpty() || plain == "-" || plain == "." || plain == ".-" || plain == "-.")
        return Money();
    const std::optional<qint64> units = parseUnits(plain);
    if (!units)
        return std::nullopt;
    return fromUnits(*units);
}

Money Money::fromText(const QString& text) {
    return parse(text).value_or(Money());
}

Money Money::fromDouble(double value) {
    return fromUnits(text::roundScaled(value, scaleDigits).value_or(0));
}

Money Money::product(const QString& factor, const QString& otherFactor) {
    const __int128 exact = static_cast<__int128>(fromText(factor).units_) * fromText(otherFactor).units_;
    // Worked: 3 × 3.335 is 30000 × 33350 = 1000500000; with 2 decimals drop is 6, so 1000.5 rounds
    // to 1001, and × 100 gives 100100 units, 10.01.
    const int drop = 2 * scaleDigits - decimals();
    const __int128 rounded = divideRounded(exact, powerOfTen(drop)) * powerOfTen(scaleDigits - decimals());
    return fromUnits(toUnits(rounded).value_or(0));
}

int Money::decimals() {
    const QString& digits = TSysPara.AmtDigitNum;
    return digits == QLatin1String("4") ? 4 : digits == QLatin1String("3") ? 3 : 2;
}

double Money::toDouble() const {
    return static_cast<double>(units_) / scale;
}

QString Money::toSqlText() const {
    // -0.07 is -700 units: 0 whole, and the fraction "0700" is trimmed to "07", giving "-0.07".
    const qint64 magnitude = units_ < 0 ? -units_ : units_;
    QString result = QString::number(magnitude / scale);
    QString fraction = QString::number(magnitude % scale).rightJustified(scaleDigits, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (!fraction.isEmpty())
        result += QLatin1Char('.') + fraction;
    return units_ < 0 ? QLatin1Char('-') + result : result;
}

QString Money::shown() const {
    return FormatAmount(toSqlText());
}

QString Money::shownGrouped() const {
    return FormatAmountGrouped(toSqlText());
}

Money& Money::operator+=(Money other) {
    units_ += other.units_;
    return *this;
}

Money& Money::operator-=(Money other) {
    units_ -= other.units_;
    return *this;
}

} // namespace TMVars
