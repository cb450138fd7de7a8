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

#include "PrintBench.h"
#include "PrintBills.h"
#include "ViewBench.h"
#include "core/records/MVarsState.h"
#include "core/text/Money.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "printing/layouts/LayoutFormBase.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"
#include "printing/routines/StylePrints/StylePrintsSql.h"

#include <QElapsedTimer>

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
    printbench::PrintSession session(
        argc, argv,
        printbench::outboundLedger(bills, rowsPerBill, billNo, lines, {}, QStringLiteral("送货")));
    if (!session.ready())
        return 1;
    const bool ok = printbench::compare(
        session.connection(), {QString("销售送货单, %1 lines, %2 prints").arg(lines).arg(printsPerRound),
                               rounds,
                               printsPerRound,
                               printOnce,
                               selectOnce,
                               pagesOfNote,
                               pagesOfNote,
                               {statement()}});
    return ok ? 0 : 1;
}
