#include "platform/text/NumberFormat.h"

#include <QStringList>

#include <cmath>

namespace text {

namespace {

// A non-negative decimal: the value is 0.<digits> x 10^pointPos, so pointPos
// counts the digits before the decimal point (it may lie outside the digits).
struct Decimal {
    QByteArray digits; // no trailing zeros; empty means zero
    int pointPos = 0;
};

// The magnitude at 15 significant digits, as a double carries them.
Decimal toDecimal(double value) {
    const QByteArray e = QByteArray::number(std::fabs(value), 'e', 14); // "d.dddddddddddddde+XX"
    const int ePos = int(e.indexOf('e'));
    Decimal d;
    d.digits = e.left(1) + e.mid(2, ePos - 2);
    d.pointPos = e.mid(ePos + 1).toInt() + 1;
    while (d.digits.endsWith('0'))
        d.digits.chop(1);
    return d;
}

// Rounds to the given decimals, a half going away from zero.
void roundTo(Decimal& d, int decimals) {
    const int keep = d.pointPos + decimals;
    if (keep >= d.digits.size())
        return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits.at(keep) >= '5';
    d.digits.truncate(keep);
    if (up) {
        int i = int(d.digits.size()) - 1;
        while (i >= 0 && d.digits.at(i) == '9')
            d.digits[i--] = '0';
        if (i >= 0) {
            d.digits[i] = char(d.digits.at(i) + 1);
        } else {
            d.digits.prepend('1');
            ++d.pointPos;
        }
    }
    while (d.digits.endsWith('0'))
        d.digits.chop(1);
}

QByteArray integerDigits(const Decimal& d) {
    if (d.pointPos <= 0)
        return {};
    return d.digits.left(d.pointPos).leftJustified(d.pointPos, '0');
}

QByteArray fractionDigits(const Decimal& d) {
    if (d.pointPos >= d.digits.size())
        return {};
    if (d.pointPos >= 0)
        return d.digits.mid(d.pointPos);
    return QByteArray(-d.pointPos, '0') + d.digits;
}

struct Section {
    QString prefix;
    QString suffix;
    int minInteger = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    bool hasDigits = false; // a section of literal text only shows that text
};

QStringList splitSections(const QString& pattern) {
    QStringList sections{QString()};
    QChar quote;
    for (const QChar c : pattern) {
        if (!quote.isNull())
            quote = c == quote ? QChar() : quote;
        else if (c == '\'' || c == '"')
            quote = c;
        else if (c == ';') {
            sections.append(QString());
            continue;
        }
        sections.last().append(c);
    }
    return sections;
}

Section parseSection(const QString& pattern) {
    Section s;
    bool placeholderSeen = false;
    bool afterPoint = false;
    bool zeroSeen = false;
    QChar quote;
    for (const QChar c : pattern) {
        QString& literal = placeholderSeen ? s.suffix : s.prefix;
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                literal.append(c);
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '0' || c == '#') {
            placeholderSeen = true;
            if (afterPoint) {
                ++s.maxDecimals;
                s.minDecimals += c == '0' ? 1 : 0;
            } else {
                zeroSeen = zeroSeen || c == '0';
                s.minInteger += zeroSeen ? 1 : 0;
            }
        } else if (c == '.' && !afterPoint) {
            placeholderSeen = true;
            afterPoint = true;
        } else if (c == ',') {
            s.grouped = s.grouped || !afterPoint;
        } else {
            literal.append(c);
        }
    }
    s.hasDigits = placeholderSeen;
    return s;
}

QString groupThousands(const QByteArray& digits) {
    QString out;
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out.append(',');
        out.append(QLatin1Char(digits.at(i)));
    }
    return out;
}

QString render(const Section& s, const Decimal& d) {
    if (!s.hasDigits)
        return s.prefix;
    QByteArray integer = integerDigits(d);
    if (integer.size() < s.minInteger)
        integer.prepend(QByteArray(s.minInteger - integer.size(), '0'));
    QByteArray fraction = fractionDigits(d).leftJustified(s.maxDecimals, '0');
    while (fraction.size() > s.minDecimals && fraction.endsWith('0'))
        fraction.chop(1);
    QString body = s.grouped ? groupThousands(integer) : QString::fromLatin1(integer);
    if (!fraction.isEmpty())
        body += '.' + QString::fromLatin1(fraction);
    return s.prefix + body + s.suffix;
}

// The magnitude d of a value with its sign given apart, through the pattern.
QString formatDecimal(const QString& pattern, bool negative, Decimal d) {
    const QStringList sections = splitSections(pattern);
    const bool ownNegative = negative && sections.size() > 1 && !sections.at(1).isEmpty();
    const Section main = parseSection(ownNegative ? sections.at(1) : sections.at(0));
    roundTo(d, main.maxDecimals);
    if (d.digits.isEmpty()) {
        const bool ownZero = sections.size() > 2 && !sections.at(2).isEmpty();
        return render(ownZero ? parseSection(sections.at(2)) : parseSection(sections.at(0)), d);
    }
    const QString text = render(main, d);
    return negative && !ownNegative ? '-' + text : text;
}

} // namespace

QString formatFloat(const QString& pattern, double value) {
    if (!std::isfinite(value))
        return {};
    return formatDecimal(pattern, value < 0, toDecimal(value));
}

QString formatScaled(const QString& pattern, qint64 units, int decimals) {
    // The magnitude as unsigned, so that the most negative count has one too.
    const quint64 magnitude = units < 0 ? 0 - quint64(units) : quint64(units);
    Decimal d;
    if (magnitude != 0) {
        d.digits = QByteArray::number(magnitude);
        d.pointPos = int(d.digits.size()) - decimals;
        while (d.digits.endsWith('0'))
            d.digits.chop(1);
    }
    return formatDecimal(pattern, units < 0, d);
}

bool showsFixedDecimals(const QString& pattern) {
    return parseSection(splitSections(pattern).at(0)).minDecimals > 0;
}

std::optional<qint64> roundScaled(double value, int decimals) {
    if (!std::isfinite(value))
        return std::nullopt;
    // Summing a long list calls this for every value: a value whose scaled
    // double lies within a quarter of a whole number rounds to that number
    // in decimal too, since below 10^9 its 15 digits and the product err by
    // less than 0.01 of a unit; only the rest goes through the digits.
    static constexpr double scales[] = {1, 10, 100, 1000, 10000};
    if (decimals >= 0 && decimals <= 4 && std::fabs(value) < 1e9) {
        const double scaled = value * scales[decimals];
        const double whole = std::nearbyint(scaled);
        if (std::fabs(scaled - whole) <= 0.25)
            return qint64(whole);
    }
    Decimal d = toDecimal(value);
    roundTo(d, decimals);
    const int length = d.pointPos + decimals;
    if (d.digits.isEmpty())
        return 0;
    if (length > 18)
        return std::nullopt;
    const qint64 magnitude = d.digits.leftJustified(length, '0').toLongLong();
    return value < 0 ? -magnitude : magnitude;
}

} // namespace text
