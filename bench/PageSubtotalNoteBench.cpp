// Times printing a stock-out bill of 500 lines as the page-subtotal note
// "样式十二(页小计)" at 10 rows a page (50 pages with subtotals on every
// footer), prepared and not previewed, through the print routine over the
// installed layout, on an embedded database of 100,000 bills: the right, the
// form, the grouped statement, the header labels, the paging fields, the
// totals and the prepared pages. Against it, in the same round: the bare
// grouped select of the bill with every value read and one pass summing the
// lines. Rounds of 5 prints, the side going first taking turns; the figure is
// the median of the rounds' ratios. Aim: within three times the bare side.

#include "PrintBills.h"
#include "ViewBench.h"
#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "core/text/Money.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/TextLayout.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/Register.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"
#include "printing/routines/OutPrints/OutPrintsSql.h"
#include "printing/routines/StylePrints/StylePrints.h"
#include "printing/routines/StylePrints/StylePrintsSql.h"

#include <QElapsedTimer>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int bills = 100000;
constexpr int rowsPerBill = 10;
constexpr int lines = 500;
constexpr int printsPerRound = 5;
const QString unit = QStringLiteral("01");
const QString billNo = QStringLiteral("XS000050000");
const int rounds = viewbench::roundsOr(10);

printing::MemoryOptions& options() {
    static printing::MemoryOptions held;
    return held;
}

std::shared_ptr<const rpt::Document> lastPages;

// One print through the routine; the pages' count, or -1.
int printOnce() {
    lastPages.reset();
    printing::PrintCall call{options(), {}, billNo, {}};
    if (!printing::routines().run(QStringLiteral("TDBVar.PrintOutPageSubtotalNote"), call) || !lastPages)
        return -1;
    return lastPages->pageCount();
}

// The bare side: the same grouped statement, every value of every line read
// and the amounts summed once.
int selectOnce() {
    const viewbench::BareRead read = viewbench::readEveryValue(printing::OutStyleListSql({billNo, unit, {}}),
                                                               QStringLiteral("CurOut_Amt"));
    return read.sum.isZero() ? -1 : (read.rows + 9) / 10;
}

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
    if (!viewbench::filled(
            QString("%1 outbound bills of %2 rows and one of %3").arg(bills).arg(rowsPerBill).arg(lines),
            [&] { return printbench::fillOutboundLedger(connection, bills, rowsPerBill, billNo, lines); }))
        return 1;
    viewbench::useConnection(connection, unit);
    bindings().rightCheck = [](const QString&) { return true; };
    printing::layouts::setLayoutFolders(TrSetup.ProgramFolder, QStringLiteral(ZQ_INSTALLED_RESOURCES));
    printing::layoutForms().clear();
    printing::layouts::registerPrintLayouts();
    printing::routines().clear();
    printing::RegisterStylePrints();
    TDBVar::state().DirectPrint = true;
    printing::FillerSteps::setDirectPrinter(
        [](std::shared_ptr<const rpt::Document> pages) { lastPages = std::move(pages); });
    options().setChecked(QStringLiteral("cbMaxPrnRow"), true);
    options().setText(QStringLiteral("eRowCount_Max"), QStringLiteral("10"));
    options().setText(QStringLiteral("eTitleOut"), QStringLiteral("出库单"));
    // Fonts are loaded once before either side is timed.
    rpt::textWidth(rpt::PageFont{QStringLiteral("宋体")}, QStringLiteral("库存"));

    const int pages = printOnce();
    const int selected = selectOnce();
    if (pages != lines / 10 || selected != lines / 10) {
        std::printf("the bill printed %d pages and selected %d, not %d\n", pages, selected, lines / 10);
        return 1;
    }
    std::printf("one print: %d lines on %d pages\n", lines, pages);
    std::printf("%s",
                viewbench::plans(connection, {printing::OutStyleListSql({billNo, unit, {}})}).constData());
    const bool ok = viewbench::medianOfRounds(
        QString("样式十二(页小计), %1 lines, %2 prints").arg(lines).arg(printsPerRound), "print", rounds, 3.0,
        [](int) {
            return viewbench::Round{
                [] { return viewbench::timedRuns(printsPerRound, printOnce, lines / 10); },
                [] { return viewbench::timedRuns(printsPerRound, selectOnce, lines / 10); }};
        });
    return ok ? 0 : 1;
}
