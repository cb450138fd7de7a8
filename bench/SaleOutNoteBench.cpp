// Times printing a stock-out bill of 200 lines as "样式六(销售出库单)" on
// 241 mm paper at 17 rows a page (12 pages), by its print routine over the
// installed layout, printed at once so that the pages are prepared and no
// preview opens, on an embedded database of 100,000 bills with 1,000,000
// outbound rows. Against it, in the same round: the bare grouped select of
// the bill with every value read and one pass summing the lines. Rounds of 5
// prints, the side going first taking turns; the figure is the median of the
// rounds' ratios. Aim: within three times the bare side.

#include "PrintBills.h"
#include "ViewBench.h"
#include "core/ports/Bindings.h"
#include "core/records/TrSetup.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/TextLayout.h"
#include "printing/engine/Dispatch.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/OutNotes/OutNotes.h"
#include "printing/layouts/OutNotes/OutNotesSql.h"
#include "printing/layouts/Register.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"
#include "printing/routines/OutPrints/OutPrintSteps.h"

#include <cstdio>
#include <memory>

namespace {

constexpr int bills = 100000;
constexpr int rowsPerBill = 10;
constexpr int lines = 200;
constexpr int rowsPerPage = 17;
constexpr int pagesOfNote = (lines + rowsPerPage - 1) / rowsPerPage;
constexpr int printsPerRound = 5;
const QString unit = QStringLiteral("01");
const QString billNo = QStringLiteral("XS000050000");
const int rounds = viewbench::roundsOr(10);

// The dialog of a sales note on 241 mm paper at 17 rows a page.
printing::MemoryOptions& dialog() {
    static printing::MemoryOptions options = [] {
        printing::MemoryOptions o;
        o.setChecked(QStringLiteral("cbPrn279"), true);
        o.setText(QStringLiteral("eRowCount_Max"), QString::number(rowsPerPage));
        o.setText(QStringLiteral("eTitleOut"), QStringLiteral("销售出库单"));
        o.setText(QStringLiteral("eRptMan"), QStringLiteral("店长"));
        o.setText(QStringLiteral("eTail"), QStringLiteral("货物当面点清"));
        return o;
    }();
    return options;
}

QString statement() {
    return printing::SaleOutNoteSql(printing::outprints::BillOf(dialog(), billNo));
}

std::shared_ptr<const rpt::Document> lastPrinted;

// One print by the routine, printed at once; the pages' count, or -1.
int printOnce() {
    lastPrinted.reset();
    const printing::DirectPrintScope direct;
    if (!printing::routines().run(QStringLiteral("TZwVar.PrintSaleOutNote"),
                                  {dialog(), {}, billNo, QChar('X')}))
        return -1;
    return lastPrinted ? lastPrinted->pageCount() : -1;
}

// The bare side: the same grouped statement, every value of every line read
// and the amounts summed once.
int selectOnce() {
    const viewbench::BareRead read = viewbench::readEveryValue(statement(), QStringLiteral("CurOut_Amt"));
    return read.sum.isZero() ? -1 : (read.rows + rowsPerPage - 1) / rowsPerPage;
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
    printing::layouts::setLayoutFolders(TrSetup.ProgramFolder, QStringLiteral(ZQ_INSTALLED_RESOURCES));
    printing::layoutForms().clear();
    printing::layouts::registerPrintLayouts();
    printing::outnotes::RegisterOutNotes();
    bindings().rightCheck = [](const QString&) { return true; };
    printing::FillerSteps::setDirectPrinter(
        [](std::shared_ptr<const rpt::Document> pages) { lastPrinted = std::move(pages); });
    // Fonts are loaded once before either side is timed.
    rpt::textWidth(rpt::PageFont{QStringLiteral("宋体")}, QStringLiteral("出库"));

    const int pages = printOnce();
    const int selected = selectOnce();
    if (pages != pagesOfNote || selected != pagesOfNote) {
        std::printf("the note printed %d pages and selected %d, not %d\n", pages, selected, pagesOfNote);
        return 1;
    }
    std::printf("one print: %d lines on %d pages\n", lines, pages);
    std::printf("%s", viewbench::plans(connection, {statement()}).constData());
    const bool ok = viewbench::medianOfRounds(
        QString("样式六(销售出库单), %1 lines, %2 prints").arg(lines).arg(printsPerRound), "print", rounds,
        3.0, [](int) {
            return viewbench::Round{
                [] { return viewbench::timedRuns(printsPerRound, printOnce, pagesOfNote); },
                [] { return viewbench::timedRuns(printsPerRound, selectOnce, pagesOfNote); }};
        });
    return ok ? 0 : 1;
}
