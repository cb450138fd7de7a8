// The client arrears statement's figures on a seeded ledger: every client's
// sales, receipts and arrears equal to the cent to sums over the base tables,
// on both pages, for all clients or one; the other income counted without
// what of it was set off against bills.

#include "finance/SupplyStat/SupplyStatSql.h"
#include "finance/ReminderRpt/ReminderRptSql.h"
#include "finance/Scratch/ScratchRun.h"

#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "support/GoldenFiles.h"
#include "support/SeededLedger.h"
#include "support/ServicesFixture.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <map>

namespace {

using finance::DebtStatRequest;
using finance::StatPeriod;

class SupplyStatSql : public ServicesFixture {
  protected:
    // SeedLedger returns an empty string when seeding succeeds, so any other text shows up as a
    // failure message.
    SupplyStatSql() { EXPECT_EQ(SeedLedger(database.copy.connection()), QString()); }

    // The report's rows as "client amount amount ..." in cents, in client
    // order; an empty amount shows as "-".
    QStringList run(const QStringList& fill, const QString& report, int amounts) {
        db::Dataset rows;
        // The lambda returns false at the first fill statement that fails, which skips the rest
        // and the report read.
        EXPECT_TRUE(TDBVar::RunScratchReport([&](TDBVar::ScratchRun& scratch) {
            for (const QString& sql : fill)
                if (!scratch.exec(sql))
                    return false;
            return scratch.read(report, rows);
        }));
        // Rows are keyed by client code, so the lines come out in client order whatever order the
        // report returns. A second row for the same client would replace the first.
        std::map<QString, QString> seen;
        for (rows.first(); !rows.eof(); rows.next()) {
            // Column 2 holds the client code, and the amounts start at column 5 and take the next
            // `amounts` columns.
            QString line = rows.text(2).trimmed();
            for (int n = 0; n < amounts; ++n) {
                const QVariant value = rows.value(5 + n);
                // Amounts are rounded to whole cents, so 80.5 becomes " 8050"; a null shows as "
                // -", matching the cents helper's empty mark.
                line += value.isNull() ? QStringLiteral(" -")
                                       : QStringLiteral(" %1").arg(qRound64(value.toDouble() * 100));
            }
            seen[rows.text(2).trimmed()] = line;
        }
        QStringList lines;
        for (const auto& [client, line] : seen)
            lines << line;
        return lines;
    }

    // Cents per client of one statement "select code, amount ...", row by row.
    std::map<QString, qint64> sums(const QString& sql) {
        std::map<QString, qint64> cents;
        QSqlQuery q(database.copy.connection());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        // Each row is rounded to cents before adding, so several rows for one code sum without
        // floating drift.
        while (q.next())
            cents[q.value(0).toString().trimmed()] += qRound64(q.value(1).toDouble() * 100);
        return cents;
    }
    // Only the first row of each bill is summed, and both period ends are inclusive. `amount` can
    // be a column or an expression such as due minus received.
    std::map<QString, qint64> bills(const QString& unit, const QString& amount, const StatPeriod& period) {
        return sums("select Client_ID2, " + amount + " from aOutMemo where RowNo=1 and ComUnit_ID=" +
                    db::quote(unit) + " and PerOut_Date between '" + period.start.toString("yyyy-MM-dd") +
                    "' and '" + period.end.toString("yyyy-MM-dd") + "'");
    }
    // The named clients of the unit.
    QStringList clients(const QString& unit) {
        QStringList codes;
        // The zero column only fits the two-column shape that sums expects. The map keys give each
        // named client once, in sorted order.
        for (const auto& [code, unused] :
             sums("select Client_ID, 0 from aClient where Client_Name<>'' and ComUnit_ID=" + db::quote(unit)))
            codes << code;
        return codes;
    }
};

// A client with no entry shows "-" when the report leaves that cell null, or "0" when the amount
// is added to others.
QString cents(const std::map<QString, qint64>& sums, const QString& client, bool emptyWhenNone) {
    const auto found = sums.find(client);
    if (found == sums.end())
        return emptyWhenNone ? QStringLiteral("-") : QStringLiteral("0");
    return QString::number(found->second);
}

} // namespace

