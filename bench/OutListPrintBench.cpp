// Times printing a stock-out bill of 200 lines in "样式一" on continuous
// paper, prepared and not previewed, on an embedded database of 100,000
// bills with about 1,000,000 outbound rows: the style's grouped statement
// opened, the header labels set from its first line, the page length worked
// out and the pages prepared over a layout of the list's shape built here.
// Against it, in the same round: the bare grouped select of the bill, every
// value read. Rounds of 20 prints, the side going first taking turns; the
// figure is the median of the rounds' ratios. Aim: within three times the
// bare select.

#include "PrintBills.h"
#include "ViewBench.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/PrnInfor.h"
#include "core/sql/SqlExec.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "platform/rpt/Report.h"
#include "platform/rpt/TextLayout.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/OutPrints/OutPrintsSql.h"

#include <QElapsedTimer>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int bills = 100000;
constexpr int rowsPerBill = 10;
constexpr int lines = 200;
constexpr int printsPerRound = 20;
const QString unit = QStringLiteral("01");
const QString billNo = QStringLiteral("XS000050000");
const int rounds = viewbench::roundsOr(10);

rpt::Label label(const QString& name, double left, double top, double width = 200) {
    rpt::Label item;
    item.name = name;
    item.left = left;
    item.top = top;
    item.width = width;
    return item;
}

// The list's shape: a page header with the title and the bill's labels, the
// detail line bound to the query, the totals and the page footer.
rpt::Report listLayout() {
    rpt::Report report;
    report.name = QStringLiteral("QRaOutMemo");
    report.dataSourceName = QStringLiteral("ADOQueryRpt");
    report.page.setCustom(2100, 1400);
    report.page.topMargin = 50;
    report.page.bottomMargin = 50;
    rpt::Band header;
    header.name = QStringLiteral("PageHeaderBand1");
    header.kind = rpt::BandKind::PageHeader;
    header.height = 120;
    header.items = {label("lTitle", 250, 4, 260),  label("lReport_Head", 250, 30),
                    label("lClient_Name", 10, 60), label("lPerOut_Date", 250, 60),
                    label("lOutBase_No", 480, 60), label("lInvoice_No", 10, 80),
                    label("lService_Tel", 250, 80)};
    rpt::Band detail;
    detail.name = QStringLiteral("DetailBand1");
    detail.kind = rpt::BandKind::Detail;
    detail.height = 20;
    const struct {
        const char* field;
        double left;
        double width;
    } cells[] = {{"Material_ID", 4, 70},         {"Material_Name", 78, 170}, {"Material_Pattern", 252, 90},
                 {"MaterialUnit_Name", 346, 40}, {"PerOut_Num", 390, 60},    {"Retail_Price", 454, 80},
                 {"Sell_Amt", 538, 90},          {"Row_Remark", 632, 90}};
    for (const auto& c : cells) {
        rpt::DataText text;
        text.name = QStringLiteral("d") + QLatin1String(c.field);
        text.dataField = QLatin1String(c.field);
        text.left = c.left;
        text.width = c.width;
        text.top = 2;
        detail.items.push_back(text);
    }
    rpt::Band summary;
    summary.name = QStringLiteral("SummaryBand1");
    summary.kind = rpt::BandKind::Summary;
    summary.height = 30;
    rpt::Expr total;
    total.name = QStringLiteral("QRExpr1");
    total.expression = QStringLiteral("sum(Sell_Amt)");
    total.left = 538;
    total.width = 90;
    summary.items = {label("QRLabel20", 10, 6, 60), total};
    rpt::Band footer;
    footer.name = QStringLiteral("PageFooterBand1");
    footer.kind = rpt::BandKind::PageFooter;
    footer.height = 40;
    footer.items = {label("lRptManOut", 10, 6), label("lWWWO1", 480, 6)};
    report.bands = {header, detail, summary, footer};
    return report;
}

printing::OutPrintBill printedBill() {
    return {billNo, unit, {}};
}

int lastPages = 0;
double lastLengthMm = 0;

// One print: the statement opened, the labels from its first line, the page
// for continuous paper, the pages prepared. The pages' line count, or -1.
int printOnce() {
    db::Dataset query;
    query.setConnection(TMVars::state().Connection);
    query.setSql(printing::OrderedByRow(printing::OutListSql(printedBill(), false)));
    if (!query.open())
        return -1;
    rpt::Report report = listLayout();
    query.first();
    report.find<rpt::Label>("lClient_Name").caption = "客户名称：" + query.text("Client_Name");
    report.find<rpt::Label>("lPerOut_Date").caption = "出库日期：" + query.text("PerOut_Date");
    report.find<rpt::Label>("lOutBase_No").caption = "出库单号：" + query.text("OutBase_No");
    report.find<rpt::Label>("lInvoice_No").caption = "票据号：" + query.text("Invoice_No");
    report.find<rpt::Label>("lRptManOut").caption = QStringLiteral("制单人：店长");
    report.find<rpt::Label>("lReport_Head").caption = QStringLiteral("本店");
    report.find<rpt::Label>("lService_Tel").caption = QStringLiteral("服务专线：0571-1");
    report.find<rpt::Label>("lTitle").caption = QStringLiteral("本店出库单");
    printing::FillerSteps::SetReportMark(report, "lWWWO1");
    printing::FillerSteps::SetContinuousLength(report, query.recordCount(), "DetailBand1",
                                               {"PageHeaderBand1", "SummaryBand1", "PageFooterBand1"}, 8);
    query.first();
    report.dataSource = std::make_shared<rpt::DatasetSource>(query);
    const auto pages = rpt::prepare(report);
    if (!pages || pages->pageCount() < 1)
        return -1;
    lastPages = pages->pageCount();
    lastLengthMm = report.page.lengthMm();
    return query.recordCount();
}

// The bare select: the same statement, every value of every line read.
int selectOnce() {
    return viewbench::readEveryValue(printing::OrderedByRow(printing::OutListSql(printedBill(), false))).rows;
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
    TPrnInfor.MaxPageLength = 2311;
    // Fonts are loaded once before either side is timed.
    rpt::textWidth(rpt::PageFont{QStringLiteral("宋体")}, QStringLiteral("库存"));

    const int printed = printOnce();
    const int selected = selectOnce();
    if (printed != lines || selected != lines) {
        std::printf("the bill printed %d lines and selected %d, not %d\n", printed, selected, lines);
        return 1;
    }
    std::printf("one print: %d lines on %d page(s) of %.0f mm\n", printed, lastPages, lastLengthMm);
    std::printf("%s", viewbench::plans(connection,
                                       {printing::OrderedByRow(printing::OutListSql(printedBill(), false))})
                          .constData());
    const bool ok = viewbench::medianOfRounds(
        QString("样式一, %1 lines, %2 prints").arg(lines).arg(printsPerRound), "print", rounds, 3.0, [](int) {
            return viewbench::Round{[] { return viewbench::timedRuns(printsPerRound, printOnce, lines); },
                                    [] { return viewbench::timedRuns(printsPerRound, selectOnce, lines); }};
        });
    return ok ? 0 : 1;
}
