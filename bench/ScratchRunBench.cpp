// Times a statistics report's scratch fill on an embedded database holding
// the goods catalogue of 300,000 goods and 1,000,000 stock lots: the scratch
// table emptied, one insert ... select writing each goods item's remaining
// quantity and amount summed over its lots into rStatTmp, and those 300,000
// rows read back into memory, all inside the scratch runner (an attachment
// of its own, one transaction rolled back). Against it, the bare GROUP BY of
// the same lots fetched into memory on the program's connection, measured in
// the same process in turns. Aim: within twice the bare read. The last
// round's run is split into its steps. ZQ_BENCH_ROUNDS sets the rounds (3).

#include "GoodsCatalogueFixture.h"
#include "ViewBench.h"
#include "core/sql/SqlExec.h"
#include "finance/Scratch/ScratchRun.h"
#include "platform/db/Dataset.h"
#include "platform/ui/MessagePort.h"

#include <QElapsedTimer>
#include <QSqlQuery>

#include <cstdio>

namespace {

const QString groupedLots = "select Material_ID, sum(In_Num - Out_Num - Back_Num), "
                            "sum((In_Num - Out_Num - Back_Num) * Unit_Price) from aAuditor group by "
                            "Material_ID";
const QString fillSql = "insert into rStatTmp (ComUnit_ID, Item_ID, Amt_1, Amt_2) select '01', Material_ID, "
                        "sum(In_Num - Out_Num - Back_Num), sum((In_Num - Out_Num - Back_Num) * Unit_Price) "
                        "from aAuditor group by Material_ID";
const QString readSql = "select Item_ID, Amt_1, Amt_2 from rStatTmp";

// The rows and the first sum's total: every lot holds one, so the total is
// the number of lots on both sides.
struct Read {
    int rows = -1;
    double total = 0;
};

Read totalled(db::Dataset& rows) {
    Read read{rows.recordCount(), 0};
    for (rows.first(); !rows.eof(); rows.next())
        read.total += rows.value(1).toDouble();
    return read;
}

// The database's page reads and writes so far, of every attachment.
struct Pages {
    qint64 reads = -1, writes = -1;
};

Pages pages(QSqlDatabase& connection) {
    QSqlQuery query(connection);
    if (!query.exec("select i.MON$PAGE_READS, i.MON$PAGE_WRITES from MON$DATABASE d join MON$IO_STATS i on "
                    "i.MON$STAT_ID = d.MON$STAT_ID") ||
        !query.next())
        return {};
    return {query.value(0).toLongLong(), query.value(1).toLongLong()};
}

// Milliseconds of each step of one scratch run.
struct Steps {
    double attach = 0, empty = 0, fill = 0, read = 0, rollback = 0;
};

} // namespace

int main(int argc, char** argv) {
    viewbench::quietenDriver();
    viewbench::PrintedMessages boxes;
    ui::setMessages(&boxes);
    viewbench::Session session(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    goodsbench::CatalogueShape shape;
    // Only the goods and their lots are read.
    shape.outboundRows = 0;
    shape.otherRecodedRows = 0;
    if (!viewbench::filled(QString("%1 goods and %2 lots").arg(shape.goods()).arg(shape.lotRows), [&] {
            const QString error = goodsbench::fillGoodsCatalogue(connection, shape);
            if (!error.isEmpty())
                std::printf("%s\n", qPrintable(error));
            return error.isEmpty();
        }))
        return 1;
    viewbench::useConnection(connection, "01");

    Read scratchRead, bareRead;
    Steps steps;
    Pages before, after;
    const auto scratch = [&]() -> double {
        before = pages(connection);
        db::Dataset rows;
        QElapsedTimer timer;
        timer.start();
        double inBody = 0, bodyDone = 0;
        const bool ran = TDBVar::RunScratchReport([&](TDBVar::ScratchRun& run) {
            inBody = viewbench::msSince(timer);
            const bool emptied = run.exec(" delete from rStatTmp ");
            const double emptiedAt = viewbench::msSince(timer);
            const bool filled = emptied && run.exec(fillSql);
            const double filledAt = viewbench::msSince(timer);
            const bool read = filled && run.read(readSql, rows);
            bodyDone = viewbench::msSince(timer);
            steps = {inBody, emptiedAt - inBody, filledAt - emptiedAt, bodyDone - filledAt, 0};
            return read;
        });
        const double ms = viewbench::msSince(timer);
        steps.rollback = ms - bodyDone;
        after = pages(connection);
        scratchRead = totalled(rows);
        return ran && scratchRead.rows == shape.goods() ? ms : -1;
    };
    const auto bare = [&]() -> double {
        db::Dataset rows(connection);
        QElapsedTimer timer;
        timer.start();
        const int read = viewbench::readWhole(rows, groupedLots);
        const double ms = viewbench::msSince(timer);
        bareRead = totalled(rows);
        return read == shape.goods() ? ms : -1;
    };
    // Warm the database: every lot once.
    bare();

    const bool ok = viewbench::medianOfRounds(QString("scratch fill of %1 goods").arg(shape.goods()),
                                              "scratch", viewbench::roundsOr(3), 2.0, [&](int) {
                                                  return viewbench::Round{scratch, bare};
                                              });
    std::printf(
        "  last scratch run: attach %.0f ms, empty %.0f ms, insert ... select %.0f ms, read back %.0f "
        "ms, rollback and detach %.0f ms\n",
        steps.attach, steps.empty, steps.fill, steps.read, steps.rollback);
    QSqlQuery settings(connection);
    if (settings.exec("select MON$FORCED_WRITES, MON$PAGE_BUFFERS, MON$PAGE_SIZE from MON$DATABASE") &&
        settings.next())
        std::printf(
            "  forced writes %s, %d page buffers of %d bytes; the last scratch run read %lld and wrote "
            "%lld pages\n",
            settings.value(0).toInt() ? "on" : "off", settings.value(1).toInt(), settings.value(2).toInt(),
            static_cast<long long>(after.reads - before.reads),
            static_cast<long long>(after.writes - before.writes));
    settings.finish();
    std::printf("  plans:%s\n", viewbench::plans(connection, {fillSql, groupedLots}).constData());
    std::printf("  rows %d against %d, lots summed %.0f against %.0f\n", scratchRead.rows, bareRead.rows,
                scratchRead.total, bareRead.total);
    const int left = TMVars::QueryScalarText("select count(*) from rStatTmp").toInt();
    std::printf("  rows left in rStatTmp after the runs: %d\n", left);
    return ok && scratchRead.rows == bareRead.rows && scratchRead.total == bareRead.total && left == 0 ? 0
                                                                                                       : 1;
}
