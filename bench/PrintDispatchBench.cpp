// Times printing outbound bills at once (mode 'P') through the print entry on
// an embedded database of 100,000 outbound bills: each print creates the
// print dialog, prepares it for the bill, checks the input, saves the
// options and calls the style's routine, here one that only counts its
// calls. Against it, in the same round: the same bills' type look-ups and
// routine calls without a dialog. 1,000 prints in rounds of 100, the side
// going first taking turns; the figure is the median of the rounds' ratios,
// the time per print is printed beside. Aim: within twice the bare work.

#include "PrintBills.h"
#include "ViewBench.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/TrSetup.h"
#include "core/services/PrintServices.h"
#include "core/sql/SqlExec.h"
#include "platform/db/SqlText.h"
#include "printing/engine/BeginPrint/BeginPrint.h"
#include "printing/engine/PrintEntries.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <memory>

namespace {

constexpr int bills = 100000;
constexpr int printsPerRound = 100;
const QString unit = QStringLiteral("01");
const QString style = QStringLiteral("样式十五(销售单)");
const QString routine = QStringLiteral("TDBVar.PrintOutSalesList");
const int rounds = viewbench::roundsOr(10);

// Bills spread over the table, a different one for every print of a run.
QString billOf(int print) {
    return QString("XS%1").arg((print * 997) % bills, 9, 10, QChar('0'));
}

int calls = 0;

double printed(int round) {
    const int before = calls;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < printsPerRound; ++i)
        printing::PrintDocument({QStringLiteral("出库单"),
                                 " select * from V_aOutMemo where 1=1 ",
                                 billOf(round * printsPerRound + i),
                                 {},
                                 'P'});
    const double ms = viewbench::msSince(timer);
    return calls - before == printsPerRound && !printing::currentDialog() ? ms : -1;
}

// The bill type look-ups and routine calls without a dialog.
double bare(int round) {
    const int before = calls;
    printing::MemoryOptions options;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < printsPerRound; ++i) {
        const QString bill = billOf(round * printsPerRound + i);
        TMVars::QueryScalarText("select oBillType_Name from V_aOutMemo where OutBase_No=" + db::quote(bill));
        printing::routines().run(routine, {options, {}, bill, {}});
    }
    const double ms = viewbench::msSince(timer);
    return calls - before == printsPerRound ? ms : -1;
}

// Where a print's time goes: creating the dialog, preparing it for the
// bill, and the print button (check, options saved, routine), each over the
// prints of one round; beside, the options' save alone, which the print
// button runs once more.
void printBreakdown() {
    const int before = calls;
    double create = 0;
    double setup = 0;
    double print = 0;
    double save = 0;
    for (int i = 0; i < printsPerRound; ++i) {
        QElapsedTimer timer;
        timer.start();
        auto dialog = std::make_unique<TBeginPrint_F>();
        create += viewbench::msSince(timer);
        const printing::CurrentDialogScope current(*dialog);
        timer.restart();
        dialog->Setup(QStringLiteral("出库单"), " select * from V_aOutMemo where 1=1 ", billOf(i), {});
        setup += viewbench::msSince(timer);
        timer.restart();
        dialog->SaveOptions();
        save += viewbench::msSince(timer);
        timer.restart();
        dialog->btnPrintClick();
        print += viewbench::msSince(timer);
    }
    std::printf(
        "per print: dialog created %.3f ms, prepared %.3f ms, printed %.3f ms; the options' save alone "
        "%.3f ms%s\n",
        create / printsPerRound, setup / printsPerRound, print / printsPerRound, save / printsPerRound,
        calls - before == printsPerRound ? "" : " (the routine was not reached)");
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
    if (!viewbench::filled(QString("%1 outbound bills").arg(bills),
                           [&] { return printbench::fillOutboundBills(connection, bills); }))
        return 1;
    viewbench::useConnection(connection, unit);
    TDBVar::state().CurComUnit_Name = "本店";
    TsOperator.P1 = TsOperator.P2 = true;
    if (!printbench::writeWorkstationFile("StyleOut.emd", style + "\n") ||
        !printbench::writeWorkstationFile("MaxPrnRow.emd", "Y\n")) {
        std::printf("writing the workstation files failed\n");
        return 1;
    }
    printing::routines().add(routine, [](const printing::PrintCall&) { ++calls; });

    const double warm = printed(0);
    const double warmBare = bare(0);
    if (warm < 0 || warmBare < 0) {
        std::printf("the warm-up did not reach the routine (%d calls)\n", calls);
        return 1;
    }
    std::printf("warm-up: %d prints %.2f ms, bare %.2f ms\n", printsPerRound, warm, warmBare);
    std::vector<double> perPrint;
    const bool ok = viewbench::medianOfRounds(
        QString("%1 prints in mode 'P'").arg(printsPerRound), "print", rounds, 2.0, [&](int round) {
            return viewbench::Round{[&perPrint, round] {
                                        const double ms = printed(round + 1);
                                        perPrint.push_back(ms / printsPerRound);
                                        return ms;
                                    },
                                    [round] { return bare(round + 1); }};
        });
    std::printf("per print: median %.3f ms (%d prints)\n", viewbench::median(perPrint),
                rounds * printsPerRound);
    printBreakdown();
    printing::routines().clear();
    TMVars::resetState();
    return ok ? 0 : 1;
}
