// Times a query window's grid on a large result: 100,000 rows of 20 columns
// from an embedded Firebird database fetched bare (QSqlQuery reading every
// value) and opened into a DataGrid (dataset copy, grid, first paint), five
// rounds with the two sides in turns, the figure the median of the rounds'
// ratios; then the last grid grouped by one column and scrolled to the end.
// The process's resident memory is read around the first opening.

#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/db/FbClient.h"
#include "platform/grid/DataGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int rows = 100000;
constexpr int rounds = 5;

// Resident memory in MB, from the kernel's account of the process.
double residentMb() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

// ID, six texts, six money amounts, four integers, three dates.
void fill(QSqlDatabase& connection) {
    QSqlQuery query(connection);
    query.exec(
        "create table BIG (ID integer, T1 varchar(40), T2 varchar(40), T3 varchar(40), T4 varchar(40), "
        "T5 varchar(40), KIND varchar(20), M1 numeric(18,2), M2 numeric(18,2), M3 numeric(18,2), "
        "M4 numeric(18,2), M5 numeric(18,2), M6 numeric(18,2), N1 integer, N2 integer, N3 integer, "
        "N4 integer, D1 date, D2 date, D3 date)");
    connection.commit();
    const bool ok =
        query.exec(QString("execute block as declare i integer = 0; begin while (i < %1) do begin "
                           "insert into BIG values (:i, '商品名称' || :i, '规格' || mod(:i, 300), "
                           "'厂家' || mod(:i, 70), '批号' || :i, '备注', '类别' || mod(:i, 50), "
                           ":i * 1.25, :i * 0.5, 10.01, mod(:i, 997) * 3.3, 1, 2, :i, mod(:i, 7), 3, 4, "
                           "dateadd(mod(:i, 365) day to date '2024-01-01'), date '2024-02-01', "
                           "date '2024-03-01'); i = i + 1; end end")
                       .arg(rows));
    if (!ok)
        std::fprintf(stderr, "fill failed: %s\n", qPrintable(query.lastError().text()));
    connection.commit();
}

double seconds(QElapsedTimer& timer) {
    return timer.nsecsElapsed() / 1e9;
}

// Seconds to read every value of every row through a forward-only query.
double bareFetch(QSqlDatabase& connection, const QString& sql) {
    QElapsedTimer timer;
    timer.start();
    QSqlQuery bare(connection);
    bare.setForwardOnly(true);
    bare.exec(sql);
    while (bare.next()) {
        for (int i = 0; i < 20; ++i)
            bare.value(i);
    }
    return seconds(timer);
}

struct OpenGrid {
    std::unique_ptr<db::Dataset> dataset;
    std::unique_ptr<grid::DataGrid> grid;
    double copied = 0; // the dataset copy alone
    double opened = 0; // the copy, the grid and its first paint
};

OpenGrid openIntoGrid(QSqlDatabase& connection, const QString& sql) {
    OpenGrid open;
    QElapsedTimer timer;
    timer.start();
    open.dataset = std::make_unique<db::Dataset>(connection);
    open.dataset->setSql(sql);
    open.dataset->open();
    open.copied = seconds(timer);
    open.grid = std::make_unique<grid::DataGrid>();
    grid::DataGrid& grid = *open.grid;
    grid.setObjectName("dxDBGrid1");
    grid.setFooterVisible(true);
    grid.setGroupPanelVisible(true);
    grid.resize(1200, 800);
    grid.setDataset(open.dataset.get());
    for (int i = 7; i <= 12; ++i)
        grid.column(i).footerKind = grid::SummaryKind::Sum;
    grid.columnsChanged();
    grid.show();
    grid.repaint();
    open.opened = seconds(timer);
    return open;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString file = dir.path() + "/bench.fdb";
    db::createFirebirdDatabase(file, "SYSDBA", "masterkey");
    QSqlDatabase connection = db::firebirdConnection("bench", {{}, file, "SYSDBA", "masterkey"});
    connection.open();
    fill(connection);
    const QString sql = "select * from BIG";

    std::vector<double> bares, opens, copies, ratios;
    OpenGrid last;
    double before = 0;
    double after = 0;
    for (int round = 0; round < rounds; ++round) {
        // The grid goes before the rows it shows.
        last.grid.reset();
        last.dataset.reset();
        double bare = 0;
        if (round % 2 == 0)
            bare = bareFetch(connection, sql);
        if (round == 0)
            before = residentMb();
        last = openIntoGrid(connection, sql);
        if (round == 0)
            after = residentMb();
        if (round % 2 == 1)
            bare = bareFetch(connection, sql);
        bares.push_back(bare);
        opens.push_back(last.opened);
        copies.push_back(last.copied);
        ratios.push_back(last.opened / bare);
    }
    std::printf("%d rows x 20, median of %d rounds in turns: bare fetch %.3f s, open into the grid %.3f s "
                "(dataset copy %.3f s); median ratio %.2f\n",
                rows, rounds, median(bares), median(opens), median(copies), median(ratios));
    std::printf("memory: %.1f MB before, %.1f MB after the first open (+%.1f MB, %.0f bytes a row)\n", before,
                after, after - before, (after - before) * 1024 * 1024 / rows);

    grid::DataGrid& grid = *last.grid;
    QElapsedTimer timer;
    timer.start();
    grid.setGroupSummary({{"M1", grid::SummaryKind::Sum, "0.00"}, {"ID", grid::SummaryKind::Count, ""}});
    grid.groupBy("dxDBGrid1KIND");
    grid.repaint();
    std::printf("group by one column (50 groups): %.3f s, %d shown rows\n", seconds(timer), grid.rowCount());

    timer.restart();
    grid.setFocusedRow(grid.rowCount() - 1);
    grid.repaint();
    std::printf("scroll to the end: %.3f s\n", seconds(timer));

    timer.restart();
    grid.sortBy("dxDBGrid1M4", Qt::DescendingOrder);
    grid.repaint();
    std::printf("sort by a money column while grouped: %.3f s\n", seconds(timer));
    std::printf("memory at the end: %.1f MB\n", residentMb());
    return 0;
}