// Receivable, received and arrears over a range, with and without the other
// income; with it every named client has a row, bills or none.
TEST_F(SupplyStatSql, TheSummaryAddsUpToTheBaseTables) {
    const StatPeriod range{QDate(2024, 1, 1), QDate(2024, 9, 30)};
    for (const char* unit : {"U1", "U2"}) {
        for (const bool withOther : {false, true}) {
            SCOPED_TRACE(QString("%1 %2").arg(unit).arg(withOther).toStdString());
            const auto due = bills(unit, "OShould_Amt", range);
            const auto done = bills(unit, "OReal_Amt", range);
            // Other income is the unit's aShouldGet rows with OutListNo '-1', keyed by
            // Get_ComName; these sums take no date limit.
            const auto otherDue =
                sums("select Get_ComName, sGet_Amt from aShouldGet where OutListNo='-1' and "
                     "ComUnit_ID='" +
                     QString(unit) + "'");
            // Rid_Amt, counted as zero when null, is taken off what was received, so the part set
            // off against bills does not count as received.
            const auto otherDone = sums("select Get_ComName, sReal_Amt-coalesce(Rid_Amt,0) from aShouldGet "
                                        "where OutListNo='-1' and ComUnit_ID='" +
                                        QString(unit) + "'");
            QStringList expected;
            // clients() is sorted, matching the client order of the run() lines.
            for (const QString& client : clients(unit)) {
                if (!withOther) {
                    // Without other income, only clients with a bill in the range get a row. done
                    // has the same keys as due because both come from the same bill rows, so
                    // done.at cannot miss.
                    if (!due.count(client))
                        continue;
                    const qint64 d = due.at(client);
                    const qint64 r = done.at(client);
                    expected << QString("%1 %2 %3 %4").arg(client).arg(d).arg(r).arg(d - r);
                    continue;
                }
                // With other income every named client has a row, and any side a client lacks
                // counts as zero.
                const qint64 d =
                    cents(due, client, false).toLongLong() + cents(otherDue, client, false).toLongLong();
                const qint64 r =
                    cents(done, client, false).toLongLong() + cents(otherDone, client, false).toLongLong();
                expected << QString("%1 %2 %3 %4").arg(client).arg(d).arg(r).arg(d - r);
            }
            const QStringList seen = run(finance::DebtSummaryFillSql({unit, {}}, range, withOther),
                                         finance::DebtSummaryReportSql(false), 3);
            EXPECT_EQ(seen, expected);
            // This guarantees that expected.first() below refers to a real row.
            ASSERT_FALSE(seen.isEmpty());

            // Only those still owing remain, and one client alone gives its
            // own row.
            QStringList owing;
            // The fourth field is the arrears; only lines with arrears above zero should survive
            // the owing-only report.
            for (const QString& line : expected)
                if (line.section(' ', 3, 3).toLongLong() > 0)
                    owing << line;
            EXPECT_EQ(run(finance::DebtSummaryFillSql({unit, {}}, range, withOther),
                          finance::DebtSummaryReportSql(true), 3),
                      owing);
            const QString one = expected.first().section(' ', 0, 0);
            EXPECT_EQ(run(finance::DebtSummaryFillSql({unit, one}, range, withOther),
                          finance::DebtSummaryReportSql(false), 3),
                      QStringList{expected.first()});
        }
    }
}

// The four periods' sales and arrears; a period without bills stays empty.
TEST_F(SupplyStatSql, TheDetailAddsUpToTheBaseTables) {
    // For 15 June 2024 the periods are April, May, 1–15 June, and 1 January to 15 June.
    const finance::DebtPeriods periods = finance::CalendarMonthPeriods(QDate(2024, 6, 15));
    const StatPeriod order[] = {periods.beforeLast, periods.last, periods.current, periods.yearToDate};
    // The eight columns are sales for the four periods, then arrears for the same four, which is
    // run()'s order of eight amounts.
    std::vector<std::map<QString, qint64>> columns;
    for (const char* amount : {"OShould_Amt", "OShould_Amt-OReal_Amt"})
        for (const StatPeriod& period : order)
            columns.push_back(bills("U1", amount, period));
    // Any client with a bill in U1 at any date gets a line, even if all eight cells are empty; a
    // client with no bill gets no line.
    const auto anyBill = sums("select distinct Client_ID2, 0 from aOutMemo where ComUnit_ID='U1'");
    QStringList expected;
    for (const QString& client : clients("U1")) {
        if (!anyBill.count(client))
            continue;
        QString line = client;
        for (const auto& column : columns)
            line += " " + cents(column, client, true);
        expected << line;
    }
    EXPECT_EQ(run(finance::DebtDetailFillSql({"U1", {}}, periods), finance::DebtDetailReportSql(false), 8),
              expected);
}

