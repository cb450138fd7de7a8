/*
 * Works out one step of a running-total calculator from the current total and a typed line, and
 * turns totals into tape text. It also tests the characters each calculator line accepts, and
 * prefixes an expression with "select " so it is read as a query. RunTotal reads an optional
 * operator and an operand, applies them, and rounds the result to thousandths. TotalText trims
 * that rounded value for display.
 */
#include "shell/Caculator/CaculatorSql.h"

#include <cmath>
#include <limits>

namespace shell {

namespace {

// Below this an operand counts as nothing.
constexpr double smallestOperand = 0.0005;

// True when the value rounds to a 64-bit integer.
bool fitsInt64(double value) {
    constexpr double limit = 9.2e18; // a little under 2^63
    return std::isfinite(value) && std::fabs(value) < limit;
}

} // namespace

RunningTotalStep RunTotal(double total, const QString& typed) {
    const QString entry = typed.trimmed();
    if (entry.compare(QLatin1String("c"), Qt::CaseInsensitive) == 0)
        return {RunningTotalStep::Clear};
    if (entry.isEmpty())
        return {RunningTotalStep::Empty};
    QChar op = '+';
    QString operand = entry;
    // entry is non-empty here, so front() is valid; "* 3" gives op '*' and operand "3".
    if (QStringLiteral("%*+-/").contains(entry.front())) {
        op = entry.front();
        operand = entry.mid(1).trimmed();
    }
    bool isNumber = false;
    const double x = operand.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(x))
        return {RunningTotalStep::Error};
    // Zero and negative operands stop here, so '/' never divides by 0; "--5" gives operand -5 and
    // is ignored.
    if (x < smallestOperand)
        return {RunningTotalStep::Ignored};
    // With a total of 0, "5" and "*5" both give 5, while "-5" gives -5.
    const bool starts = total == 0 && op != '-';
    double value = x;
    if (!starts) {
        switch (op.unicode()) {
        case '+':
            value = total + x;
            break;
        case '-':
            value = total - x;
            break;
        case '*':
            value = total * x;
            break;
        case '/':
            value = total / x;
            break;
        // Only '%' reaches here; total 17.6 with "%5" gives llround 18 % 5 = 3, and "%0.4" rounds
        // the divisor to 0 and gives Error.
        default: {
            // A remainder of integers: an operand that rounds to 0 has none.
            if (!fitsInt64(total) || !fitsInt64(x))
                return {RunningTotalStep::Error};
            const qint64 divisor = std::llround(x);
            if (divisor == 0)
                return {RunningTotalStep::Error};
            value = double(std::llround(total) % divisor);
        }
        }
    }
    // value * 1000 must fit before llround; 1.23456 gives 1234.56, rounds to 1235, then 1.235.
    if (!fitsInt64(value * 1000))
        return {RunningTotalStep::Error};
    return {RunningTotalStep::Value, double(std::llround(value * 1000)) / 1000};
}

QString TotalText(double value) {
    QString text = QString::number(value, 'f', 3);
    // The loop stops at the point, so 10.000 becomes "10." and not "1"; 1.500 becomes "1.5".
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    // A small negative such as -0.0001 prints "-0.000" and trims to "-0", which shows as "0".
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

bool IsExpressionChar(QChar c) {
    return (c >= '0' && c <= '9') || QStringLiteral("+-*/%().").contains(c);
}

bool IsRunningTotalChar(QChar c) {
    return IsExpressionChar(c) || c == 'c' || c == 'C';
}

QString BuildExpressionSql(const QString& expression) {
    return "select " + expression;
}

} // namespace shell
