#include "printing/layouts/Rpt_C/InvoiceLine.h"

#include "core/text/DisplayFormats.h"
#include "platform/text/NumberFormat.h"

namespace invoiceline {

namespace {

// Money holds ten-thousandths; the price without tax prints six decimals.
constexpr int moneyScale = 4;
constexpr int priceScale = 6;

__int128 powerOfTen(int exponent) {
    __int128 power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// Half away from zero, as the display formats round.
__int128 divideRounded(__int128 numerator, __int128 denominator) {
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const __int128 half = denominator / 2;
    return numerator >= 0 ? (numerator + half) / denominator : -((-numerator + half) / denominator);
}

// An exact value in units of 10^-scale, rounded to the money decimals the
// amounts print with.
TMVars::Money moneyRounded(__int128 units, int scale) {
    const int drop = scale - TMVars::Money::decimals();
    const __int128 kept = divideRounded(units, powerOfTen(drop));
    return TMVars::Money::fromUnits(qint64(kept * powerOfTen(moneyScale - TMVars::Money::decimals())));
}

QString amountText(TMVars::Money amount) {
    return TMVars::FormatAmount(amount.toSqlText());
}

} // namespace

Texts printedTexts(const Line& line) {
    // price / (rate / 100 + 1) = price × 100 / (100 + rate), in millionths.
    const __int128 divisor = powerOfTen(2 + moneyScale) + line.taxRate.units();
    const __int128 priceMillionths =
        divisor == 0 ? 0
                     : divideRounded(__int128(line.unitPrice.units()) * powerOfTen(2 + priceScale), divisor);

    Texts texts;
    texts.price = text::formatScaled(QStringLiteral("#####0.000000"), qint64(priceMillionths), priceScale);
    // The printed price is exactly priceMillionths: six decimals, no grouping.
    texts.amount = amountText(moneyRounded(priceMillionths * line.quantity.units(), priceScale + moneyScale));
    const TMVars::Money amount = TMVars::Money::fromText(texts.amount);
    // amount × rate / 100, in units of 10^-(4 + 4 + 2).
    texts.tax = amountText(
        moneyRounded(__int128(amount.units()) * line.taxRate.units(), moneyScale + moneyScale + 2));
    texts.withTax = amountText(amount + TMVars::Money::fromText(texts.tax));
    return texts;
}

Unrounded unrounded(const Line& line) {
    const long double quantity = line.quantity.units() / 10000.0L;
    const long double price = line.unitPrice.units() / 10000.0L;
    const long double rate = line.taxRate.units() / 10000.0L;
    const long double divisor = rate * 0.01L + 1;
    const long double amount = divisor == 0 ? 0 : quantity * price / divisor;
    return {amount, rate * amount * 0.01L};
}

} // namespace invoiceline
