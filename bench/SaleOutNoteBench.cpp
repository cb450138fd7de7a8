// Times printing a stock-out bill of 200 lines as "样式六(销售出库单)" on
// 241 mm paper at 17 rows a page (12 pages), by its print routine over the
// installed layout, printed at once so that the pages are prepared and no
// preview opens, on an embedded database of 100,000 bills with 1,000,000
// outbound rows. Against it, in the same round: the bare grouped select of
// the bill with every value read and one pass summing the lines. Rounds of 5
// prints, the side going first taking turns; the figure is the median of the
// rounds' ratios. Aim: within three times the bare side.

#include "PrintBench.h"
#include "PrintBills.h"
#include "ViewBench.h"
#include "platform/rpt/Document.h"
#include "printing/engine/Dispatch.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/OutNotes/OutNotes.h"
#include "printing/layouts/OutNotes/OutNotesSql.h"
#include "printing/routines/OutPrints/OutPrintSteps.h"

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

// One print by the routine, printed at once; the pages' count, or -1.
int printOnce() {
    printbench::lastPages().reset();
    const printing::DirectPrintScope direct;
    if (!printing::routines().run(QStringLiteral("TZwVar.PrintSaleOutNote"),
                                  {dialog(), {}, billNo, QChar('X')}))
        return -1;
    return printbench::lastPages() ? printbench::lastPages()->pageCount() : -1;
}

// The bare side: the same grouped statement, every value of every line read
// and the amounts summed once.
int selectOnce() {
    const viewbench::BareRead read = viewbench::readEveryValue(statement(), QStringLiteral("CurOut_Amt"));
    return read.sum.isZero() ? -1 : (read.rows + rowsPerPage - 1) / rowsPerPage;
}

} // namespace

int main(int argc, char** argv) {
    printbench::PrintSession session(argc, argv,
                                     printbench::outboundLedger(bills, rowsPerBill, billNo, lines,
                                                                printing::outnotes::RegisterOutNotes,
                                                                QStringLiteral("出库")));
    if (!session.ready())
        return 1;
    const bool ok = printbench::compare(
        session.connection(),
        {QString("样式六(销售出库单), %1 lines, %2 prints").arg(lines).arg(printsPerRound),
         rounds,
         printsPerRound,
         printOnce,
         selectOnce,
         pagesOfNote,
         pagesOfNote,
         {statement()}});
    return ok ? 0 : 1;
}
