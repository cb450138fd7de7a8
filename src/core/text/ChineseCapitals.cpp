#include "core/text/ChineseCapitals.h"

#include "core/text/NumberText.h"
#include "platform/text/NumberFormat.h"

namespace TMVars {

namespace {

const QString digitCapitals = QStringLiteral("零壹贰叁肆伍陆柒捌玖");
// Place units from the 13th place down to the first ("元").
const QString placeUnits = QStringLiteral("万仟佰拾亿仟佰拾万仟佰拾元");
const QString zero = QStringLiteral("零");

bool isSectionUnit(QChar unit) {
    return unit == u'元' || unit == u'万' || unit == u'亿';
}

QChar lastOf(const QString& s) {
    return s.isEmpty() ? QChar() : s.back();
}

// The integer part: a zero is read once between non-zero digits and never
// before a section unit; a section with no digits of its own loses its unit.
QString integerCapitals(const QString& digits) {
    QString out;
    QString prev;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        const int digit = digits.at(i).digitValue();
        QString capital = digitCapitals.at(digit);
        QString unit = placeUnits.at(placeUnits.size() - (n - i));
        const bool section = isSectionUnit(unit.front());
        if (capital == zero && (lastOf(out) == zero[0] || prev == zero || section))
            capital.clear();
        if (digit == 0 && !section)
            unit.clear();
        if (section && digit == 0 && lastOf(out) == zero[0]) {
            out.chop(1);
            const QChar last = lastOf(out);
            if ((unit == "元" && last == u'万') || (unit == "万" && last == u'亿'))
                unit.clear();
        }
        out += capital + unit;
        prev = capital;
    }
    // A lone "元" stands for an amount below one.
    return out.size() == 1 ? QString() : out;
}

QString centsCapitals(int cents) {
    if (cents == 0)
        return QStringLiteral("整");
    if (cents < 10)
        return zero + digitCapitals.at(cents) + "分";
    QString out = digitCapitals.at(cents / 10) + QStringLiteral("角");
    if (cents % 10 != 0)
        out += digitCapitals.at(cents % 10) + QStringLiteral("分");
    return out;
}

} // namespace

QString AmountInChineseCapitals(const QVariant& amount) {
    // Whole cents first, on a 64-bit integer, so that 1.999 reads as 贰元 and
    // amounts beyond 32 bits keep their integer part.
    const std::optional<qint64> cents = text::roundScaled(TextToFloat(amount.toString()), 2);
    if (!cents || *cents <= 0)
        return {};
    const QString integer = QString::number(*cents / 100);
    if (integer.size() > placeUnits.size())
        return {};
    QString out = integerCapitals(integer) + centsCapitals(int(*cents % 100));
    if (!out.contains(u'整'))
        out += u'整';
    return out;
}

} // namespace TMVars
