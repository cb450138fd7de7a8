/*
 * Turns values into display text using the patterns held in the shared state. ApplyNumberFormats
 * derives those patterns from the digit counts in TSysPara, and must run before the formatters can
 * show the configured precision. Zero is blanked through format's flag, either from the
 * ZeroNumToNull and ZeroAmtToNull switches or always.
 */
#include "core/text/DisplayFormats.h"

#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/text/NumberText.h"
#include "platform/text/NumberFormat.h"

#include <QStringList>

namespace TMVars {

namespace {

QString format(const QString& pattern, double number, bool blankZero) {
    // The test is on the parsed number, so any text that reads as 0, such as "0.00", is blanked.
    if (blankZero && number == 0)
        return {};
    return text::formatFloat(pattern, number);
}

double numberOf(const QVariant& value) {
    return TextToFloat(value.toString());
}

} // namespace

QString FormatQuantity(const QVariant& value) {
    return format(state().QuantityFormat, numberOf(value), isOn(TSysPara.ZeroNumToNull));
}

QString FormatQuantityKeepZero(const QVariant& value) {
    return format(state().QuantityFormat, numberOf(value), false);
}

QString FormatNumberBlankZero(const QVariant& value) {
    return format("0.##", numberOf(value), true);
}

QString FormatAmountGrouped(const QVariant& value) {
    return format(state().AmountGroupedFormat, TextToFloat(VariantToNumberText(value)),
                  isOn(TSysPara.ZeroAmtToNull));
}

QString FormatAmountThousands(const QVariant& value) {
    return FormatAmountGrouped(value);
}

QString FormatAmount(const QVariant& value) {
    return format(state().AmountFormat, numberOf(value), isOn(TSysPara.ZeroAmtToNull));
}

QString FormatSixDecimals(double number) {
    return format("######0.000000", number, true);
}

bool IsMoneyCaption(const QString& caption) {
    static const QStringList words{"额", "价", "款", "费", "税", "债权", "债务", "收入", "支出"};
    for (const QString& word : words) {
        if (caption.contains(word))
            return true;
    }
    return false;
}

QString BlankZeroText(const QString& text) {
    return text == "0" || text == "0.00" || text == "0.000" ? QString() : text;
}

} // namespace TMVars

namespace TDBVar {

void ApplyNumberFormats() {
    TMVars::State& s = TMVars::state();
    const QString& money = TSysPara.AmtDigitNum;
    // A count of 4 keeps two fixed decimals and shows up to two more ("0.00##"); any value other
    // than 3 or 4 gives exactly two decimals.
    const QString moneyTail = money == "4" ? "0.00##" : money == "3" ? "0.00#" : "0.00";
    s.AmountGroupedFormat = "###,##" + moneyTail;
    s.AmountFormat = "######" + moneyTail;
    const QString& quantity = TSysPara.DigitNumOfNum;
    // Quantity falls back to "0.##" for any count other than 0, 1, 3 or 4, including 2.
    s.QuantityFormat = quantity == "4"   ? "0.####"
                       : quantity == "3" ? "0.###"
                       : quantity == "1" ? "0.#"
                       : quantity == "0" ? "0"
                                         : "0.##";
}

} // namespace TDBVar
