// Times five of the report centre's stock grid reports from the start of
// their scratch run until the window's rows are read (attachment, fill,
// read, rollback), on an embedded database holding the goods catalogue of
// 300,000 goods, 1,000,000 stock lots and 1,000,000 outbound lines over
// 2024-01-01 to 2025-12-30, and 200,000 supplier receipts over the same
// days, for unit "01" on 2026-01-01 as the report centre builds them:
//   - "库存历史表" (with the current stock) and "月份库存表" (12 months) of
//     top class "01" (15,000 goods) up to 2025-10-31, against the bare
//     GROUP BY Material_ID of the class's lots plus that of its outbound
//     lines (aim 2×);
//   - "采购销售一览表" of the same class for October 2025, against the same
//     two groupings plus that of the month's receipts (aim 2×);
//   - "库存余额明细表" of small class "02"/"01" (1,000 goods) over the 31 days
//     of October 2025, zero rows kept (31,000 rows), against the bare
//     GROUP BY Material_ID, In_Date of the class's lots plus the outbound one
//     (aim 3×);
//   - "进销存明细台帐" of the same class and month, against the same bare
//     groupings (aim 3×).
// The bare statements are read inside a scratch run of their own, so that
// both sides pay the same attachment and rollback; that run's cost alone and
// the bare statements on the program's connection are printed beside them.
// Each pair is measured in the same process in turns. A first, untimed run of
// each report counts the rows it wrote and times each of its statements;
// every report's figures are checked against sums of the ledgers, the scratch
// tables are checked empty afterwards, and the plans are printed. A fill that
// fails is reported as such and not timed; its bare side is still timed, as
// the baseline. ZQ_BENCH_ROUNDS sets the rounds (5).

#include "GoodsCatalogueFixture.h"
#include "ViewBench.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "finance/Scratch/ScratchRun.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/ui/MessagePort.h"
#include "reports/BeginRpt/BeginRptConditions.h"
#include "reports/BeginRpt/BeginRptParams.h"
#include "reports/BeginRpt/BeginRptSql.h"
#include "reports/GridReports/GridReportsSql.h"

#include <QElapsedTimer>

#include <cmath>
#include <cstdio>
#include <vector>

namespace stockgridbench {

namespace gr = reports::gridreports;

constexpr int receiptRows = 200000;
const QString unit = QStringLiteral("01");

using Fill = bool (*)(TDBVar::ScratchRun&, const reports::RunTexts&, const gr::GridReportRequest&,
                      const gr::FillStep&, db::Dataset&);

// Receipt i: unit 1 + i mod 2, goods i mod goods, delivered on ledger day
// i mod 730, 3 at 6.5 into store 1 + i mod 5.
QString receiptsSql(const goodsbench::CatalogueShape& shape) {
    return goodsbench::blockOf(
        shape, receiptRows,
        "insert into aReceipt(ComUnit_ID,List_No,Deliver_Date,Receipt_No,SupplierCom_ID,RowNo,Material_ID,"
        "In_Num,Unit_Price,StorePos_ID) values('0' || (1 + mod(:i, 2)), :i, dateadd(mod(:i, 730) day to "
        "timestamp " +
            db::quote(shape.ledgerFrom.toString("yyyy-MM-dd")) +
            "), 'SH' || (:i / 10), 'GY' || mod(:i / 10, 50), 1 + mod(:i, 10), :m, 3, 6.5, 1 + mod(:i, 5))");
}

double scalar(const QString& sql) {
    return TMVars::QueryScalarText(sql).toDouble();
}

// One statement a fill ran, with its milliseconds.
struct Statement {
    QString sql;
    double ms = 0;
    bool ok = false;
};

// The run a fill is handed, passing each statement on to the real run and
// timing it.
class TimedRun final : public TDBVar::ScratchRun {
  public:
    explicit TimedRun(TDBVar::ScratchRun& run) : run_(run) {}
    bool exec(const QString& sql) override {
        QElapsedTimer timer;
        timer.start();
        const bool ok = run_.exec(sql);
        statements.push_back({sql, viewbench::msSince(timer), ok});
        return ok;
    }
    bool read(const QString& sql, db::Dataset& rows) override {
        QElapsedTimer timer;
        timer.start();
        const bool ok = run_.read(sql, rows);
        statements.push_back({sql, viewbench::msSince(timer), ok});
        return ok;
    }
    QSqlDatabase connection() override { return run_.connection(); }
    bool fail(const QString& sql, const QString& error) override { return run_.fail(sql, error); }

    std::vector<Statement> statements;

