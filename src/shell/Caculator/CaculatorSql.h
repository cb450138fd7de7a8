#pragma once

#include <QChar>
#include <QString>

// The calculators' arithmetic, apart from their windows.
namespace shell {

// One Enter on the running-total line.
struct RunningTotalStep {
    enum Kind {
        Clear,   // "c": the total and the tape start again
        Empty,   // nothing typed
        Ignored, // an operand below 0.0005: nothing changes
        Value,   // the new total
        Error,   // no number, a remainder by 0, or out of range
    };
    Kind kind = Empty;
    double value = 0;
};

// The total after the typed entry: an optional leading operator ("+" when
// none) and an operand. A total of 0 takes the operand as the first value,
// except for "-". The result is rounded to 3 decimals and must fit 64 bits.
RunningTotalStep RunTotal(double total, const QString& typed);
// The total's text on the tape: up to 3 decimals, no separators.
QString TotalText(double value);

// The characters the expression line accepts: digits, "+-*/%", "()" and ".".
bool IsExpressionChar(QChar c);
// The running-total line accepts those and the letter c.
bool IsRunningTotalChar(QChar c);
// The expression's value is read as "select " + expression; the expression
// line admits nothing else than IsExpressionChar.
QString BuildExpressionSql(const QString& expression);

} // namespace shell
