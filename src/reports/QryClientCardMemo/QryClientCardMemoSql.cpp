/*
 * Builds the SQL of the member card statement from the unit, client, card and dates, quoting each
 * value with db::quote, and works out the card balance after each line. The rows statement and the
 * later-purchases statement use the same exact decimal sum of quantity times unit price, so the
 * amount added back for later purchases is computed the same way as the amounts listed. The client
 * look-ups read aClient, the top-up count reads aCardInAmt, and the lines read V_aOutMemo for the
 * period and aOutMemo after it.
 */
#include "reports/QryClientCardMemo/QryClientCardMemoSql.h"

#include "core/text/DateHelpers.h"
#include "platform/db/SqlText.h"
#include "reports/BeginRpt/BeginRptSql.h"

namespace reports {

namespace cardmemosql {

// The amount of purchase lines, summed in exact decimals so that the
// balances worked from it end on the card's real balance to the cent.
QString purchaseSum() {
    return DecimalProductSum(QStringLiteral("PerOut_Num"), QStringLiteral("Out_UnitPrice"));
}

} // namespace cardmemosql

QString CardMemoRowsSql(const QString& unit, const QDate& start, const QDate& end, const QString& client) {
    const QString sum = cardmemosql::purchaseSum();
    // fillGrid reads the columns by position, so their order here, date, salesman, id, name,
    // amount and remark, must not change. The period is inclusive at both ends, and the having
    // clause repeats the sum, so rows that net to 0 are dropped.
    return QStringLiteral(" select PerOut_Date,Co_Seller,Material_ID,Material_Name,") + sum +
           QStringLiteral(" as Amt,Row_Remark from V_aOutMemo where 1=1 ") +
           QStringLiteral(" and ComUnit_ID=") + db::quote(unit) +
           QStringLiteral(" and PerOut_Date between ") + db::quote(TMVars::DateToText(start)) +
           QStringLiteral(" and ") + db::quote(TMVars::DateToText(end)) + QStringLiteral(" ") +
           QStringLiteral(" and Client_ID2=") + db::quote(client) + QStringLiteral(" ") +
           QStringLiteral(" group by PerOut_Date,Co_Seller,Material_ID,Material_Name,Row_Remark ") +
           QStringLiteral(" having(") + sum + QStringLiteral(")<>0 order by PerOut_Date ");
}

QString CardMemoClientByCardSql(const QString& unit, const QString& card) {
    return QStringLiteral("select Client_ID,Client_Name from aClient where 1=1  and ComUnit_ID=") +
           db::quote(unit) + QStringLiteral(" and Leaguer_Card=") + db::quote(card) + QStringLiteral(" ");
}

QString CardMemoClientNameSql(const QString& unit, const QString& client) {
    return QStringLiteral(" select Client_Name from aClient where Client_ID=") + db::quote(client) +
           QStringLiteral(" and ComUnit_ID=") + db::quote(unit) + QStringLiteral(" ");
}

QString CardMemoTopUpCountSql(const QString& unit, const QString& card) {
    return QStringLiteral("select count(*) from aCardInAmt where ComUnit_ID=") + db::quote(unit) +
           QStringLiteral(" and Leaguer_Card=") + db::quote(card);
}

QString CardMemoCardBalanceSql(const QString& unit, const QString& client) {
    return QStringLiteral("select CardRemain_Amt from aClient where Client_ID=") + db::quote(client) +
           QStringLiteral(" and ComUnit_ID=") + db::quote(unit) + QStringLiteral(" ");
}

QString CardMemoLaterPurchasesSql(const QString& unit, const QString& client, const QDate& end) {
    // Only purchases after the end date are summed. fillGrid adds them back onto the current
    // balance.
    return QStringLiteral("select ") + cardmemosql::purchaseSum() +
           QStringLiteral(" from aOutMemo where  Client_ID2=") + db::quote(client) +
           QStringLiteral(" and ComUnit_ID=") + db::quote(unit) + QStringLiteral(" ") +
           QStringLiteral(" and PerOut_Date>") + db::quote(TMVars::DateToText(end)) + QStringLiteral(" ");
}

QList<TMVars::Money> CardMemoBalances(const QList<TMVars::Money>& amounts, TMVars::Money current,
                                      TMVars::Money later) {
    // The list is sized like the amounts; no amounts give an empty list.
    QList<TMVars::Money> balances(amounts.size());
    if (amounts.isEmpty())
        return balances;
    balances.last() = current + later;
    // Worked example: amounts 30, 20 and 50, a current balance of 100 and later purchases of 10
    // give 110 for the last line, 50 + 110 = 160 for the middle line and 20 + 160 = 180 for the
    // first. Spending 20 and then 50 from 180 leads back to 110, and 10 more leads to 100.
    for (qsizetype r = amounts.size() - 2; r >= 0; --r)
        balances[r] = amounts[r + 1] + balances[r + 1];
    return balances;
}

QString CardMemoSubTitle(const QString& clientName, const QString& card, const QDate& start,
                         const QDate& end) {
    return QStringLiteral("客户姓名:") + clientName + QStringLiteral(" 会员卡号：") + card +
           QStringLiteral(" 统计日期：") + TMVars::DateToText(start) + QStringLiteral(" 至 ") +
           TMVars::DateToText(end);
}

QString CardMemoFooter(TMVars::Money balance, const QString& unitName) {
    return QStringLiteral("卡内现有余额：  ") + balance.shown() + QStringLiteral("           ") + unitName;
}

} // namespace reports
