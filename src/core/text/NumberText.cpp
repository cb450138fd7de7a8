/*
 * Turns typed number text into doubles, integers or text to store, in two kinds. TextToFloat,
 * TextToInt and ShownAmountToFloat fall back to 0. NormalizeNumberText, CheckNumberLimit and
 * NumberWithinLimit report bad input through the message functions. parseNumber is shared, so
 * every path trims first and refuses infinities and NaN.
 */
#include "core/text/NumberText.h"

#include "core/ports/Messages.h"
#include "platform/text/Trim.h"
#include "platform/ui/Abort.h"

#include <cmath>
#include <optional>
#include <stdexcept>

namespace TMVars {

namespace {

// Infinity and NaN spellings are not numbers a user means.
std::optional<double> parseNumber(const QString& text) {
    bool ok = false;
    const double value = text::trim(text).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool isSignOrPointOnly(const QString& trimmed) {
    return trimmed.isEmpty() || trimmed == "-" || trimmed == "." || trimmed == ".-" || trimmed == "-.";
}

} // namespace

double TextToFloat(const QString& text) {
    return parseNumber(text).value_or(0.0);
}

double ShownAmountToFloat(const QString& text) {
    // Commas go before trimming and parsing, so "1,000.00" reads as 1000.
    return TextToFloat(QString(text).remove(','));
}

int TextToInt(const QString& text) {
    bool ok = false;
    // toInt takes whole numbers only, so "1.5" gives 0.
    const int value = text::trim(text).toInt(&ok);
    return ok ? value : 0;
}

QString VariantToNumberText(const QVariant& value) {
    return value.toString().remove(',');
}

QString NormalizeNumberText(const QString& text) {
    const QString trimmed = text::trim(text);
    if (isSignOrPointOnly(trimmed))
        return QStringLiteral("0");
    const QString plain = QString(trimmed).remove(',');
    if (parseNumber(plain))
        return plain;
    ShowWarning("录入错误： " + text + " 不是有效的数字格式，该值将以0进行保存");
    return QStringLiteral("0");
}

void CheckNumberLimit(const QString& text) {
    const QString plain = text::trim(text).remove(',');
    // A blank, "-" or "." stands for 0, which is within the limit.
    if (plain.isEmpty() || plain == "-" || plain == ".")
        return;
    const std::optional<double> value = parseNumber(plain);
    if (!value)
        throw std::invalid_argument(("'" + text + "' 不是有效的数字").toStdString());
    // The database's columns hold 13 digits before the point, whatever the sign.
    if (std::abs(*value) > 9999999999999.0) {
        ShowError("数字越界，数字不能大于9999999999999");
        throw ui::Abort();
    }
}

bool NumberWithinLimit(const QString& text) {
    try {
        CheckNumberLimit(text);
        return true;
    } catch (const std::invalid_argument&) {
        // Both ways of refusing give false; a text that is no number shows nothing, while a number
        // beyond the limit has already shown its error.
        return false;
    } catch (const ui::Abort&) {
        return false;
    }
}

} // namespace TMVars
