/*
 * Shared set-up for the print benchmarks, plus the comparison of a print against its bare read.
 * PrintSession's Quiet member is declared first, so it is built before the session and routes
 * messages before anything runs. The constructor then fills the ledger, points the records at the
 * connection, and calls usePrinting. usePrinting registers the layouts and routines and makes
 * direct prints land in lastPages. compare runs each side once as a check, then hands both to
 * medianOfRounds.
 */
#include "PrintBench.h"

#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/TrSetup.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/TextLayout.h"
#include "platform/ui/MessagePort.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/Register.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"

#include <cstdio>

namespace printbench {

// A function-local static, so the direct printer and the benchmarks read and write the same
// pointer.
std::shared_ptr<const rpt::Document>& lastPages() {
    static std::shared_ptr<const rpt::Document> pages;
    return pages;
}

namespace {

// Layout folders are set before the layouts are registered. The routine registry is cleared only
// when the ledger supplies routines. The font sample is laid out here, so font loading is never
// timed.
void usePrinting(const PrintLedger& ledger) {
    bindings().rightCheck = [](const QString&) { return true; };
    printing::layouts::setLayoutFolders(TrSetup.ProgramFolder, QStringLiteral(ZQ_INSTALLED_RESOURCES));
    printing::layoutForms().clear();
    printing::layouts::registerPrintLayouts();
    if (ledger.registerRoutines) {
        printing::routines().clear();
        ledger.registerRoutines();
    }
    TDBVar::state().DirectPrint = true;
    printing::FillerSteps::setDirectPrinter(
        [](std::shared_ptr<const rpt::Document> pages) { lastPages() = std::move(pages); });
    rpt::textWidth(rpt::PageFont{QStringLiteral("宋体")}, ledger.fontSample);
}

} // namespace

PrintSession::Quiet::Quiet() {
    viewbench::quietenDriver();
    ui::setMessages(&boxes);
}

PrintSession::PrintSession(int& argc, char** argv, const PrintLedger& ledger)
    : session_(argc, argv, ledger.group) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Each early return leaves ready_ false. The reason has already been printed by the session or
    // by filled.
    if (!session_.ready())
        return;
    QSqlDatabase connection = session_.connection();
    if (!viewbench::filled(ledger.what, [&] { return ledger.fill(connection); }))
        return;
    viewbench::useConnection(connection, ledger.unit);
    usePrinting(ledger);
    ready_ = true;
}

// Both sides run once untimed as a check. If either count differs from its expected count, the
// rounds are not run.
bool compare(const QSqlDatabase& connection, const Comparison& c) {
    const int printed = c.print();
    const int selected = c.select();
    if (printed != c.printCount || selected != c.selectCount) {
        std::printf("one print gave %d and one bare read %d, not %d and %d\n", printed, selected,
                    c.printCount, c.selectCount);
        return false;
    }
    std::printf("one print: %d, one bare read: %d\n", printed, selected);
    std::printf("%s", viewbench::plans(connection, c.statements).constData());
    // The round lambdas hold c by reference. This is valid because medianOfRounds returns before
    // compare does.
    return viewbench::medianOfRounds(c.title, "print", c.rounds, 3.0, [&c](int) {
        return viewbench::Round{
            [&c] { return viewbench::timedRuns(c.printsPerRound, c.print, c.printCount); },
            [&c] { return viewbench::timedRuns(c.printsPerRound, c.select, c.selectCount); }};
    });
}

} // namespace printbench
