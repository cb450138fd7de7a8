// Times printing the delivery list ("样式一") of a 30-line bill with its
// layout read and parsed from the installed layout file for every print, as
// the program does, on an embedded database of 100,000 bills: the file loaded,
// the form given its handlers, the bill's statement opened, the head labels
// set from its first line and the pages prepared; no preview. Against it, in
// the same round: the very same print from a layout read once and kept in
// memory. Rounds of 100 prints, 10 rounds (1,000 prints a side), the side going
// first taking turns; the figure is the median of the rounds' ratios. Aim:
// reading the file adds under 20 %.

#include "PrintBills.h"
#include "ViewBench.h"
#include "core/records/TrSetup.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "platform/rpt/Report.h"
#include "platform/rpt/TextLayout.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/QROut/QROut.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/OutPrints/OutPrintsSql.h"

#include <QElapsedTimer>

#include <cstdio>
#include <functional>
#include <optional>
#include <variant>

namespace {

constexpr int bills = 100000;
constexpr int rowsPerBill = 3;
constexpr int lines = 30;
constexpr int printsPerRound = 100;
const QString unit = QStringLiteral("01");
const QString billNo = QStringLiteral("XS000050000");
const QString formClass = QStringLiteral("TQROut_F");
const QString layoutName = QStringLiteral("QRaOutMemo");
const int rounds = viewbench::roundsOr(10);

std::optional<rpt::Report> fromFile(const QString& name) {
    auto read = printing::layouts::loadLayout(formClass, name);
    if (auto* report = std::get_if<rpt::Report>(&read))
        return std::move(*report);
    return std::nullopt;
}

// The layout read once, before either side is timed.
std::optional<rpt::Report> kept;

std::optional<rpt::Report> fromMemory(const QString&) {
    return kept;
}

int lastPages = 0;

// One print as the delivery-list routine makes it: the form, the bill's
// statement, the head labels, the page length and the prepared pages. The
// pages' line count, or -1.
int printOnce(const printing::layouts::LayoutLoader& loader) {
    namespace steps = printing::FillerSteps;
    TQROut_F form(loader);
    db::Dataset& query = form.query(QStringLiteral("ADOQueryRpt"));
    query.setSql(printing::OrderedByRow(printing::OutListSql({billNo, unit, {}}, false)));
    if (!query.open())
        return -1;
    query.first();
    rpt::Report& report = form.report(layoutName);
    steps::SetCaption(report, "lClient_Name", "客户名称：" + steps::HeaderText(query, "Client_Name"));
    steps::SetCaption(report, "lPerOut_Date", "出库日期：" + steps::HeaderText(query, "PerOut_Date"));
    steps::SetCaption(report, "lOutBase_No", "出库单号：" + steps::HeaderText(query, "OutBase_No"));
    steps::SetCaption(report, "lInvoice_No", "票据号：" + steps::HeaderText(query, "Invoice_No"));
    steps::SetCaption(report, "lRptManOut", QStringLiteral("制单人：店长"));
    steps::SetCaption(report, "lReport_Head", QStringLiteral("本店"));
    steps::SetCaption(report, "lService_Tel", QStringLiteral("服务专线：0571-1"));
    steps::SetCaption(report, "lTitle", QStringLiteral("本店出库单"));
    steps::SetReportMark(report, "lWWWO1");
    steps::SetPageLength(report, 5 * 14 + 55);
    query.first();
    const auto pages = rpt::prepare(report);
    if (!pages || pages->pageCount() < 1)
        return -1;
    lastPages = pages->pageCount();
    return query.recordCount();
}

double totalMs[2] = {0, 0};

double timedPrints(int side, const printing::layouts::LayoutLoader& loader) {
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < printsPerRound; ++i)
        if (printOnce(loader) != lines)
            return -1;
    const double ms = viewbench::msSince(timer);
    totalMs[side] += ms;
    return ms;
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
    // The installed layouts of this source tree; the workstation folder is
    // the session's own, without copies.
    printing::layouts::setLayoutFolders(TrSetup.ProgramFolder, QStringLiteral(ZQ_INSTALLED_RESOURCES));
    kept = fromFile(layoutName);
    if (!kept) {
        std::printf("the layout %s/%s cannot be read from %s\n", qPrintable(formClass),
                    qPrintable(layoutName), ZQ_INSTALLED_RESOURCES);
        return 1;
    }
    // Fonts are loaded once before either side is timed.
    rpt::textWidth(rpt::PageFont{QStringLiteral("宋体")}, QStringLiteral("库存"));

    const int fromFileLines = printOnce(fromFile);
    const int fromMemoryLines = printOnce(fromMemory);
    if (fromFileLines != lines || fromMemoryLines != lines) {
        std::printf("the bill printed %d lines from the file and %d from memory, not %d\n", fromFileLines,
                    fromMemoryLines, lines);
        return 1;
    }
    std::printf("one print: %d lines on %d page(s)\n", lines, lastPages);
    // What reading the file costs by itself, to set beside the difference
    // of the two sides.
    QElapsedTimer loads;
    loads.start();
    for (int i = 0; i < printsPerRound; ++i)
        if (!fromFile(layoutName))
            return 1;
    std::printf("reading and parsing the file alone: %.3f ms\n", viewbench::msSince(loads) / printsPerRound);
    const bool ok = viewbench::medianOfRounds(
        QString("送货清单, %1 lines, %2 prints a round").arg(lines).arg(printsPerRound), "file", rounds, 1.2,
        [](int) {
            return viewbench::Round{[] { return timedPrints(0, fromFile); },
                                    [] { return timedPrints(1, fromMemory); }};
        });
    const int prints = rounds * printsPerRound;
    std::printf("per print: %.3f ms with the file read, %.3f ms from memory (%d prints each)\n",
                totalMs[0] / prints, totalMs[1] / prints, prints);
    return ok ? 0 : 1;
}