// The summary with other income over everything up to a date owes what the
// collection reminder at that date says, but for the money lent to a
// supplier of the client's name, which only the reminder counts.
TEST_F(SupplyStatSql, TheSummaryAgreesWithTheCollectionReminderButForLoans) {
    const QString date = "2024-09-30";
    for (const char* unit : {"U1", "U2"}) {
        SCOPED_TRACE(unit);
        std::map<QString, qint64> reminder;
        db::Dataset rows;
        // Column 0 of the reminder rows is the client code and column 4 the amount owed, turned
        // into cents.
        ASSERT_TRUE(finance::RunReminderReport(finance::CollectionSide(), {unit, {}, date, true}, rows));
        for (rows.first(); !rows.eof(); rows.next())
            reminder[rows.text(0).trimmed()] = qRound64(rows.value(4).toDouble() * 100);
        // Loans are supplier payments of PayType_ID 4 not yet in a list, matched to the client
        // whose name equals the supplier's name.
        const auto loans =
            sums("select c.Client_ID, p.pReal_Amt from aSupplierPay p join cSupplierCom s on "
                 "s.ComUnit_ID=p.ComUnit_ID and s.SupplierCom_ID=p.Supplier_Com join aClient c "
                 "on c.ComUnit_ID=p.ComUnit_ID and c.Client_Name=s.SupplierCom_Name where "
                 "p.PayType_ID=4 and p.InListNo='-1' and p.ComUnit_ID=" +
                 db::quote(unit));
        // The seed must hold at least one such loan, or the comparison below could not show the
        // difference.
        ASSERT_FALSE(loans.empty());
        // Starting on 1 January 1900 makes the range cover everything up to the reminder date.
        const QStringList summary =
            run(finance::DebtSummaryFillSql({unit, {}},
                                            {QDate(1900, 1, 1), QDate::fromString(date, Qt::ISODate)}, true),
                finance::DebtSummaryReportSql(false), 3);
        ASSERT_FALSE(summary.isEmpty());
        for (const QString& line : summary) {
            const QString client = line.section(' ', 0, 0);
            const qint64 owed = line.section(' ', 3, 3).toLongLong();
            // A client missing from the loans or the reminder counts as zero. Only clients in the
            // summary are compared.
            const qint64 lent = loans.count(client) ? loans.at(client) : 0;
            const qint64 reminded = reminder.count(client) ? reminder.at(client) : 0;
            EXPECT_EQ(owed + lent, reminded) << client.toStdString();
        }
    }
}

TEST(SupplyStatSqlText, SqlServerText) {
    // The texts are built under the SQL Server dialect, and the dialect is set back to FB before
    // the golden comparison.
    TrSetup.DBKind = "SQL";
    TDBVar::FillSqlLang();
    const finance::DebtPeriods periods = finance::CalendarMonthPeriods(QDate(2024, 6, 15));
    const StatPeriod range{QDate(2024, 1, 1), QDate(2024, 6, 30)};
    std::map<QString, QString> texts;
    // The client code "A'1" puts a quote into the generated text, so its quoting is part of the
    // golden file.
    texts["detail"] = finance::DebtDetailFillSql({"01", "A'1"}, periods).join('\n');
    texts["detail-report"] = finance::DebtDetailReportSql(true);
    texts["summary-bills"] = finance::DebtSummaryFillSql({"01", {}}, range, false).join('\n');
    texts["summary-other"] = finance::DebtSummaryFillSql({"01", "A1"}, range, true).join('\n');
    texts["summary-report"] = finance::DebtSummaryReportSql(true);
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    ExpectGoldenFiles("finance/arrears", texts);
}
