// Times the two warning reports and the cashiers' daily sales report up to
// the moment their rows are in memory, on an embedded database holding the
// goods catalogue of 300,000 goods (a third with a lower stock limit),
// 1,000,000 stock lots (a tenth expiring within three months) and 1,000,000
// outbound lines, for unit "01" as the menu runs them:
//   - the stock warning's statement opened as the report opens it, against
//     the bare GROUP BY of the unit's lots by goods (aim 1.5×);
//   - the validity warning's statements run in the scratch runner as the
//     report runs them (empty, fill, figures, read back, rolled back),
//     against the bare GROUP BY of the unit's lots by goods, batch and
//     validity date (aim 3×);
//   - the daily report of one week, against the bare GROUP BY of the same
//     outbound lines (aim 1.5×).
// Each pair is measured in the same process in turns. The last validity run
// is split into its steps, and the plans are printed. ZQ_BENCH_ROUNDS sets
// the rounds (5).

#include "GoodsCatalogueFixture.h"
#include "ViewBench.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "finance/Scratch/ScratchRun.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/ui/MessagePort.h"
#include "reports/BeginDayRpt/BeginDayRptSql.h"
#include "reports/Warnings/WarningsSql.h"

#include <QElapsedTimer>

#include <cstdio>

namespace warnbench {

// The rows and the total of one column, so that both sides can be compared.
struct Read {
    int rows = -1;
    double total = 0;
};

Read totalled(db::Dataset& rows, const QString& column) {
    Read read{rows.recordCount(), 0};
    for (rows.first(); !rows.eof(); rows.next())
        read.total += rows.value(column).toDouble();
    return read;
}

double bareRead(const QString& sql, db::Dataset& rows) {
    rows.setConnection(TMVars::state().Connection);
    QElapsedTimer timer;
    timer.start();
    const int read = viewbench::readWhole(rows, sql);
    const double ms = viewbench::msSince(timer);
    return read >= 0 ? ms : -1;
}

// Milliseconds of each step of one validity run.
struct Steps {
    double attach = 0, empty = 0, fill = 0, figures = 0, read = 0, rollback = 0;
};

} // namespace warnbench

