// Times the scanner on the outbound bill form over an embedded database of
// 300,000 goods with unique 13-digit barcodes, 1,000,000 stock lots (nine in
// ten of unit "01", a goods item's lots in three or four of its stores),
// 300,000 sales lines and 100,000 reservations: 1,000 scans into a new sales
// bill of an offscreen form, each timed from the Enter key until the line is
// filled and the cursor waits in column 1 of the next row, against the bare
// statement reading the same goods columns by barcode, the two taking turns
// scan by scan (on different goods, drawn alike). First with the default
// switches, then with held quantities, last prices and several stores per
// bill switched on. Then the records each figure read, and the statements a
// scan may send, each timed apart, with their plans.

#include "GoodsCatalogueFixture.h"
#include "SalesFill.h"
#include "ViewBench.h"
#include "WindowSearch.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/grids/GridRows.h"
#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "documents/Lookups.h"
#include "platform/db/SqlText.h"
#include "platform/grid/StringGrid.h"
#include "sales/OutMemo/OutMemo.h"
#include "sales/OutMemo/OutMemoGoodsSql.h"
#include "sales/OutMemo/OutMemoGrid.h"
#include "shell/Menu/MainMenu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <cstdio>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

namespace {

constexpr int scans = 1000;
using salesbench::unit;
const QString headerStore = QStringLiteral("1");
const goodsbench::CatalogueShape& shape = salesbench::shape();

// The goods of scan n of a series: different for every n below the goods'
// count, spread over the whole catalogue.
int goodsOf(int series, int n) {
    return int((qint64(n) * 104729 + qint64(series) * 77003 + 7) % shape.goods());
}

// The bare side: the scan's goods columns read by barcode through the
// statement, every value read.
double bareRead(QSqlDatabase& connection, const QString& barcode) {
    QElapsedTimer timer;
    timer.start();
    const int rows = viewbench::fetchAll(connection, outmemo::BuildScanGoodsSql(barcode, false));
    const double ms = viewbench::msSince(timer);
    return rows == 1 ? ms : -1;
}

// The switches of the bench's sales clerk: the barcode column shown, the
// prices hers to see, and the three switches of the second figure.
void useSwitches(bool heldLastStores) {
    TSysPara = TSysParaRecord();
    TSysPara.GoodsWord = "商品";
    TSysPara.ScanBar = "Y";
    const QString on = heldLastStores ? QStringLiteral("Y") : QString();
    TSysPara.ViewHold = on;
    TSysPara.PriorSalePrice = on;
    TSysPara.MutiStoreOut = on;
    TsOperator.P1 = TsOperator.P2 = TsOperator.P3 = TsOperator.P4 = TsOperator.P5 = true;
}

// A sales form made through the registry as the menu's opener makes it, with
// a new bill in entry and the cursor in column 1 of row 1.
std::unique_ptr<TOutMemo_F> salesBill() {
    TDBVar::openKinds() = {};
    TDBVar::openKinds().OutKind = 'N';
    std::unique_ptr<TOutMemo_F> form = viewbench::madeWindow<TOutMemo_F>("TOutMemo_F");
    if (!form)
        return {};
    form->setBillType("1");
    form->activateWindow();
    form->btnAdd->click();
    QApplication::processEvents();
    if (TSysPara.MutiStoreOut != "Y") {
        form->eStorePos_ID->setText(headerStore);
        form->eStorePos_Name->setText("库" + headerStore);
    }
    grid::StringGrid& grid = *form->StringGrid1;
    grid.setFocus();
    grid.moveCurrent(outmemo::iBar_No, 1);
    grid.showEditor();
    QApplication::processEvents();
    return form;
}

// Where keys typed now go: the grid's editor when it is open, else the grid.
QWidget* keyTarget(grid::StringGrid& grid) {
    return grid.editorMode() ? static_cast<QWidget*>(grid.editor()) : static_cast<QWidget*>(&grid);
}

// The state a scan must leave: the line filled with the goods, the cursor in
// column 1 of a row below it, the editor open there.
bool scanDone(const grid::StringGrid& grid, int row, const QString& code) {
    return grid.cell(outmemo::iID, row) == code && grid.col() == outmemo::iBar_No && grid.row() > row &&
           grid.editorMode();
}

struct ScanTimes {
    std::vector<double> enter;   // Enter pressed until the line is filled and the cursor waits
    std::vector<double> release; // Enter's release afterwards
    std::vector<double> bare;
    int lines = 0; // rows filled by the scans
    QString failure;
};

// One scan: the barcode typed into column 1 (untimed), then Enter pressed,
// timed until the scan is done (events run while it is not), then its
// release.
bool scan(grid::StringGrid& grid, const QString& barcode, const QString& code, ScanTimes& times) {
    const int row = grid.row();
    for (const QChar digit : barcode)
        QTest::keyClick(keyTarget(grid), digit.toLatin1());
    QApplication::processEvents();
    if (grid.cell(outmemo::iBar_No, row) != barcode) {
        times.failure = QString("row %1 holds \"%2\" after the keys of %3")
                            .arg(row)
                            .arg(grid.cell(outmemo::iBar_No, row), barcode);
        return false;
    }
    QWidget* target = keyTarget(grid);
    QElapsedTimer timer;
    timer.start();
    QTest::keyPress(target, Qt::Key_Return);
    while (!scanDone(grid, row, code) && timer.elapsed() < 2000)
        QApplication::processEvents();
    const double enter = viewbench::msSince(timer);
    if (!scanDone(grid, row, code)) {
        times.failure = QString("the scan of %1 in row %2 left goods \"%3\", the cursor in column %4 of row "
                                "%5, the editor %6")
                            .arg(barcode)
                            .arg(row)
                            .arg(grid.cell(outmemo::iID, row))
                            .arg(grid.col())
                            .arg(grid.row())
                            .arg(grid.editorMode() ? "open" : "closed");
        return false;
    }
    timer.restart();
    QTest::keyRelease(keyTarget(grid), Qt::Key_Return);
    times.release.push_back(viewbench::msSince(timer));
    times.enter.push_back(enter);
    times.lines += grid.row() - row;
    // What the scan left for later (painting) is not the next scan's.
    QApplication::processEvents();
    return true;
}

ScanTimes scanSeries(QSqlDatabase& connection, TOutMemo_F& form, int series) {
    ScanTimes times;
    grid::StringGrid& grid = *form.StringGrid1;
    for (int n = 0; n < scans; ++n) {
        const int g = goodsOf(2 * series, n);
        const QString other = goodsbench::goodsBarcode(goodsOf(2 * series + 1, n));
        const auto bare = [&] {
            const double ms = bareRead(connection, other);
            if (ms < 0)
                times.failure = "the bare statement found no goods for " + other;
            times.bare.push_back(ms);
            return ms >= 0;
        };
        const auto scanned = [&] {
            return scan(grid, goodsbench::goodsBarcode(g), goodsbench::goodsCode(shape, g), times);
        };
        if (!(n % 2 == 0 ? bare() && scanned() : scanned() && bare()))
            break;
    }
    return times;
}

double mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

std::vector<double> slice(const std::vector<double>& values, size_t from, size_t count) {
    return {values.begin() + from, values.begin() + from + count};
}

// The figure's lines; false when a scan failed.
bool report(const char* what, const ScanTimes& times, bool aimed) {
    std::printf("%s\n", what);
    if (!times.failure.isEmpty()) {
        std::printf("  FAILED after %zu scans: %s\n", times.enter.size(), qPrintable(times.failure));
        return false;
    }
    const double scanMedian = viewbench::median(times.enter);
    const double bareMedian = viewbench::median(times.bare);
    std::printf("  bare statement by barcode   median %7.3f ms   mean %7.3f ms\n", bareMedian,
                mean(times.bare));
    std::printf("  scan, Enter to next row     median %7.3f ms   mean %7.3f ms   (%d scans, %d lines)\n",
                scanMedian, mean(times.enter), int(times.enter.size()), times.lines);
    // The aim is set for the default switches; the other figure is reported beside it.
    const QString aim = !aimed                           ? QStringLiteral("no aim")
                        : scanMedian / bareMedian <= 2.0 ? QStringLiteral("aim 2.0, met")
                                                         : QStringLiteral("aim 2.0, MISSED");
    std::printf("  ratio of the medians %5.2f (%s), of the means %5.2f\n", scanMedian / bareMedian,
                qPrintable(aim), mean(times.enter) / mean(times.bare));
    std::printf("  median per scan %.2f ms against 50 ms; slowest %.2f ms; first 100 scans median %.3f ms, "
                "last 100 %.3f ms\n",
                scanMedian, *std::max_element(times.enter.begin(), times.enter.end()),
                viewbench::median(slice(times.enter, 0, 100)),
                viewbench::median(slice(times.enter, times.enter.size() - 100, 100)));
    std::printf("  Enter's release afterwards  median %7.3f ms   mean %7.3f ms\n",
                viewbench::median(times.release), mean(times.release));
    return true;
}

// One line of the grid as the scan left it, for the eye.
void printLine(const TOutMemo_F& form, int row) {
    const QStringList names = outmemo::ColumnNames();
    std::printf("  row %d:", row);
    for (int col = 1; col < form.StringGrid1->colCount(); ++col)
        if (form.StringGrid1->colWidth(col) >= 0 && !form.StringGrid1->cell(col, row).isEmpty())
            std::printf(" %s=%s", qPrintable(names.value(col)), qPrintable(form.StringGrid1->cell(col, row)));
    std::printf("\n");
}

// A figure: the switches, a new bill, the scans; the records they read.
bool figure(QSqlDatabase& connection, const char* what, bool heldLastStores, int series) {
    useSwitches(heldLastStores);
    std::unique_ptr<TOutMemo_F> form = salesBill();
    if (!form)
        return false;
    const viewbench::Reads before = viewbench::reads(connection);
    const ScanTimes times = scanSeries(connection, *form, series);
    const viewbench::Reads after = viewbench::reads(connection);
    const bool ok = report(what, times, !heldLastStores);
    if (!times.enter.empty()) {
        const double both = double(times.enter.size() + times.bare.size());
        std::printf("  records read per scan and bare read together: %.1f indexed, %.1f sequential\n",
                    (after.indexed - before.indexed) / both * 2,
                    (after.sequential - before.sequential) / both * 2);
        grid::StringGrid* grid = form->StringGrid1;
        std::printf(
            "  the grid alone at the end: numbering its %d rows %.3f ms, a blank row inserted after the "
            "current one %.3f ms\n",
            grid->rowCount() - 1, viewbench::bestOfThree([grid] { TMVars::NumberGridRows(grid); }),
            viewbench::bestOfThree([grid] { TMVars::InsertBlankRowAfter(grid, grid->row()); }));
        printLine(*form, 1);
        if (form->StringGrid1->cell(outmemo::iID, 2) == form->StringGrid1->cell(outmemo::iID, 1))
            printLine(*form, 2);
    }
    // The bill is left unsaved.
    form->FAction = '0';
    form->btnOK->setEnabled(false);
    return ok;
}

// A statement a scan could send instead, for the figures beside those above:
// the goods with their stock in the header store and the last price in one
// read.
QString goodsStockAndLastSql(const QString& barcode) {
    const QString unitWhere = TDBVar::UnitColumn("s.") + "=" + db::quote(unit);
    return "select Material_ID,Material_Name,MaterialUnit_Name,Material_Pattern,Color_Name,Create_Addr,"
           "Retail_Price,Cost_Price,Job_Price,Lowest_Amt,Def_Num,(select sum(s.In_Num-s.Out_Num) from "
           "aAuditor "
           "s where s.Material_ID=g.Material_ID and " +
           unitWhere + " and s.StorePos_ID=" + db::quote(headerStore) +
           "),(select first 1 s.Out_UnitPrice from aOutMemo s where s.Material_ID=g.Material_ID and "
           "s.oBillType_ID=1 and " +
           unitWhere + " order by s.PerOut_Date desc, s.Order_ID desc) from V_aMaterial g where g.Bar_No=" +
           db::quote(barcode);
}

// The stores of a line with what each holds, as a scan reads them with the
// held column shown.
QString storesOf(const QString& code) {
    return outmemo::BuildLineStoresStockSql(code, false, outmemo::HeldExcept{});
}

// Each statement a scan may send, on the goods of the scans, timed apart
// through the program's helpers, the median of 200; then the candidates,
// and the bare statement prepared once with the barcode bound.
void statementsApart(QSqlDatabase& connection) {
    std::vector<double> goods, stock, stores, last, held, joined, bound, bareEach;
    QSqlQuery prepared(connection);
    prepared.setForwardOnly(true);
    prepared.prepare(
        "select Material_ID,Material_Name,MaterialUnit_Name,Material_Pattern,Color_Name,"
        "Create_Addr,Retail_Price,Cost_Price,Job_Price,Lowest_Amt from V_aMaterial where Bar_No=?");
    TSysPara.ViewHold = "Y";
    for (int n = 0; n < 200; ++n) {
        const int g = goodsOf(10, n);
        const QString barcode = goodsbench::goodsBarcode(g);
        const QString code = goodsbench::goodsCode(shape, g);
        using viewbench::timedMs;
        goods.push_back(timedMs([&] { TMVars::QueryRow(outmemo::BuildScanGoodsSql(barcode, false)); }));
        stock.push_back(timedMs([&] { TDBVar::GetStockNum(code, headerStore); }));
        stores.push_back(timedMs([&] { viewbench::readAll(storesOf(code)); }));
        last.push_back(timedMs([&] { TDBVar::GetLastSalePrice(QString(), code); }));
        held.push_back(timedMs([&] { TDBVar::GetHeldNum(code, headerStore, QString(), QString()); }));
        joined.push_back(timedMs([&] { TMVars::QueryRow(goodsStockAndLastSql(barcode)); }));
        bareEach.push_back(bareRead(connection, goodsbench::goodsBarcode(goodsOf(13, n))));
        const QString other = goodsbench::goodsBarcode(goodsOf(11, n));
        bound.push_back(timedMs([&] {
            prepared.bindValue(0, other);
            prepared.exec();
            while (prepared.next())
                for (int column = 0; column < 10; ++column)
                    prepared.value(column);
        }));
    }
    // The bare statement again, the 200 in one transaction of the
    // connection: what starting a transaction for each read costs.
    std::vector<double> inOne;
    connection.transaction();
    for (int n = 0; n < 200; ++n)
        inOne.push_back(bareRead(connection, goodsbench::goodsBarcode(goodsOf(12, n))));
    connection.commit();
    QSqlQuery forced(connection);
    forced.exec("select MON$FORCED_WRITES from MON$DATABASE");
    forced.next();
    using viewbench::median;
    std::printf("statements apart, median of 200: goods by barcode %.3f ms, stock in a store %.3f ms, the "
                "stores of a line with the stock and held quantity of each %.3f ms, last price %.3f ms, held "
                "%.3f ms\n",
                median(goods), median(stock), median(stores), median(last), median(held));
    std::printf("  candidates: goods, stock and last price in one read %.3f ms; the bare goods statement "
                "prepared once, the barcode bound %.3f ms\n",
                median(joined), median(bound));
    std::printf("  the bare goods statement, 200 in one transaction %.3f ms (a transaction each %.3f ms); "
                "forced writes %s\n",
                median(inOne), median(bareEach), forced.value(0).toInt() ? "on" : "off");
    const int g = goodsOf(10, 0);
    const QString code = goodsbench::goodsCode(shape, g);
    const QString barcode = goodsbench::goodsBarcode(g);
    std::printf(
        "plans:%s\n",
        viewbench::plans(connection, {outmemo::BuildScanGoodsSql(barcode, false),
                                      TDBVar::BuildStockSql("sum(In_Num-Out_Num)", code, headerStore, {}, {}),
                                      storesOf(code), TDBVar::BuildLastSalePriceSql(QString(), code),
                                      TDBVar::BuildHeldNumSql(code, headerStore, QString(), QString()),
                                      goodsStockAndLastSql(barcode)})
            .constData());
}

} // namespace

int main(int argc, char** argv) {
    viewbench::quietenDriver();
    viewbench::Session session(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    if (!viewbench::filled(salesbench::filledText(), [&] { return salesbench::fill(connection); }))
        return 1;
    viewbench::useConnection(connection, unit);
    TMVars::state().FbScriptReady = true;
    TMVars::state().ServerDateText = "2024-06-01";
    TsOperator.Operator_Name = "店长";
    viewbench::PrintedMessages messages;
    ui::setMessages(&messages);
    bindings().forms.add({"TOutMemo_F"}, [] { return std::make_unique<TOutMemo_F>("TOutMemo_F"); });

    bool ok = figure(connection, "default switches", false, 0);
    ok =
        figure(connection, "held quantities, last prices (P2) and several stores switched on", true, 1) && ok;
    statementsApart(connection);
    ui::setMessages(nullptr);
    TMVars::resetState();
    return ok ? 0 : 1;
}
