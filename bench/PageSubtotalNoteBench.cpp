// Times printing a stock-out bill of 500 lines as the page-subtotal note
// "样式十二(页小计)" at 10 rows a page (50 pages with subtotals on every
// footer), prepared and not previewed, through the print routine over the
// installed layout, on an embedded database of 100,000 bills: the right, the
// form, the grouped statement, the header labels, the paging fields, the
// totals and the prepared pages. Against it, in the same round: the bare
// grouped select of the bill with every value read and one pass summing the
// lines. Rounds of 5 prints, the side going first taking turns; the figure is
// the median of the rounds' ratios. Aim: within three times the bare side.

#include "PrintBench.h"
#include "PrintBills.h"
#include "ViewBench.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/text/Money.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/routines/OutPrints/OutPrintsSql.h"
#include "printing/routines/StylePrints/StylePrints.h"
#include "printing/routines/StylePrints/StylePrintsSql.h"

#include <QElapsedTimer>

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

// One print through the routine; the pages' count, or -1.
int printOnce() {
    printbench::lastPages().reset();
    printing::PrintCall call{options(), {}, billNo, {}};
    if (!printing::routines().run(QStringLiteral("TDBVar.PrintOutPageSubtotalNote"), call) ||
        !printbench::lastPages())
        return -1;
    return printbench::lastPages()->pageCount();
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
    printbench::PrintSession session(argc, argv,
                                     printbench::outboundLedger(bills, rowsPerBill, billNo, lines,
                                                                printing::RegisterStylePrints,
                                                                QStringLiteral("库存")));
    if (!session.ready())
        return 1;
    options().setChecked(QStringLiteral("cbMaxPrnRow"), true);
    options().setText(QStringLiteral("eRowCount_Max"), QStringLiteral("10"));
    options().setText(QStringLiteral("eTitleOut"), QStringLiteral("出库单"));
    const bool ok =
        printbench::compare(session.connection(),
                            {QString("样式十二(页小计), %1 lines, %2 prints").arg(lines).arg(printsPerRound),
                             rounds,
                             printsPerRound,
                             printOnce,
                             selectOnce,
                             lines / 10,
                             lines / 10,
                             {printing::OutStyleListSql({billNo, unit, {}})}});
    return ok ? 0 : 1;
}