int main(int argc, char** argv) {
    using namespace warnbench;
    namespace w = reports::warnings;
    viewbench::quietenDriver();
    viewbench::PrintedMessages boxes;
    ui::setMessages(&boxes);
    viewbench::Session session(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    goodsbench::CatalogueShape shape;
    shape.warningColumns = true;
    // Only the goods, their lots and the outbound lines are read.
    shape.otherRecodedRows = 0;
    if (!viewbench::filled(QString("%1 goods, %2 lots and %3 outbound lines")
                               .arg(shape.goods())
                               .arg(shape.lotRows)
                               .arg(shape.outboundRows),
                           [&] {
                               const QString error = goodsbench::fillGoodsCatalogue(connection, shape);
                               if (!error.isEmpty())
                                   std::printf("%s\n", qPrintable(error));
                               return error.isEmpty();
                           }))
        return 1;
    viewbench::useConnection(connection, "01");
    // Quantities to two decimals, as a shop sets them.
    TSysPara.DigitNumOfNum = "2";
    const int rounds = viewbench::roundsOr(5);
    bool ok = true;

    // The menu's condition: the current unit's ledger rows.
    const QString unitWhere = " and a.ComUnit_ID = " + db::quote("01") + " ";

    // The stock warning.
    const QString stockSql = w::BuildStockWarningSql(unitWhere, false);
    const QString stockBare =
        "select a.Material_ID, sum(a.In_Num-a.Out_Num) as Stock from aAuditor a where 1=1 " + unitWhere +
        " group by a.Material_ID";
    Read stockRead, stockBareRead;
    {
        db::Dataset warm;
        bareRead(stockBare, warm);
    }
    ok = viewbench::medianOfRounds("stock warning, rows read", "report", rounds, 1.5,
                                   [&](int) {
                                       return viewbench::Round{[&] {
                                                                   db::Dataset rows;
                                                                   const double ms =
                                                                       viewbench::msOpened(stockSql, rows);
                                                                   stockRead = totalled(rows, "Owe_Num");
                                                                   return ms;
                                                               },
                                                               [&] {
                                                                   db::Dataset rows;
                                                                   const double ms =
                                                                       bareRead(stockBare, rows);
                                                                   stockBareRead = totalled(rows, "Stock");
                                                                   return ms;
                                                               }};
                                   }) &&
         ok;
    ok = ok && stockRead.rows > 0;
    // For where the time goes: the same rows with the lots summed per goods
    // item first and the catalogue joined to those sums only.
    const QString stockGroupedFirst =
        "select a.ComUnit_ID,a.Material_ID,b.Material_Name,b.Material_BigType,c.MaterialBigType_Name,"
        "e.MaterialUnit_Name,b.Material_Pattern,b.Create_Addr,b.Cost_Price,b.Retail_Price,b.Job_Price,"
        "b.Lowest_Num,a.Remain_Num,(b.Lowest_Num-a.Remain_Num) as Owe_Num from (select a.ComUnit_ID,"
        "a.Material_ID,sum(a.In_Num-a.Out_Num) as Remain_Num from aAuditor a where 1=1 " +
        unitWhere +
        " group by a.ComUnit_ID,a.Material_ID) a left join aMaterial b on a.Material_ID=b.Material_ID "
        "left join cMaterialBigType c on b.Material_BigType=c.MaterialBigType_ID "
        "left join cMaterialUnit e on e.MaterialUnit_ID=b.Material_Unit where b.Use_Flag='Y' and "
        "substring(a.Material_ID from 1 for 2)<>'FW' and " +
        TDBVar::CastToQuantityNumeric("b.Lowest_Num-a.Remain_Num") + ">0";
    {
        db::Dataset rows;
        const double ms = viewbench::bestOwnOfThree([&] { return bareRead(stockGroupedFirst, rows); });
        std::printf("  the lots summed first, then joined: %.2f ms, %d rows\n", ms, rows.recordCount());
    }
    std::printf("  goods short %d (shortage %.0f) of %d goods with lots in the unit\n", stockRead.rows,
                stockRead.total, stockBareRead.rows);

    // The validity warning.
    const QDate limitDate = shape.expiringFrom.addMonths(3);
    const QString limit = limitDate.toString("yyyyMMdd");
    const QString emptySql = w::BuildValidityEmptySql();
    const QString fillSql = w::BuildValidityFillSql(unitWhere, limit);
    const QString figuresSql = w::BuildValidityFiguresSql(QString(), limit);
    const QString printSql = w::BuildValidityPrintSql(false);
    const QString validityBare =
        "select a.Material_ID, a.Batch_No, a.Valid_Date, sum(a.In_Num-a.Out_Num) as Stock "
        "from aAuditor a where 1=1 " +
        unitWhere + " group by a.Material_ID, a.Batch_No, a.Valid_Date";
    Read validityRead, validityBareRead;
    Steps steps;
    const auto validity = [&]() -> double {
        db::Dataset rows;
        QElapsedTimer timer;
        timer.start();
        double bodyDone = 0;
        const bool ran = TDBVar::RunScratchReport([&](TDBVar::ScratchRun& run) {
            const double inBody = viewbench::msSince(timer);
            const bool emptied = run.exec(emptySql);
            const double emptiedAt = viewbench::msSince(timer);
            const bool filled = emptied && run.exec(fillSql);
            const double filledAt = viewbench::msSince(timer);
            const bool figured = filled && run.exec(figuresSql);
            const double figuredAt = viewbench::msSince(timer);
            const bool read = figured && run.read(printSql, rows);
            bodyDone = viewbench::msSince(timer);
            steps = {
                inBody, emptiedAt - inBody, filledAt - emptiedAt, figuredAt - filledAt, bodyDone - figuredAt,
                0};
            return read;
        });
        const double ms = viewbench::msSince(timer);
        steps.rollback = ms - bodyDone;
        validityRead = totalled(rows, "Owe_Num");
        return ran && validityRead.rows > 0 ? ms : -1;
    };
    ok = viewbench::medianOfRounds("validity warning, scratch run", "report", rounds, 3.0,
                                   [&](int) {
                                       return viewbench::Round{validity, [&] {
                                                                   db::Dataset rows;
                                                                   const double ms =
                                                                       bareRead(validityBare, rows);
                                                                   validityBareRead = totalled(rows, "Stock");
                                                                   return ms;
                                                               }};
                                   }) &&
         ok;
    std::printf(
        "  last run: attach %.0f ms, empty %.0f ms, fill %.0f ms, figures %.0f ms, read back %.0f ms, "
        "rollback and detach %.0f ms\n",
        steps.attach, steps.empty, steps.fill, steps.figures, steps.read, steps.rollback);
    // For where the time goes: the bare GROUP BY of only the lots the fill
    // keeps (validity set and on or before the limit).
    const QString expiringBare =
        "select a.Material_ID, a.Batch_No, a.Valid_Date, sum(a.In_Num-a.Out_Num) as Stock "
        "from aAuditor a where a.Valid_Date <= " +
        db::quote(limit) + " and a.Valid_Date > '0' " + unitWhere +
        " group by a.Material_ID, a.Batch_No, a.Valid_Date";
    {
        db::Dataset rows;
        const double ms = viewbench::bestOwnOfThree([&] { return bareRead(expiringBare, rows); });
        std::printf("  the same GROUP BY of only the expiring lots: %.2f ms, %d rows\n", ms,
                    rows.recordCount());
    }
    // And the fill's select alone, as built and with the validity date
    // compared without coalesce (a NULL date fails both comparisons too).
    const QString fillSelect = fillSql.mid(fillSql.indexOf(" select "));
    QString fillSelectPlain = fillSelect;
    fillSelectPlain.replace("coalesce(a.Valid_Date,'')", "a.Valid_Date");
    for (const QString& sql : {fillSelect, fillSelectPlain}) {
        db::Dataset rows;
        const double ms = viewbench::bestOwnOfThree([&] { return bareRead(sql, rows); });
        std::printf("  the fill's select%s: %.2f ms, %d rows\n", sql == fillSelect ? "" : " without coalesce",
                    ms, rows.recordCount());
    }
    std::printf("  batches listed %d (at risk %.0f) of %d goods, batch and date groups in the unit\n",
                validityRead.rows, validityRead.total, validityBareRead.rows);
    const int left = TMVars::QueryScalarText("select count(*) from rPeriodWarn").toInt();
    std::printf("  rows left in rPeriodWarn after the runs: %d\n", left);
    ok = ok && left == 0;

    // The daily report of one week.
    reports::SellerDayRange week;
    week.start = QDate(2025, 6, 2);
    week.end = week.start.addDays(7);
    const QString daySql = reports::BuildSellerDayReportSql(week);
    const QString start = db::quote(week.start.toString("yyyy-MM-dd"));
    const QString end = db::quote(week.end.toString("yyyy-MM-dd"));
    const QString dayBare =
        "select a.ComUnit_ID, a.Input_Man, a.Input_Date, a.Input_Time, a.Material_ID, sum(a.PerOut_Num) as "
        "PerOut_Num "
        "from aOutMemo a where (a.Input_Date>" +
        start + " and a.Input_Date<" + end + " or (a.Input_Date=" + start +
        " and a.Input_Time>=" + QString::number(week.startHour) + ") or (a.Input_Date=" + end +
        " and a.Input_Time<" + QString::number(week.endHour) +
        ")) group by a.ComUnit_ID, a.Input_Man, a.Input_Date, a.Input_Time, a.Material_ID";
    Read dayRead, dayBareRead;
    {
        db::Dataset warm;
        bareRead(dayBare, warm);
    }
    ok = viewbench::medianOfRounds("daily report of one week, rows read", "report", rounds, 1.5,
                                   [&](int) {
                                       return viewbench::Round{[&] {
                                                                   db::Dataset rows;
                                                                   const double ms =
                                                                       viewbench::msOpened(daySql, rows);
                                                                   dayRead = totalled(rows, "PerOut_Num");
                                                                   return ms;
                                                               },
                                                               [&] {
                                                                   db::Dataset rows;
                                                                   const double ms = bareRead(dayBare, rows);
                                                                   dayBareRead = totalled(rows, "PerOut_Num");
                                                                   return ms;
                                                               }};
                                   }) &&
         ok;
    std::printf("  rows %d against %d, quantity %.0f against %.0f\n", dayRead.rows, dayBareRead.rows,
                dayRead.total, dayBareRead.total);
    ok = ok && dayRead.total == dayBareRead.total && dayRead.total > 0;

    std::printf("  plans:%s\n", viewbench::plans(connection, {stockSql, stockBare, stockGroupedFirst, fillSql,
                                                              fillSelectPlain, figuresSql, printSql,
                                                              validityBare, expiringBare, daySql, dayBare})
                                    .constData());
    return ok ? 0 : 1;
}
