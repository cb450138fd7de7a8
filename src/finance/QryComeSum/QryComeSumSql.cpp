/*
 * Builds the SQL text of the client receipts summary from plain values: the run's condition, the
 * statement grouped per client, the condition for one client's receipts, the lookup of a typed
 * client code's name and the export's date line. Values pass through db::quote, and dates through
 * one yyyy-MM-dd form.
 */
#include "finance/QryComeSum/QryComeSumSql.h"

#include "platform/db/SqlText.h"

namespace finance {

namespace {

// Dates enter as "YYYY-MM-DD", whatever the workstation's own date format.
QString comeSumDay(const QDate& date) {
    // Year, month and day are zero-padded, so comparing two of these texts orders them as dates.
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString comeSumEquals(const QString& column, const QString& value) {
    return QStringLiteral(" and ") + column + QLatin1Char('=') + db::quote(value) + QLatin1Char(' ');
}

} // namespace

bool ComeSumRangeRefused(const QDate& start, const QDate& end) {
    // Compares the texts, not the dates. Padding makes month 09 sort before 10, as it should. The
    // same day on both ends gives equal texts, which are not refused.
    return comeSumDay(start) > comeSumDay(end);
}

QString ComeSumWhere(const ComeSumFilter& filter) {
    // Each piece begins with " and ", so the whole condition can follow the "where 1=1" of
    // ComeSumSql.
    QString where = QStringLiteral(" and ComUnit_ID=") + db::quote(filter.unit) +
                    QStringLiteral(" and sGet_Date between ") + db::quote(comeSumDay(filter.start)) +
                    QStringLiteral(" and ") + db::quote(comeSumDay(filter.end)) + QLatin1Char(' ');
    if (!filter.seller.isEmpty())
        where += comeSumEquals(QStringLiteral("Cs_Seller"), filter.seller);
    if (!filter.property.isEmpty())
        where += comeSumEquals(QStringLiteral("Client_Property"), filter.property);
    if (!filter.clientTypeName.isEmpty())
        where += comeSumEquals(QStringLiteral("ClientType_Name"), filter.clientTypeName);
    // The test is on the name, but the code is what is matched. A code whose lookup found no
    // client adds nothing to the condition.
    if (!filter.clientName.isEmpty())
        where += comeSumEquals(QStringLiteral("Get_ComName"), filter.clientCode);
    return where;
}

QString ComeSumSql(const QString& where) {
    // The "1=1" lets the condition start with " and ". The grouping columns match the selected
    // ones, and only sReal_Amt is summed.
    return QStringLiteral(" select ClientType_Name,Get_ComName,Client_Name,Cs_Seller,Client_Property,"
                          "sum(sReal_Amt) as sReal_Amt from V_aShouldGet where 1=1 ") +
           where +
           QStringLiteral(" group by ClientType_Name,Get_ComName,Client_Name,Cs_Seller,Client_Property ");
}

QString ComeSumLinkFragment(const QString& where, const QString& clientCode) {
    // The client code is appended to the run's own condition, so the unit and the date range of
    // the shown totals still hold for the receipts opened.
    return where + QStringLiteral(" and Get_ComName=") + db::quote(clientCode);
}

QString ComeSumClientNameSql(const QString& unit, const QString& clientCode) {
    return QStringLiteral(" select Client_Name from aClient where Client_ID=") + db::quote(clientCode) +
           QStringLiteral(" and ComUnit_ID=") + db::quote(unit) + QLatin1Char(' ');
}

QString ComeSumPeriodLine(const QDate& start, const QDate& end, const QString& sellerWord,
                          const QString& seller) {
    QString line =
        QStringLiteral("统计日期：") + comeSumDay(start) + QStringLiteral(" 至 ") + comeSumDay(end);
    if (!seller.isEmpty())
        line += QStringLiteral("  ") + sellerWord + QStringLiteral("：") + seller;
    return line;
}

} // namespace finance
