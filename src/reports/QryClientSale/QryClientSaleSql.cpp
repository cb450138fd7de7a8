/*
 * Turns a ClientSaleFilter into a condition that is appended after "where 1=1" and wraps it in the
 * grouped per-client sum; it also builds the export's file name and period line. Each piece of the
 * condition begins with " and ", so any number of pieces can be joined in any order.
 */
#include "reports/QryClientSale/QryClientSaleSql.h"

#include "core/text/DateHelpers.h"
#include "platform/db/SqlText.h"
#include "reports/BeginRpt/BeginRptSql.h"

namespace reports {

namespace clientsalesql {

// Builds " and column='value' " with the value passed through db::quote, ready to append to the
// condition.
QString equals(const QString& column, const QString& value) {
    return QStringLiteral(" and ") + column + QLatin1Char('=') + db::quote(value) + QLatin1Char(' ');
}

// Each line's amount as an exact decimal, so that a client's sales and
// returns of equal money net to zero and the footer adds up to the cent.
QString amountSum() {
    return DecimalProductSum(QStringLiteral("PerOut_Num"), QStringLiteral("Out_UnitPrice"));
}

} // namespace clientsalesql

bool ClientSaleRangeRefused(const QDate& start, const QDate& end) {
    // The dates are compared as the texts DateToText gives them, so the same day on both ends is
    // not refused.
    return TMVars::DateToText(start) > TMVars::DateToText(end);
}

QString ClientSaleWhere(const ClientSaleFilter& filter) {
    using clientsalesql::equals;
    // The unit and the date range are always present; "between" includes both ends of the range.
    QString where = QStringLiteral(" and ComUnit_ID=") + db::quote(filter.unit) +
                    QStringLiteral(" and PerOut_Date between ") +
                    db::quote(TMVars::DateToText(filter.start)) + QStringLiteral(" and ") +
                    db::quote(TMVars::DateToText(filter.end)) + QLatin1Char(' ');
    if (!filter.seller.isEmpty())
        where += equals(QStringLiteral("Co_Seller"), filter.seller);
    if (!filter.property.isEmpty())
        where += equals(QStringLiteral("Client_Property"), filter.property);
    if (!filter.clientTypeName.isEmpty())
        where += equals(QStringLiteral("ClientType_Name"), filter.clientTypeName);
    // The test is on the name but the code is what gets matched, so a typed code that named no
    // client adds no client condition at all.
    if (!filter.clientName.isEmpty())
        where += equals(QStringLiteral("Client_ID2"), filter.clientCode);
    if (filter.noTransfers)
        where += QStringLiteral(" and oBillType_ID<>2 ");
    return where;
}

QString ClientSaleSql(const QString& where) {
    // The sum expression is built once and used twice: once as the selected amount and once in
    // "having", which drops rows whose net is zero.
    const QString amount = clientsalesql::amountSum();
    return QStringLiteral(" select ClientType_Name,Client_ID2,Client_Name,Co_Seller,Client_Property,") +
           amount + QStringLiteral(" as OShould_Amt from V_aOutMemo where 1=1 ") + where +
           QStringLiteral(" group by ClientType_Name,Client_ID2,Client_Name,Co_Seller,Client_Property ") +
           QStringLiteral(" having(") + amount + QStringLiteral(")<>0");
}

QString ClientSaleClientNameSql(const QString& unit, const QString& clientCode) {
    return QStringLiteral(" select Client_Name from aClient where Client_ID=") + db::quote(clientCode) +
           QStringLiteral(" and ComUnit_ID=") + db::quote(unit) + QLatin1Char(' ');
}

QString ClientSaleFileName(const QString& caption, const QDate& end, const QString& seller) {
    // The parts are joined with no separator, and an empty salesman adds nothing.
    return caption + TMVars::DateToText(end) + seller;
}

QString ClientSalePeriodLine(const QDate& start, const QDate& end, const QString& sellerWord,
                             const QString& seller) {
    QString line = QStringLiteral("统计日期：") + TMVars::DateToText(start) + QStringLiteral(" 至 ") +
                   TMVars::DateToText(end);
    if (!seller.isEmpty())
        line += QStringLiteral("  ") + sellerWord + QStringLiteral("：") + seller;
    return line;
}

} // namespace reports
