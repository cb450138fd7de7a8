// Times the stock quantity table of a whole unit: 50,000 stock lines (about
// 2,950 pages of 17), on an embedded database of 300,000 goods and 1,000,000
// stock-ledger rows: the stock statement opened on the layout form's query,
// the paging fields set, the total walked, and the pages prepared over the
// installed layout with its row provider. Against it, in the same round: the
// bare stock statement, every value of every line read into memory. The
// figure is the median of the rounds' ratios, with the time per line beside.
// Aim: within three times the bare statement.

#include "ViewBench.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "platform/rpt/Report.h"
#include "platform/rpt/TextLayout.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/RptStat5/RptStat5.h"
#include "printing/routines/FillerSteps.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int goods = 300000;
constexpr int ledgerRows = 1000000;
constexpr int stockLines = 50000; // goods with stock: 20 ledger rows each
const QString unit = QStringLiteral("01");
const int rounds = viewbench::roundsOr(3);

// The stock of the unit by store and goods, as the report centre asks for it.
const QString stockSql = QStringLiteral(
    "select r.ComUnit_ID, r.StorePos_ID, s.StorePos_Name, r.Material_ID, m.SelfDef_No, m.Material_Name, "
    "m.Material_BigType, b.MaterialBigType_Name, u.MaterialUnit_Name, m.Material_Pattern, m.Create_Addr, "
    "r.Remain_Num from (select ComUnit_ID, StorePos_ID, Material_ID, sum(In_Num - Out_Num) as Remain_Num "
    "from aAuditor where ComUnit_ID = '01' group by ComUnit_ID, StorePos_ID, Material_ID) r "
    "join aMaterial m on m.Material_ID = r.Material_ID "
    "left join aStorePos s on s.ComUnit_ID = r.ComUnit_ID and s.StorePos_ID = r.StorePos_ID "
    "left join cMaterialBigType b on b.MaterialBigType_ID = m.Material_BigType "
    "left join cMaterialUnit u on u.MaterialUnit_ID = m.Material_Unit "
    "order by r.StorePos_ID, r.Material_ID");

bool fill(QSqlDatabase& connection) {
    return viewbench::fillUnitsStoresAndGoods(connection, goods) &&
           viewbench::fillStockEntries(connection, ledgerRows, stockLines, 1);
}

int lastPages = 0;

// One print: the layout form made, the statement opened on its query, the
// labels and paging fields set as the filler sets them, the total walked
// and the pages prepared. The lines, or -1.
int printOnce() {
    TRptStat5_F form([](const QString& name) {
        return printing::layouts::loadLayoutOrSay(QStringLiteral("TRptStat5_F"), name);
    });
    db::Dataset& query = form.query(QStringLiteral("QSaveMemoNum"));
    if (!printing::FillerSteps::OpenQuery(query, stockSql))
        return -1;
    const int rows = query.recordCount();
    rpt::Report& report = form.report(QStringLiteral("QuickRepSaveMemoNum"));
    printing::layouts::setItemText(report, QStringLiteral("lComName2"), QStringLiteral("单位名称：总店"));
    printing::layouts::setItemText(report, QStringLiteral("lStorePos_Name"), QStringLiteral("所有仓库"));
    printing::layouts::setItemText(report, QStringLiteral("lRptMan2"), QStringLiteral("制表人：店长"));
    form.PrnPageRows = 17;
    form.PrnPageCount = std::max(1, (rows + 16) / 17);
    form.PrnBlankRows = rows % 17 == 0 ? 0 : 17 - rows % 17;
    form.runTotals(QStringLiteral("CacuSaveMemoNumTotals"));
    printing::layouts::setItemText(report, QStringLiteral("lTolPage1"),
                                   QString(" / 共 %1 页").arg(form.PrnPageCount));
    const auto pages = rpt::prepare(report);
    if (!pages || pages->pageCount() < 1)
        return -1;
    lastPages = pages->pageCount();
    return rows;
}

// The bare statement, every value of every line read.
int selectOnce() {
    return viewbench::readEveryValue(stockSql).rows;
}

double timed(int (*once)()) {
    QElapsedTimer timer;
    timer.start();
    if (once() != stockLines)
        return -1;
    return viewbench::msSince(timer);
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
    if (!viewbench::filled(QString("%1 goods, %2 stock-ledger rows over %3 of them")
                               .arg(goods)
                               .arg(ledgerRows)
                               .arg(stockLines),
                           [&] { return fill(connection); }))
        return 1;
    viewbench::useConnection(connection, unit);
    // The installed layouts of this source tree; the workstation folder is
    // the session's own, without copies.
    printing::layouts::setLayoutFolders(TrSetup.ProgramFolder, QStringLiteral(ZQ_INSTALLED_RESOURCES));
    // Fonts are loaded once before either side is timed.
    rpt::textWidth(rpt::PageFont{QStringLiteral("宋体")}, QStringLiteral("库存"));

    QElapsedTimer first;
    first.start();
    const int printed = printOnce();
    const double firstMs = viewbench::msSince(first);
    const int selected = selectOnce();
    if (printed != stockLines || selected != stockLines) {
        std::printf("the table printed %d lines and selected %d, not %d\n", printed, selected, stockLines);
        return 1;
    }
    std::printf("one print: %d lines on %d pages in %.0f ms, %.1f µs a line\n", printed, lastPages, firstMs,
                firstMs * 1000 / printed);
    std::printf("%s", viewbench::plans(connection, {stockSql}).constData());
    const bool ok = viewbench::medianOfRounds(
        QString("库存数量表, %1 lines").arg(stockLines), "print", rounds, 3.0, [](int) {
            return viewbench::Round{[] { return timed(printOnce); }, [] { return timed(selectOnce); }};
        });
    return ok ? 0 : 1;
}
