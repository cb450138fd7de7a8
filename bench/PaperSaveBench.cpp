// Times the purchase order's and supplier receipt's saves on an embedded
// database of 100,000 orders and 50,000 receipts of 10 lines each and
// 1,000,000 stock lots, from the paper as the form holds it (PaperBill)
// through SavePaper until it returns: the statements built, the unit's
// lock, the blocks, the commit. Against each save, in the same round: the
// very blocks that save sends, sent bare in one transaction without the
// lock. The two sides take turns going first and taking the paper made
// first; the figure is the median of the rounds' ratios.
//  - a 100-line new order, and a 100-line new receipt answering an order;
//  - a 100-line modify of each, with its state and total statements.
// Then the plans of the look-ups the state procedures make.

#include "BillBlocks.h"
#include "PaperFill.h"
#include "ViewBench.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "documents/BillSave.h"
#include "platform/ui/MessagePort.h"
#include "purchasing/PaperEntry/PaperBill.h"

#include <QElapsedTimer>

#include <cstdio>

namespace {

using paperbench::unit;
using purchasing::PaperBill;
using purchasing::PaperKind;

const int rounds = viewbench::roundsOr(16);

// A saved paper loaded as its modify opener loads it, every quantity
// changed.
PaperBill modifiedPaper(PaperKind kind) {
    PaperBill bill = paperbench::savedPaper(kind);
    for (purchasing::PaperLine& line : bill.lines)
        line.In_Num = "12";
    bill.Should_Amt = "10200";
    return bill;
}

// The paper's blocks sent bare in one transaction; -1 when one failed.
double bare(const PaperBill& bill) {
    return billbench::send(billbench::blocksOf(purchasing::BuildPaperSaveRequest(bill), unit), true);
}

double saved(const PaperBill& bill) {
    QElapsedTimer timer;
    timer.start();
    if (!purchasing::SavePaper(bill))
        return -1;
    return viewbench::msSince(timer);
}

// Rounds of the save against the blocks of another paper sent bare, the
// side going first and the paper made first taking turns.
bool inTurns(const char* what, const std::function<PaperBill()>& prepare, double aim) {
    return viewbench::medianOfRounds(what, "save", rounds, aim, [&](int round) {
        const PaperBill first = prepare();
        const PaperBill second = prepare();
        const bool swapPapers = (round / 2) % 2 == 1;
        return viewbench::Round{[mine = swapPapers ? second : first] { return saved(mine); },
                                [theirs = swapPapers ? first : second] { return bare(theirs); }};
    });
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
    if (!viewbench::filled(paperbench::filledText(), [&] { return paperbench::fill(connection); }))
        return 1;
    viewbench::useConnection(connection, unit);
    TsOperator.Operator_Name = "op";
    TMVars::state().ServerDateText = "2024-06-01";

    // A warm-up of each kind, so that neither side pays for the first reads.
    const double firstOrder = saved(paperbench::newPaper(PaperKind::Order));
    const double firstReceipt = saved(paperbench::newPaper(PaperKind::Receipt));
    if (firstOrder < 0 || firstReceipt < 0)
        return 1;
    std::printf("warm-up: a new order %.0f ms, a new receipt %.0f ms\n", firstOrder, firstReceipt);
    bool ok = inTurns(
        "100-line new order", [] { return paperbench::newPaper(PaperKind::Order); }, 1.5);
    ok = ok && inTurns(
                   "100-line new receipt, its order marked",
                   [] { return paperbench::newPaper(PaperKind::Receipt); }, 1.5);
    ok = ok &&
         inTurns(
             "100-line order modify, state and total", [] { return modifiedPaper(PaperKind::Order); }, 1.5);
    ok = ok && inTurns(
                   "100-line receipt modify, state, total, mark",
                   [] { return modifiedPaper(PaperKind::Receipt); }, 1.5);
    std::printf(
        "the plans of the state procedures' look-ups:%s\n",
        viewbench::plans(connection,
                         {"select 1 from aAuditor where ComUnit_ID || '' = '01' and InDent_No = 'H000001'",
                          "select 1 from aAuditor where ComUnit_ID || '' = '01' and Receipt_No = 'R000001'",
                          "select 1 from aIndent where ComUnit_ID || '' = '01' and InDent_No = 'H000001'",
                          "select 1 from aReceipt where ComUnit_ID || '' = '01' and Receipt_No = "
                          "'R000001'"})
            .constData());
    TMVars::resetState();
    return ok ? 0 : 1;
}
