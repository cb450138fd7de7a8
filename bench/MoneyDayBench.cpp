// Times the daily money figures of one year on an embedded database of
// 500,000 aShouldGet and 200,000 aSupplierPay rows of one unit over two
// years: the grouped statement over the ledgers against filling r_ShouldGet
// as the report centre did (one row per day, then each figure by a statement
// of its own) and reading V_r_ShouldGet, in the same run, the scratch table
// rolled back. The report centre's figures take long per day: they are timed
// on a sample of days and scaled to the year. For comparison also the
// scratch table filled by one grouped insert. Aim: the ledgers' statement
// within the time of the scratch table's.

#include "ViewBench.h"
#include "core/records/MVarsState.h"
#include "finance/QryMoneyDay/MoneyDaySql.h"
#include "platform/db/Dataset.h"

#include "../tests/finance/QryMoneyDay/DailyScratch.h"

#include <QDate>
#include <QSqlQuery>

#include <cstdio>

namespace {

// Receipts every seventh settled from an advance and some of amount 0,
// payments every ninth; dates spread over 2023 and 2024.
QString ledgerFill(const char* table, int rows) {
    const bool client = QLatin1String(table) == QLatin1String("aShouldGet");
    const QString insert =
        client
            ? "insert into aShouldGet (ComUnit_ID, GetOrder_ID, Get_ComName, sGet_Date, EarnType_ID, "
              "sGet_Amt, sReal_Amt, Rid_Amt, RidMark, OutListNo, HandleMan) values ('01', :i + 1, "
              "'C' || mod(:i, 1000), dateadd(mod(:i * 7, 731) day to date '2023-01-01'), 1, 0, "
              "mod(:i * 37, 100000) / 100.0, 0, iif(mod(:i, 7) = 0, 'Y', 'N'), '-1', 'op')"
            : "insert into aSupplierPay (ComUnit_ID, ListNo, Supplier_Com, sPay_Date, PayType_ID, sPay_Amt, "
              "pReal_Amt, Rid_Amt2, RidMark2, InListNo, HandleMan) values ('01', :i + 1, 'S' || mod(:i, "
              "100), "
              "dateadd(mod(:i * 11, 731) day to date '2023-01-01'), 1, 0, mod(:i * 53, 300000) / 100.0, 0, "
              "iif(mod(:i, 9) = 0, 'Y', 'N'), '-1', 'op')";
    return "execute block as declare i integer = 0; begin while (i < " + QString::number(rows) +
           ") do begin " + insert + "; i = i + 1; end end";
}

// The scratch table filled as well as it can be: every day's figures by one
// grouped insert.
QString groupedScratchFill(const QDate& from, const QDate& to) {
    const QString range =
        " between '" + from.toString("yyyy-MM-dd") + "' and '" + to.toString("yyyy-MM-dd") + "'";
    const QString getDay = daily_scratch::dayOf("sGet_Date");
    const QString payDay = daily_scratch::dayOf("sPay_Date");
    return "insert into r_ShouldGet(Get_ComName,sShouldGet_Amt,sGet_Amt,sSurplusGet_Amt) select d, sum(g), "
           "sum(p), sum(c) from (select " +
           getDay +
           " as d, case when RidMark<>'Y' then sReal_Amt else 0 end as g, 0 as p, case when RidMark<>'Y' "
           "and sReal_Amt<>0 then 1 else 0 end as c from aShouldGet where ComUnit_ID='01' and " +
           getDay + range + " union all select " + payDay +
           ", 0, pReal_Amt, case when pReal_Amt<>0 then 1 else 0 end from aSupplierPay where ComUnit_ID='01' "
           "and " +
           payDay + range + ") group by d";
}

} // namespace

int main(int argc, char** argv) {
    viewbench::Session session(argc, argv);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    viewbench::quietenDriver();
    if (!viewbench::filled("500,000 receipts and 200,000 payments", [&] {
            return viewbench::run(connection,
                                  "insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('01', 'U')") &&
                   viewbench::run(connection, ledgerFill("aShouldGet", 500000)) &&
                   viewbench::run(connection, ledgerFill("aSupplierPay", 200000));
        }))
        return 1;
    viewbench::useConnection(connection, "01");
    const QDate from(2024, 1, 1), to(2024, 12, 31);
    int days = 0;
    const double ledgers = viewbench::bestOfThree([&] {
        db::Dataset rows(TMVars::state().Connection);
        days = viewbench::readWhole(rows, finance::BuildMoneyDaySql("01", from, to));
    });

    // The days inserted, a sample of days' figures, the rest of the fill and
    // the read, each timed; the figures scaled from the sample to the year.
    const int sample = 10;
    const QString upTo = from.addDays(sample - 1).toString("yyyy-MM-dd");
    const QStringList fill = daily_scratch::FillSql("01", from, to, upTo);
    int scratchDays = 0;
    bool filledOk = true;
    const double scratch = viewbench::bestOwnOfThree([&] {
        connection.transaction();
        double perRow = 0;
        double rest = 0;
        for (int i = 0; i < fill.size() && filledOk; ++i) {
            const bool figure = i >= 2 && i <= 4;
            const double ms = viewbench::timedMs([&] { filledOk = viewbench::run(connection, fill[i]); });
            (figure ? perRow : rest) += ms;
        }
        rest += viewbench::timedMs([&] {
            db::Dataset rows(TMVars::state().Connection);
            scratchDays = viewbench::readWhole(rows, "select * from V_r_ShouldGet where 1=1  and 1=1 ");
        });
        connection.rollback();
        return rest + perRow * scratchDays / sample;
    });
    int groupedDays = 0;
    const double grouped = viewbench::bestOfThree([&] {
        connection.transaction();
        if (viewbench::run(connection, "delete from r_ShouldGet") &&
            viewbench::run(connection, groupedScratchFill(from, to))) {
            db::Dataset rows(TMVars::state().Connection);
            groupedDays = viewbench::readWhole(rows, "select * from V_r_ShouldGet where 1=1  and 1=1 ");
        }
        connection.rollback();
    });
    std::printf(
        "daily money of a year  ledgers %8.3f s (%d days)  scratch table by one grouped insert %8.3f s "
        "(%d days)  ratio %.4f\n",
        ledgers / 1000, days, grouped / 1000, groupedDays, ledgers / grouped);
    std::printf("daily money of a year  ledgers %8.3f s (%d days)  scratch table %8.3f s (%d days, figures "
                "timed on %d and scaled)  ratio %.4f  aim 1.00  %s\n",
                ledgers / 1000, days, scratch / 1000, scratchDays, sample, ledgers / scratch,
                viewbench::verdict(ledgers, scratch, 1.0));
    return days > 0 && days == scratchDays && filledOk ? 0 : 1;
}
