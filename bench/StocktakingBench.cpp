// Times a stocktaking sheet's whole-store load on an embedded database of
// 1,000,000 stock entries (10,000 goods x 100, one store): the lines read and
// put into a string grid, against the bare fetch of the same grouped
// statement (aim <= 1.5); then the same store with a book as of an earlier
// date, which reads each goods' stock up to that date on its own (reported).
// Options: --keep <file> (a copy of the database after the run).

#include "ViewBench.h"
#include "core/records/MVarsState.h"
#include "inventory/ChkIn/ChkInLoadSql.h"
#include "platform/db/Dataset.h"
#include "platform/grid/StringGrid.h"
#include "support/db/TestDatabase.h"

#include <QCommandLineParser>
#include <QElapsedTimer>

#include <cstdio>

namespace {

constexpr int entries = 1000000;
constexpr int goods = 10000;
// The entries are dated over 100 days from 2020-01-01; the load's day is
// after the last, the earlier day halfway.
const QString loadDay = "2020-04-10";
const QString earlierDay = "2020-02-19";

inventory::StockLoad storeLoad(const QString& checkDate) {
    return {"01", "1", checkDate, loadDay, {}, false, false, false, false};
}

// The grid as the sheet fills it: a row per line under the captions.
int fillGrid(grid::StringGrid& grid, const inventory::StockLoad& load) {
    const inventory::StockLines read = inventory::ReadStockLines(load);
    if (!read.ok)
        return -1;
    grid.setRowCount(int(read.lines.size()) + 1);
    int row = 1;
    for (const inventory::StockLine& line : read.lines) {
        int col = 1;
        for (const QString* cell :
             {&line.materialId, &line.name, &line.pattern, &line.unit, &line.color, &line.batchNo,
              &line.validDate, &line.book, &line.maker, &line.costPrice, &line.retailPrice, &line.value})
            grid.setCell(col++, row, *cell);
        ++row;
    }
    return int(read.lines.size());
}

} // namespace

int main(int argc, char** argv) {
    viewbench::quietenDriver();
    viewbench::PrintedMessages boxes;
    ui::setMessages(&boxes);
    viewbench::Session session(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QCommandLineParser parser;
    parser.addOption({"keep", "Copy of the database after the run.", "file"});
    parser.addHelpOption();
    parser.process(*qApp);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    const QString what = QString("%1 stock entries of %2 goods in one store").arg(entries).arg(goods);
    if (!viewbench::filled(what, [&] {
            return viewbench::fillUnitsStoresAndGoods(connection, goods) &&
                   viewbench::fillStockEntries(connection, entries, goods, 1);
        }))
        return 1;
    viewbench::useConnection(connection, "01");

    grid::StringGrid grid;
    grid.setColCount(19);
    int rows = 0;
    int bareRows = 0;
    const QString sql = inventory::BuildCurrentBookSql(storeLoad(loadDay));
    const bool ok = viewbench::medianOfRounds(
        "whole-store load, current book", "load", viewbench::roundsOr(3), 1.5, [&](int) {
            return viewbench::Round{[&] {
                                        QElapsedTimer timer;
                                        timer.start();
                                        rows = fillGrid(grid, storeLoad(loadDay));
                                        return rows < 0 ? -1 : viewbench::msSince(timer);
                                    },
                                    [&] {
                                        QElapsedTimer timer;
                                        timer.start();
                                        db::Dataset read(connection);
                                        bareRows = viewbench::readWhole(read, sql);
                                        return bareRows < 0 ? -1 : viewbench::msSince(timer);
                                    }};
        });
    std::printf("  lines %d, bare rows %d\n", rows, bareRows);

    int historicalRows = 0;
    const double historical =
        viewbench::timedMs([&] { historicalRows = fillGrid(grid, storeLoad(earlierDay)); });
    std::printf("whole-store load, book as of %s: %.2f s (%d lines, %.3f ms a line)\n",
                qPrintable(earlierDay), historical / 1000, historicalRows,
                historicalRows > 0 ? historical / historicalRows : 0.0);

    viewbench::keepDatabase(connection, session.database(), parser.value("keep"));
    return ok && historicalRows == goods ? 0 : 1;
}