  private:
    TDBVar::ScratchRun& run_;
};

// A figure of the report's rows (the column totalled over the rows `keep`
// accepts, or all) against the ledgers' sums: those of `plus` less those of
// `minus`.
struct Check {
    QString label;
    QString column;
    std::function<bool(const db::Dataset&)> keep;
    QStringList plus, minus;
};

// One report against its bare groupings.
struct Case {
    QString what;
    double aim = 2.0;
    Fill fill = nullptr;
    reports::RunTexts texts;
    gr::GridReportRequest request;
    QString table; // the scratch table the fill writes; empty: none
    QStringList bare;
    std::vector<Check> checks;
    int rowsRead = -1;
    int bareRows = -1;
};

// The report's run until its rows are read.
double reportRun(Case& c, db::Dataset& rows) {
    const gr::FillStep step = [](const QString&, int) { return true; };
    QElapsedTimer timer;
    timer.start();
    const bool ran = TDBVar::RunScratchReport(
        [&](TDBVar::ScratchRun& run) { return c.fill(run, c.texts, c.request, step, rows); });
    const double ms = viewbench::msSince(timer);
    c.rowsRead = ran ? rows.recordCount() : -1;
    return ran ? ms : -1;
}

// The bare side: each statement read whole inside one scratch run.
double bareRun(Case& c) {
    int rows = 0;
    QElapsedTimer timer;
    timer.start();
    const bool ran = TDBVar::RunScratchReport([&](TDBVar::ScratchRun& run) {
        for (const QString& sql : c.bare) {
            db::Dataset read;
            if (!run.read(sql, read))
                return false;
            rows += read.recordCount();
        }
        return true;
    });
    const double ms = viewbench::msSince(timer);
    c.bareRows = ran ? rows : -1;
    return ran ? ms : -1;
}

// The same statements on the program's connection, no scratch run.
double bareOnConnection(const QStringList& statements) {
    double total = 0;
    for (const QString& sql : statements) {
        db::Dataset rows(TMVars::state().Connection);
        QElapsedTimer timer;
        timer.start();
        if (viewbench::readWhole(rows, sql) < 0)
            return -1;
        total += viewbench::msSince(timer);
    }
    return total;
}

QString shortened(const QString& sql) {
    const QString simple = sql.simplified();
    return simple.size() > 110 ? simple.left(110) + " ..." : simple;
}

// The first, untimed run: the rows the fill wrote, the rows read, each
// statement's time. False when the fill failed.
bool firstRun(Case& c, db::Dataset& rows, QStringList& planned) {
    int steps = 0;
    int written = -1;
    std::vector<Statement> statements;
    const gr::FillStep step = [&steps](const QString&, int) {
        ++steps;
        return true;
    };
    QElapsedTimer timer;
    timer.start();
    double filled = 0;
    const bool ran = TDBVar::RunScratchReport([&](TDBVar::ScratchRun& run) {
        TimedRun timed(run);
        const double started = viewbench::msSince(timer);
        const bool read = c.fill(timed, c.texts, c.request, step, rows);
        filled = viewbench::msSince(timer) - started;
        statements = timed.statements;
        if (!read || c.table.isEmpty())
            return read;
        db::Dataset count;
        if (!run.read("select count(*) from " + c.table, count) || count.recordCount() != 1)
            return false;
        written = count.value(0).toInt();
        return true;
    });
    const double ms = viewbench::msSince(timer);
    if (!ran) {
        std::printf("%s: the fill failed (statement missing or failed), not timed\n", qPrintable(c.what));
        for (const Statement& statement : statements)
            std::printf("    %s%s\n", statement.ok ? "" : "FAILED ", qPrintable(shortened(statement.sql)));
        return false;
    }
    std::printf("%s: first run %.2f ms, the fill %.2f ms in %d steps; rows written %s, rows read %d\n",
                qPrintable(c.what), ms, filled, steps,
                c.table.isEmpty() ? "none (no scratch table)"
                                  : qPrintable(QString::number(written) + " into " + c.table),
                rows.recordCount());
    double inStatements = 0;
    for (const Statement& statement : statements) {
        inStatements += statement.ms;
        std::printf("    %9.2f ms  %s%s\n", statement.ms, statement.ok ? "" : "FAILED ",
                    qPrintable(shortened(statement.sql)));
        const QString start = statement.sql.trimmed().left(6).toLower();
        if (start == "select" || start == "insert" || start == "update")
            planned << statement.sql;
    }
    std::printf("    %9.2f ms  between the statements (computed in C++, prepared writes)\n",
                filled - inStatements);
    return true;
}

double total(db::Dataset& rows, const Check& check, bool& found) {
    found = rows.fieldIndex(check.column) >= 0;
    double sum = 0;
    if (!found)
        return 0;
    for (rows.first(); !rows.eof(); rows.next())
        if (!check.keep || check.keep(rows))
            sum += rows.value(check.column).toDouble();
    return sum;
}

// The report's figures against the ledgers; false when one differs.
bool checked(const Case& c, db::Dataset& rows) {
    bool ok = true;
    for (const Check& check : c.checks) {
        double expected = 0;
        for (const QString& sql : check.plus)
            expected += scalar(sql);
        for (const QString& sql : check.minus)
            expected -= scalar(sql);
        bool found = false;
        const double figure = total(rows, check, found);
        const bool same = found && std::fabs(figure - expected) < 0.005;
        std::printf("  %s: %.4f, ledgers %.4f%s\n", qPrintable(check.label), figure, expected,
                    !found ? "  FAILED: no such column"
                    : same ? ""
                           : "  FAILED: differs");
        ok = ok && same;
    }
    return ok;
}

// One report: the first run, then the rounds against the bare groupings.
bool measure(Case& c, int rounds, QStringList& planned) {
    planned << c.bare;
    const auto onConnection = [&] {
        return viewbench::bestOwnOfThree([&] { return bareOnConnection(c.bare); });
    };
    db::Dataset first(TMVars::state().Connection);
    if (!firstRun(c, first, planned)) {
        // The bare side alone still gives the baseline the report will be
        // measured against.
        std::vector<double> bare;
        for (int round = 0; round < rounds; ++round)
            bare.push_back(bareRun(c));
        std::printf("  bare alone: median %.2f ms, %d rows; on the program's connection %.2f ms\n",
                    viewbench::median(bare), c.bareRows, onConnection());
        return false;
    }
    bareRun(c);
    bool ok = viewbench::medianOfRounds(c.what, "report", rounds, c.aim, [&](int) {
        return viewbench::Round{[&] {
                                    db::Dataset rows(TMVars::state().Connection);
                                    return reportRun(c, rows);
                                },
                                [&] { return bareRun(c); }};
    });
    std::printf("  rows read: report %d, bare %d; the bare statements on the program's connection: %.2f ms\n",
                c.rowsRead, c.bareRows, onConnection());
    ok = checked(c, first) && ok && c.rowsRead > 0;
    if (!ok)
        std::printf("  FAILED: a side failed, no rows, or a figure differs from the ledgers\n");
    return ok;
}

} // namespace stockgridbench

