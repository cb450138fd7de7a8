/*
 * Gives the payment popup its mode list statement, the change shown while cash is typed and the
 * phrases handed to the voice player. Each amount is stripped of its thousands commas before it is
 * read.
 */
#include "sales/PopCharge/PopChargeSql.h"

#include "core/text/ChineseCapitals.h"
#include "core/text/NumberText.h"
#include "sales/OutMemo/OutMemoPrices.h"

namespace popcharge {

namespace {

// True when the text, without commas and outer spaces, parses as a double: "1,250.5" passes, while
// "-" and "" fail.
bool isNumber(const QString& text) {
    bool ok = false;
    QString(text).remove(',').trimmed().toDouble(&ok);
    return ok;
}

bool aboveZero(const QString& amount) {
    return TMVars::TextToFloat(QString(amount).remove(',')) > 0;
}

} // namespace

QString BuildAmtModeListSql() {
    return QStringLiteral("select AmtMode_ID,AmtMode_Name from cAmtMode  where 1=1 order by AmtMode_ID");
}

std::optional<QString> ChangeText(const QString& cash, const QString& total) {
    if (cash.trimmed().isEmpty())
        return QString();
    if (!isNumber(cash) || (!total.trimmed().isEmpty() && !isNumber(total)))
        return std::nullopt;
    return outmemo::PosChangeText(cash, total);
}

QString SpokenTotal(const QString& total) {
    return "总计 " + TMVars::AmountInChineseCapitals(QString(total).remove(','));
}

QString SpokenPayment(const QString& cash, const QString& change) {
    QString text;
    // Zero or negative amounts say nothing: a cash of 0 with a change of 5 yields only " 找零 " and
    // the change in capitals.
    if (aboveZero(cash))
        text = " 收款 " + TMVars::AmountInChineseCapitals(QString(cash).remove(','));
    if (aboveZero(change))
        text += " 找零 " + TMVars::AmountInChineseCapitals(QString(change).remove(','));
    return text;
}

QString VoiceHint(bool playerAnswered) {
    return playerAnswered ? QStringLiteral("语音库已载入")
                          : QStringLiteral("语音库不存在，新的安装包中包含语音库");
}

} // namespace popcharge
