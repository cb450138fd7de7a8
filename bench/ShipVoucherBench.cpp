// Times printing a stock-out bill of 300 lines as the shipping voucher (300
// voucher blocks of 33 labels and 53 rules, then the summary copy), by its
// print routine over the installed layout, printed at once so that the pages
// are prepared and no preview opens, on an embedded database of 100,000
// bills. Against it, in the same round: the bare grouped select of the bill
// with every value read and one pass summing the lines. Rounds of 5 prints,
// the side going first taking turns; the figure is the median of the rounds'
// ratios. Aim: within three times the bare side. The time of one voucher
// block is reported beside it.

#include "PrintBench.h"
#include "PrintBills.h"
#include "ViewBench.h"
#include "platform/rpt/Document.h"
#include "printing/engine/Dispatch.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/OutLists/OutLists.h"
#include "printing/layouts/OutLists/OutListsSql.h"
#include "printing/routines/OutPrints/OutPrintSteps.h"

#include <QElapsedTimer>

#include <cstdio>
#include <memory>
#include <set>
#include <utility>
#include <variant>

namespace {

constexpr int bills = 100000;
constexpr int rowsPerBill = 10;
constexpr int lines = 300;
// Every line's voucher and the summary copy.
constexpr int blocks = lines + 1;
constexpr int printsPerRound = 5;
const QString billNo = QStringLiteral("XS000050000");
const int rounds = viewbench::roundsOr(10);

printing::MemoryOptions& dialog() {
    static printing::MemoryOptions options = [] {
        printing::MemoryOptions o;
        o.setText(QStringLiteral("eRptMan"), QStringLiteral("店长"));
        return o;
    }();
    return options;
}

QString statement() {
    return printing::OrderedByRow(printing::ShipVoucherSql(printing::outprints::BillOf(dialog(), billNo)));
}

// The detail bands printed: one a voucher block.
int printedBlocks(const rpt::Document& pages) {
    std::set<std::pair<int, int>> bands;
    for (int page = 1; page <= pages.pageCount(); ++page)
        for (const rpt::Entry& entry : pages.page(page).entries) {
            const rpt::EntryTag& tag =
                std::visit([](const auto& e) -> const rpt::EntryTag& { return e.tag; }, entry);
            if (tag.bandKind == QLatin1String("detail"))
                bands.emplace(page, tag.bandOrdinal);
        }
    return int(bands.size());
}

// One print by the routine, printed at once; the blocks printed, or -1.
int printOnce() {
    printbench::lastPages().reset();
    const printing::DirectPrintScope direct;
    if (!printing::routines().run(QStringLiteral("TZwVar.PrintShipVoucher"), {dialog(), {}, billNo, {}}))
        return -1;
    return printbench::lastPages() ? printedBlocks(*printbench::lastPages()) : -1;
}

// The bare side: the same grouped statement, every value of every line read
// and the amounts summed once; a block a line and the summary copy.
int selectOnce() {
    const viewbench::BareRead read = viewbench::readEveryValue(statement(), QStringLiteral("CurOut_Amt"));
    return read.sum.isZero() ? -1 : read.rows + 1;
}

void reportTimePerBlock() {
    QElapsedTimer timer;
    timer.start();
    for (int print = 0; print < printsPerRound; ++print)
        printOnce();
    const double seconds = viewbench::secondsSince(timer);
    std::printf("one voucher block: %.3f ms (%d prints of %d blocks in %.2f s)\n",
                seconds * 1000 / (printsPerRound * blocks), printsPerRound, blocks, seconds);
}

} // namespace

int main(int argc, char** argv) {
    printbench::PrintSession session(argc, argv,
                                     printbench::outboundLedger(bills, rowsPerBill, billNo, lines,
                                                                printing::outlists::RegisterOutLists,
                                                                QStringLiteral("发货凭证")));
    if (!session.ready())
        return 1;
    const bool ok = printbench::compare(
        session.connection(), {QString("发货凭证, %1 lines, %2 prints").arg(lines).arg(printsPerRound),
                               rounds,
                               printsPerRound,
                               printOnce,
                               selectOnce,
                               blocks,
                               blocks,
                               {statement()}});
    if (ok)
        reportTimePerBlock();
    return ok ? 0 : 1;
}
