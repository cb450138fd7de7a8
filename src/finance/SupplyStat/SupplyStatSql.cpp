/*
 * Builds the SQL of the client arrears statement. Fill statements write one row per client into
 * the scratch table rStatTmp, and a report query reads those rows with the client's name, type and
 * salesperson. The detail fill uses eight amounts, due and owed for each of four periods; the
 * summary fill uses three: due, received and owed over one range. RunDebtStatement runs the fill
 * in order and then the report in one scratch run.
 */
#include "finance/SupplyStat/SupplyStatSql.h"

#include "core/sql/SqlLang.h"
#include "finance/Scratch/ScratchRun.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"

namespace finance {

namespace {

// Every amount is cast to numeric(18,4), so sums and differences are done in exact decimals.
QString debtExact(const QString& column) {
    return QStringLiteral("cast(") + column + QStringLiteral(" as numeric(18,4))");
}

QString debtDay(const QDate& date) {
    return db::quote(date.toString(QStringLiteral("yyyy-MM-dd")));
}

// The filter starts with " and " to follow an existing where clause; the unit is always applied,
// the client only when a code is given.
QString debtClientFilter(const DebtStatRequest& request, const QString& clientColumn) {
    QString filter = QStringLiteral(" and ComUnit_ID=") + db::quote(request.unit) + QLatin1Char(' ');
    if (!request.client.isEmpty())
        filter += QStringLiteral(" and ") + clientColumn + QLatin1Char('=') + db::quote(request.client) +
                  QLatin1Char(' ');
    return filter;
}

QString debtClear() {
    return TSQLLang.ClearTable + QStringLiteral(" rStatTmp") + TSQLLang.StmtSeparator;
}

// Seeds one row per distinct client code in the unit's outbound bills, with Amt_1 to Amt_n zeroed;
// a client without bills gets no row. With 3, the columns are Amt_1,Amt_2,Amt_3 and the values
// 0,0,0.
QString debtBillsSeed(const DebtStatRequest& request, int amounts) {
    QStringList columns;
    QStringList zeros;
    for (int n = 1; n <= amounts; ++n) {
        columns << QStringLiteral("Amt_%1").arg(n);
        zeros << QStringLiteral("0");
    }
    return QStringLiteral(" insert into rStatTmp(ComUnit_ID,Item_ID,") + columns.join(QLatin1Char(',')) +
           QStringLiteral(") select distinct ComUnit_ID,Client_ID2,") + zeros.join(QLatin1Char(',')) +
           QStringLiteral(" from aOutMemo where 1=1 ") +
           debtClientFilter(request, QStringLiteral("Client_ID2")) + TSQLLang.StmtSeparator;
}

// One amount of every client's row: a sum over its bills dated in the
// period; a period without bills leaves it empty.
QString debtBillsUpdate(int amount, const QString& sum, const StatPeriod& period) {
    // Only rows with RowNo 1 are summed. The null sum of a period without bills replaces the
    // seeded zero, and the detail report's arrears filter then treats that amount as not above
    // zero.
    return QStringLiteral(" update rStatTmp set Amt_%1=(select sum(").arg(amount) + sum +
           QStringLiteral(") from aOutMemo a where a.ComUnit_ID=rStatTmp.ComUnit_ID and "
                          "a.Client_ID2=rStatTmp.Item_ID and a.PerOut_Date between ") +
           debtDay(period.start) + QStringLiteral(" and ") + debtDay(period.end) +
           QStringLiteral(" and a.RowNo=1 )") + TSQLLang.StmtSeparator;
}

QString debtDue() {
    return debtExact(QStringLiteral("a.OShould_Amt"));
}

// Per bill, the owed amount is the due amount minus the amount received.
QString debtOwed() {
    return debtExact(QStringLiteral("a.OShould_Amt")) + QLatin1Char('-') +
           debtExact(QStringLiteral("a.OReal_Amt"));
}

QString debtReportHead() {
    return QStringLiteral(" select c.ClientType_Name,b.Client_Property,a.Item_ID as Client_ID2,b.Client_Name,"
                          "b.C_Seller,");
}

// The left join keeps every scratch row, and the where clause then drops codes with no client in
// the unit, since a null name fails <>''. The query ends inside its where clause, so callers can
// append " and ..." conditions.
QString debtReportTail() {
    return QStringLiteral(" from rStatTmp a left join aClient b on a.ComUnit_ID=b.ComUnit_ID and "
                          "a.Item_ID=b.Client_ID left join cClientType c on b.ClientType_ID=c.ClientType_ID "
                          "where Client_Name<>'' ");
}

} // namespace

QStringList DebtDetailFillSql(const DebtStatRequest& request, const DebtPeriods& periods) {
    // Clearing comes first so earlier figures never mix in, and the seed must come before the
    // updates that set its rows.
    QStringList statements{debtClear(), debtBillsSeed(request, 8)};
    const StatPeriod order[] = {periods.beforeLast, periods.last, periods.current, periods.yearToDate};
    for (int n = 0; n < 4; ++n)
        statements << debtBillsUpdate(n + 1, debtDue(), order[n]);
    for (int n = 0; n < 4; ++n)
        statements << debtBillsUpdate(n + 5, debtOwed(), order[n]);
    return statements;
}

// With noneOweZero, a client stays only when one of its four arrears amounts is above zero; null
// amounts do not count.
QString DebtDetailReportSql(bool noneOweZero) {
    QStringList amounts;
    const char* names[] = {"GetAmtF", "GetAmtP", "GetAmt", "GetAmtY",
                           "OwnAmtF", "OwnAmtP", "OwnAmt", "OwnAmtY"};
    for (int n = 0; n < 8; ++n)
        amounts << debtExact(QStringLiteral("a.Amt_%1").arg(n + 1)) + QStringLiteral(" as ") +
                       QLatin1String(names[n]);
    return debtReportHead() + amounts.join(QLatin1Char(',')) + debtReportTail() +
           (noneOweZero ? QStringLiteral(" and (Amt_5>0 or Amt_6>0 or Amt_7>0 or Amt_8>0) ") : QString());
}

QStringList DebtSummaryFillSql(const DebtStatRequest& request, const StatPeriod& range, bool withOther) {
    // Without other income, the rows come from bills alone: Amt_1 due, Amt_2 received and Amt_3
    // owed over the range.
    if (!withOther)
        return {debtClear(), debtBillsSeed(request, 3), debtBillsUpdate(1, debtDue(), range),
                debtBillsUpdate(2, debtExact(QStringLiteral("a.OReal_Amt")), range),
                debtBillsUpdate(3, debtOwed(), range)};
    const QString unit = db::quote(request.unit);
    const QString zero = debtExact(QStringLiteral("0"));
    const bool one = !request.client.isEmpty();
    const QString client = db::quote(request.client);
    // Every client of the unit has its row, bills or none; figures of a code
    // that is no client of the unit are left out.
    const QString figures =
        QStringLiteral(" select Client_ID as Partner_ID,") + zero + QStringLiteral(" as Due_Amt,") + zero +
        QStringLiteral(" as Done_Amt,1 as Own from aClient where ComUnit_ID=") + unit +
        (one ? QStringLiteral(" and Client_ID=") + client : QString()) +
        QStringLiteral(" union all select a.Client_ID2,") + debtExact(QStringLiteral("a.OShould_Amt")) +
        QLatin1Char(',') + debtExact(QStringLiteral("a.OReal_Amt")) +
        QStringLiteral(",0 from aOutMemo a where a.ComUnit_ID=") + unit +
        QStringLiteral(" and a.PerOut_Date between ") + debtDay(range.start) + QStringLiteral(" and ") +
        debtDay(range.end) + QStringLiteral(" and a.RowNo=1") +
        (one ? QStringLiteral(" and a.Client_ID2=") + client : QString()) +
        QStringLiteral(" union all select a.Get_ComName,") + debtExact(QStringLiteral("a.sGet_Amt")) +
        QLatin1Char(',') + debtExact(QStringLiteral("a.sReal_Amt")) + QLatin1Char('-') +
        debtExact(QStringLiteral("coalesce(a.Rid_Amt,0)")) +
        QStringLiteral(",0 from aShouldGet a where a.OutListNo='-1' and a.ComUnit_ID=") + unit +
        (one ? QStringLiteral(" and a.Get_ComName=") + client : QString());
    // The aShouldGet rows whose OutListNo is '-1' are not limited to the date range; each adds
    // sGet_Amt as due and sReal_Amt less Rid_Amt, with null taken as 0, as received. Grouping sums
    // the three sources per code, and Amt_3 is due minus received.
    return {debtClear(),
            QStringLiteral(" insert into rStatTmp(ComUnit_ID,Item_ID,Amt_1,Amt_2,Amt_3) select ") + unit +
                QStringLiteral(
                    ",f.Partner_ID,sum(f.Due_Amt),sum(f.Done_Amt),sum(f.Due_Amt)-sum(f.Done_Amt) from (") +
                figures + QStringLiteral(") f group by f.Partner_ID having sum(f.Own)>0") +
                TSQLLang.StmtSeparator};
}

// The summary's arrears filter keeps only rows whose Amt_3 is above zero.
QString DebtSummaryReportSql(bool noneOweZero) {
    return debtReportHead() + debtExact(QStringLiteral("a.Amt_1")) + QStringLiteral(" as GetAmt,") +
           debtExact(QStringLiteral("a.Amt_2")) + QStringLiteral(" as RealAmt,") +
           debtExact(QStringLiteral("a.Amt_3")) + QStringLiteral(" as OwnAmt") + debtReportTail() +
           (noneOweZero ? QStringLiteral(" and a.Amt_3>0 ") : QString());
}

bool RunDebtStatement(const QStringList& fill, const QString& report, db::Dataset& result) {
    // Read into a dataset of the run's own, so that a failed read leaves the
    // grid's rows as they were.
    db::Dataset rows(result.connection());
    // Fill statements run in order, and the first failure stops the run before the read; the
    // page's dataset is replaced only when every step succeeded.
    const bool ran = TDBVar::RunScratchReport([&](TDBVar::ScratchRun& run) {
        for (const QString& sql : fill)
            if (!run.exec(sql))
                return false;
        return run.read(report, rows);
    });
    if (ran)
        result = std::move(rows);
    return ran;
}

} // namespace finance
