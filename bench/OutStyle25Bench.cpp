// Times printing a stock-out bill of 300 lines in outbound style 25 (the
// pieces note) at 10 rows a page (30 pages with their pieces subtotals),
// prepared and not previewed, through the print routine over the installed
// layout, on an embedded database of 100,000 bills; the goods' names, makers
// and pack descriptions are long enough to wrap in their rich-text cells.
// Against it, in the same round: the bare grouped select of the bill with
// every value read and one pass summing the lines. Rounds of 3 prints, the
// side going first taking turns; the figure is the median of the rounds'
// ratios. Aim: within three times the bare side. Afterwards the same prints
// with one-line texts give the wrapping's share of a print.

#include "PrintBench.h"
#include "PrintBills.h"
#include "ViewBench.h"
#include "core/records/MVarsState.h"
#include "platform/rpt/Document.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/OutStyles/OutStyles.h"
#include "printing/layouts/OutStyles/OutStylesSql.h"

#include <QElapsedTimer>

#include <cstdio>
#include <memory>

namespace {

constexpr int bills = 100000;
constexpr int rowsPerBill = 10;
constexpr int lines = 300;
constexpr int pagesOfNote = 30;
constexpr int printsPerRound = 3;
const QString unit = QStringLiteral("01");
const QString billNo = QStringLiteral("XS000050000");
const int rounds = viewbench::roundsOr(7);

QString statement() {
    return printing::OrderedByRow(
        printing::OutStyleLinesSql({billNo, unit, {}}, printing::OutStyleColumns::C));
}

// The goods' texts: wrapping to two lines in their cells, or one short line.
bool setGoodsTexts(QSqlDatabase& connection, bool wrapping) {
    const QString name =
        wrapping ? "'特级明前西湖龙井茶叶礼盒装（二百五十克）' || Material_ID" : "'茶' || Material_ID";
    const QString pattern = wrapping ? "'250g×2罐/盒 铁罐真空包装'" : "'250g'";
    const QString maker = wrapping ? "'浙江省杭州市西湖区龙井村茶叶合作社'" : "'杭州'";
    return viewbench::run(connection, "update aMaterial set Material_Name = " + name +
                                          ", Material_Pattern = " + pattern + ", Create_Addr = " + maker +
                                          ", Pack_Num = 12");
}

printing::MemoryOptions& options() {
    static printing::MemoryOptions held;
    return held;
}

// One print through the routine; the pages' count, or -1.
int printOnce() {
    printbench::lastPages().reset();
    printing::PrintCall call{options(), {}, billNo, {}};
    if (!printing::routines().run(QStringLiteral("TZwVar.PrintOutPiecesNote"), call) ||
        !printbench::lastPages())
        return -1;
    return printbench::lastPages()->pageCount();
}

// The bare side: the same grouped statement, every value of every line read
// and the amounts summed once.
int selectOnce() {
    const viewbench::BareRead read = viewbench::readEveryValue(statement(), QStringLiteral("CurOut_Amt"));
    return read.sum.isZero() ? -1 : (read.rows + 9) / 10;
}

qint64 printsTakeMs(int prints) {
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < prints; ++i)
        printOnce();
    return timer.elapsed();
}

} // namespace

int main(int argc, char** argv) {
    printbench::PrintSession session(
        argc, argv,
        {QString("%1 outbound bills of %2 rows and one of %3").arg(bills).arg(rowsPerBill).arg(lines),
         [](QSqlDatabase& connection) {
             return printbench::fillOutboundLedger(connection, bills, rowsPerBill, billNo, lines) &&
                    setGoodsTexts(connection, true);
         },
         unit, testdb::Group::General, printing::outstyles::RegisterOutStyles, QStringLiteral("件数")});
    if (!session.ready())
        return 1;
    options().setText(QStringLiteral("eRowCount_Max"), QStringLiteral("10"));
    options().setText(QStringLiteral("eTitleOut"), QStringLiteral("出库单"));
    QSqlDatabase connection = session.connection();
    const bool ok = printbench::compare(
        connection, {QString("样式二十五(件数), %1 lines, %2 prints").arg(lines).arg(printsPerRound),
                     rounds,
                     printsPerRound,
                     printOnce,
                     selectOnce,
                     pagesOfNote,
                     pagesOfNote,
                     {statement()}});

    // The wrapping's share: the same prints with texts of one line.
    const qint64 wrapped = printsTakeMs(rounds * printsPerRound);
    if (!setGoodsTexts(connection, false))
        return 1;
    const qint64 plain = printsTakeMs(rounds * printsPerRound);
    std::printf("rich-text wrapping: %lld ms of %lld ms over %d prints (%.0f %%)\n",
                static_cast<long long>(wrapped - plain), static_cast<long long>(wrapped),
                rounds * printsPerRound,
                wrapped > 0 ? 100.0 * double(wrapped - plain) / double(wrapped) : 0.0);
    return ok ? 0 : 1;
}
