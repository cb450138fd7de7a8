// Times printing a stock-out bill of 500 lines as the sales delivery note at
// 6 rows a page (84 pages, the grand totals on the last), prepared and not
// previewed, over the installed layout, on an embedded database of 100,000
// bills. The note's print routine comes later, so a filler here does its
// part: the form, the grouped statement, the header labels from its first
// line, the paging fields, the line built once under the header's rules with
// the totals, and the prepared pages. Against it, in the same round: the bare
// grouped select of the bill with every value read and one pass summing the
// lines. Rounds of 5 prints, the side going first taking turns; the figure is
// the median of the rounds' ratios. Aim: within three times the bare side.

#include "PrintBills.h"
#include "ViewBench.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "core/text/Money.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "platform/rpt/TextLayout.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/LayoutFormBase.h"
#include "printing/layouts/Register.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"
#include "printing/routines/StylePrints/StylePrintsSql.h"

#include <QElapsedTimer>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int bills = 100000;
constexpr int rowsPerBill = 10;
constexpr int lines = 500;
constexpr int rowsPerPage = 6;
constexpr int pagesOfNote = (lines + rowsPerPage - 1) / rowsPerPage;
constexpr int printsPerRound = 5;
const QString unit = QStringLiteral("01");
const QString billNo = QStringLiteral("XS000050000");
const int rounds = viewbench::roundsOr(10);

QString statement() {
    return printing::OutStyleListSql({billNo, unit, {}});
}

// One print as the note's filler will do it; the pages' count, or -1.
int printOnce() {
    std::unique_ptr<printing::LayoutForm> form =
        printing::layoutForms().create(QStringLiteral("TRpt_OutNew_F"));
    if (!form)
        return -1;
    db::Dataset& query = form->query(QStringLiteral("ADOQOut"));
    query.setSql(statement());
    if (!query.open())
        return -1;
    rpt::Report& note = form->report(QStringLiteral("QuickRepXSSHD"));
    namespace fb = printing::layouts;
    query.first();
    fb::setItemText(note, QStringLiteral("lClient_NameOut2"), query.text(QStringLiteral("Client_Name")));
    fb::setItemText(note, QStringLiteral("lPerOut_DateOut2"),
                    QStringLiteral("开单日期：") + query.text(QStringLiteral("PerOut_Date")));
    fb::setItemText(note, QStringLiteral("lOutBase_NoOut2"),
                    QStringLiteral("出库单号：") + query.text(QStringLiteral("OutBase_No")));
    fb::setItemText(note, QStringLiteral("lRptManOut2"), QStringLiteral("制单人：店长"));
    printing::FillerSteps::PageByRows(*form, query.recordCount(), rowsPerPage);
    fb::setItemText(note, QStringLiteral("lOutPageCount"),
                    QStringLiteral("/ 共 %1 页").arg(form->PrnPageCount));
    form->runTotals(QStringLiteral("BuildDeliveryLine"));
    const auto pages = rpt::prepare(note);
    return pages ? pages->pageCount() : -1;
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
    // Fonts are loaded once before either side is timed.
    rpt::textWidth(rpt::PageFont{QStringLiteral("宋体")}, QStringLiteral("送货"));

    const int pages = printOnce();
    const int selected = selectOnce();
    if (pages != pagesOfNote || selected != pagesOfNote) {
        std::printf("the note printed %d pages and selected %d, not %d\n", pages, selected, pagesOfNote);
        return 1;
    }
    std::printf("one print: %d lines on %d pages\n", lines, pages);
    std::printf("%s", viewbench::plans(connection, {statement()}).constData());
    const bool ok = viewbench::medianOfRounds(
        QString("销售送货单, %1 lines, %2 prints").arg(lines).arg(printsPerRound), "print", rounds, 3.0,
        [](int) {
            return viewbench::Round{
                [] { return viewbench::timedRuns(printsPerRound, printOnce, pagesOfNote); },
                [] { return viewbench::timedRuns(printsPerRound, selectOnce, pagesOfNote); }};
        });
    return ok ? 0 : 1;
}