int main(int argc, char** argv) {
    using namespace stockgridbench;
    viewbench::quietenDriver();
    viewbench::PrintedMessages boxes;
    ui::setMessages(&boxes);
    viewbench::Session session(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    goodsbench::CatalogueShape shape;
    // Only the goods, their lots, the outbound lines and the receipts are read.
    shape.otherRecodedRows = 0;
    if (!viewbench::filled(QString("%1 goods, %2 lots, %3 outbound lines and %4 receipts")
                               .arg(shape.goods())
                               .arg(shape.lotRows)
                               .arg(shape.outboundRows)
                               .arg(receiptRows),
                           [&] {
                               QString error = goodsbench::fillGoodsCatalogue(connection, shape);
                               if (error.isEmpty())
                                   error = goodsbench::fillTable(connection, "aReceipt", receiptsSql(shape));
                               if (!error.isEmpty())
                                   std::printf("%s\n", qPrintable(error));
                               return error.isEmpty();
                           }))
        return 1;
    viewbench::useConnection(connection, unit);
    // Quantities to two decimals, as a shop sets them.
    TSysPara.DigitNumOfNum = "2";
    const int rounds = viewbench::roundsOr(5);
    const reports::BeginRptParams params = reports::CurrentBeginRptParams();

    // The ledgers end on 2025-12-30; the report centre runs on 2026-01-01
    // for October 2025, so the stock now differs from that at the period's
    // end, and the twelve month cut-offs (day 1) fall inside the ledgers.
    const QDate today(2026, 1, 1);
    const QDate start(2025, 10, 1);
    const QDate end(2025, 10, 31);
    const QString topClass = goodsbench::topClassId(0);
    const QString smallTop = goodsbench::topClassId(1);
    const QString smallClass = goodsbench::smallClassId(0);
    std::printf("period %s to %s, today %s; top class %s, small class %s/%s\n",
                qPrintable(start.toString("yyyy-MM-dd")), qPrintable(end.toString("yyyy-MM-dd")),
                qPrintable(today.toString("yyyy-MM-dd")), qPrintable(topClass), qPrintable(smallTop),
                qPrintable(smallClass));

    const auto caseOf = [&](const QString& name, const QString& big, const QString& tiny) {
        reports::ConditionValues values;
        values.unit = unit;
        values.start = start;
        values.end = end;
        values.bigClass = big;
        values.tinyClass = tiny;
        values.printZero = false;
        Case c;
        c.texts = reports::BuildRunTexts(name, reports::ReportConditions('A', name, params), values, params);
        c.request.unit = unit;
        c.request.bigClass = big;
        c.request.tinyClass = tiny;
        c.request.start = start;
        c.request.end = end;
        c.request.today = today;
        c.request.goodsWord = params.goodsWord;
        return c;
    };
    // The ledger rows of a class's goods, as the bare side and the checks
    // read them: the goods first, then their rows by the goods index. The
    // unit and the dates are only tested inside the sums, so that the engine
    // does not also intersect each goods item's rows with the unit's stretch
    // of the key or a date index: with the unit in the where clause the
    // first grouping ran 28 times slower on a tenth of this catalogue.
    const auto goodsWhere = [](const QString& big, const QString& tiny) {
        return " where b.Material_BigType = " + db::quote(big) +
               (tiny.isEmpty() ? QString() : " and b.Material_TinyType = " + db::quote(tiny)) + " ";
    };
    const QString lotsOf = " from aAuditor a join aMaterial b on b.Material_ID = a.Material_ID ";
    const QString outOf = " from aOutMemo a join aMaterial b on b.Material_ID = a.Material_ID ";
    const QString receiptsOf = " from aReceipt a join aMaterial b on b.Material_ID = a.Material_ID ";
    const auto day = [](const QDate& date) { return db::quote(date.toString("yyyy-MM-dd")); };
    const QString ofUnit = "a.ComUnit_ID = " + db::quote(unit);
    const auto inPeriod = [&](const char* column) {
        return ofUnit + " and a." + column + " between " + day(start) + " and " + day(end);
    };
    const auto upTo = [&](const char* column, const QDate& date) {
        return ofUnit + " and a." + column + " <= " + day(date);
    };
    // The ledgers' sum of the quantity over the rows that meet the condition.
    const auto ledgerSum = [](const QString& from, const QString& where, const QString& quantity,
                              const QString& condition) {
        return "select coalesce(sum(iif(" + condition + ", " + quantity + ", 0)), 0)" + from + where;
    };
    // Stock-ins less outbound of the unit up to a day.
    const auto stockAt = [&](const QString& where, const QDate& date) {
        return std::pair{QStringList{ledgerSum(lotsOf, where, "a.In_Num", upTo("In_Date", date))},
                         QStringList{ledgerSum(outOf, where, "a.PerOut_Num", upTo("PerOut_Date", date))}};
    };
    // A quantity grouped by goods (and the day), with the unit's and the
    // period's part when a condition is given.
    const auto grouped = [](const QString& from, const QString& where, const QString& quantity,
                            const QString& condition, const QString& dayColumn = {}) {
        const QString keys = "a.Material_ID" + (dayColumn.isEmpty() ? QString() : ", a." + dayColumn);
        const QString summed = condition.isEmpty() ? quantity : "iif(" + condition + ", " + quantity + ", 0)";
        return "select " + keys + ", sum(" + summed + ") as Quantity" + from + where + "group by " + keys;
    };

    const QString top = goodsWhere(topClass, {});
    const QString small = goodsWhere(smallTop, smallClass);
    const QStringList topBare{grouped(lotsOf, top, "a.In_Num", {}), grouped(outOf, top, "a.PerOut_Num", {})};
    const QStringList smallBare{grouped(lotsOf, small, "a.In_Num", {}, "In_Date"),
                                grouped(outOf, small, "a.PerOut_Num", {}, "PerOut_Date")};

    std::printf("  goods in the top class: %.0f, in the small class: %.0f\n",
                scalar("select count(*) from aMaterial b" + top),
                scalar("select count(*) from aMaterial b" + small));
    std::printf("  an empty scratch run (attach, begin, rollback, detach): %.2f ms\n",
                viewbench::bestOwnOfThree([] {
                    QElapsedTimer timer;
                    timer.start();
                    return TDBVar::RunScratchReport([](TDBVar::ScratchRun&) { return true; })
                               ? viewbench::msSince(timer)
                               : -1.0;
                }));

    bool ok = true;
    QStringList planned;

    // "库存历史表" of the top class, with the current stock.
    {
        Case c = caseOf("库存历史表", topClass, {});
        c.what = "库存历史表 of a top class";
        c.aim = 2.0;
        c.fill = gr::RunKCHis;
        c.request.currentStock = true;
        c.table = "rKCHis";
        c.bare = topBare;
        const auto [plus, minus] = stockAt(top, end);
        c.checks = {{"Ku_Num2 (stock at the end) total", "Ku_Num2", {}, plus, minus}};
        ok = measure(c, rounds, planned) && ok;
    }

    // "月份库存表" of the top class, twelve months cut off on day 1: the
    // newest cut-off is the last day of the month before today's.
    {
        Case c = caseOf("月份库存表", topClass, {});
        c.what = "月份库存表 of a top class, 12 months";
        c.aim = 2.0;
        c.fill = gr::RunKCMonth;
        c.request.monthCutDay = 1;
        c.request.monthCount = 12;
        c.table = "rKCMonth";
        c.bare = topBare;
        const auto [plus, minus] = stockAt(top, QDate(today.year(), today.month(), 1).addDays(-1));
        c.checks = {{"Ku_Num1 (the newest month) total", "Ku_Num1", {}, plus, minus}};
        ok = measure(c, rounds, planned) && ok;
    }

    // "采购销售一览表" of the top class for the month: the current stock of
    // the lots, the month's outbound lines and receipts.
    {
        Case c = caseOf("采购销售一览表", topClass, {});
        c.what = "采购销售一览表 of a top class";
        c.aim = 2.0;
        c.fill = gr::RunReceiptStat;
        c.bare = {grouped(lotsOf, top, "a.In_Num-a.Out_Num", {}),
                  grouped(outOf, top, "a.PerOut_Num", inPeriod("PerOut_Date")),
                  grouped(receiptsOf, top, "a.In_Num", inPeriod("Deliver_Date"))};
        c.checks = {{"Remain_Num total",
                     "Remain_Num",
                     {},
                     {ledgerSum(lotsOf, top, "a.In_Num-a.Out_Num", ofUnit)},
                     {}},
                    {"PerOut_Num total",
                     "PerOut_Num",
                     {},
                     {ledgerSum(outOf, top, "a.PerOut_Num", inPeriod("PerOut_Date"))},
                     {}},
                    {"In_Num (receipts) total",
                     "In_Num",
                     {},
                     {ledgerSum(receiptsOf, top, "a.In_Num", inPeriod("Deliver_Date"))},
                     {}}};
        ok = measure(c, rounds, planned) && ok;
    }

    // "库存余额明细表" of the small class, every day of the month.
    {
        Case c = caseOf("库存余额明细表", smallTop, smallClass);
        c.what = "库存余额明细表 of a small class, 31 days";
        c.aim = 3.0;
        c.fill = gr::RunKCMemo;
        c.table = "rKCMemo";
        c.bare = smallBare;
        const auto [plus, minus] = stockAt(small, end);
        const auto lastDay = [end](const db::Dataset& rows) {
            return rows.value("Biz_Date").toDate() == end;
        };
        c.checks = {{"Ku_Num on the last day", "Ku_Num", lastDay, plus, minus}};
        ok = measure(c, rounds, planned) && ok;
    }

    // "进销存明细台帐" of the small class for the month: the month's stock-ins
    // and outbound quantities are its rows' quantities.
    {
        Case c = caseOf("进销存明细台帐", smallTop, smallClass);
        c.what = "进销存明细台帐 of a small class, a month";
        c.aim = 3.0;
        c.fill = gr::RunJXCMemo;
        c.table = "rJXCMemo";
        c.bare = smallBare;
        c.checks = {{"Biz_Num total",
                     "Biz_Num",
                     {},
                     {ledgerSum(lotsOf, small, "a.In_Num", inPeriod("In_Date")),
                      ledgerSum(outOf, small, "a.PerOut_Num", inPeriod("PerOut_Date"))},
                     {}}};
        ok = measure(c, rounds, planned) && ok;
    }

    // Every run was rolled back: nothing is left for another workstation.
    int left = 0;
    for (const char* table : {"rKCHis", "rKCMonth", "rKCMemo", "rJXCMemo", "rStatTmp"})
        left += TMVars::QueryScalarText(QString("select count(*) from ") + table).toInt();
    std::printf("  rows left in the scratch tables after the runs: %d\n", left);
    ok = ok && left == 0;

    planned.removeDuplicates();
    if (!planned.isEmpty())
        std::printf("  plans:%s\n", viewbench::plans(connection, planned).constData());
    return ok ? 0 : 1;
}
