/*
 * Fills and prints three stock-out bill layouts from the bill's grouped lines and the print
 * dialog. Each routine builds its style's statement, ordered by row, and opens it through
 * outprints::OpenBillLines; it stops when that returns null. It then sets captions from the first
 * line's fields and the dialog's texts, places the logo and report mark, and sizes the page for
 * the print mode. Finally it puts the query back on its first line and closes the form. The two
 * helpers in outlistprints run their own lookups against the current company unit. The ruled list
 * also sets the form's paging fields before running its totals, which read them.
 */
#include "printing/routines/OutPrints/OutListPrints.h"

#include "core/ports/Progress.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/text/NumberText.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Report.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"
#include "printing/routines/OutPrints/OutPrintSteps.h"
#include "printing/routines/OutPrints/OutPrintsSql.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace printing {

namespace outlistprints {

namespace steps = FillerSteps;

// Head caption over the code column; the origin and ruled lists write it only when the
// PrnSelfDefNo parameter is on.
const QString selfDefHead = QStringLiteral("编  号");

// The client's phone, unless the dialog leaves it off; then it is not read.
void setClientPhone(rpt::Report& report, const QString& label, const PrintOptions& options,
                    const db::Dataset& lines) {
    // With the tick set, the label is moved off the page and the phone lookup is skipped entirely.
    if (options.checked(QStringLiteral("cbNotPrnTel"))) {
        steps::MoveOffPage(report, label);
        return;
    }
    // The lookup keys on the current company unit and on Client_ID2 from the bill's first line;
    // whatever text comes back follows the label's prefix.
    const QString tel = TMVars::QueryScalarText(OutClientTelSql(
        TDBVar::state().CurComUnit_ID, steps::HeaderText(lines, QStringLiteral("Client_ID2"))));
    steps::SetCaption(report, label, QStringLiteral("客户电话：") + tel);
}

// The company unit's address and phone; the dialog's service phone, when
// given, stands for the unit's.
void setCompanyLines(rpt::Report& report, const PrintOptions& options) {
    // OutComUnitSql selects Tel and then Post_Addr, so index 0 is the phone and index 1 the
    // address. QStringList::value yields an empty string for a missing index, so with no row both
    // captions keep only their prefix.
    const QStringList unit = TMVars::QueryRow(OutComUnitSql(TDBVar::state().CurComUnit_ID));
    const QString unitTel = unit.value(0);
    const QString serviceTel = options.text(QStringLiteral("eService_Tel"));
    steps::SetCaption(report, QStringLiteral("lAddrOut2"), QStringLiteral("地址：") + unit.value(1));
    steps::SetCaption(report, QStringLiteral("lTelOut2"),
                      QStringLiteral("电话：") + (serviceTel.trimmed().isEmpty() ? unitTel : serviceTel));
}

} // namespace outlistprints

using namespace outlistprints;

void PrintOutList(const PrintCall& call) {
    PrintOptions& options = call.options;
    // Read once and passed both to the statement and to the layout rebind below, so the selected
    // columns and the bound fields agree.
    const bool agioPrice = options.checked(QStringLiteral("cbPrn_AgioPrice"));
    // When OpenBillLines returns null it has already told the user why, so the routine returns
    // with nothing filled.
    std::unique_ptr<LayoutForm> form = outprints::OpenBillLines(
        QStringLiteral("TQROut_F"), QStringLiteral("ADOQueryRpt"),
        OrderedByRow(OutListSql(outprints::BillOf(call.options, call.billNo), agioPrice)));
    if (!form)
        return;
    const QString reportName = QStringLiteral("QRaOutMemo");
    rpt::Report& report = form->report(reportName);
    const db::Dataset& lines = form->query(QStringLiteral("ADOQueryRpt"));

    steps::SetCaption(report, QStringLiteral("lClient_Name"),
                      QStringLiteral("客户名称：") + steps::HeaderText(lines, QStringLiteral("Client_Name")));
    steps::SetCaption(report, QStringLiteral("lPerOut_Date"),
                      QStringLiteral("出库日期：") + steps::HeaderText(lines, QStringLiteral("PerOut_Date")));
    steps::SetCaption(report, QStringLiteral("lOutBase_No"),
                      QStringLiteral("出库单号：") + steps::HeaderText(lines, QStringLiteral("OutBase_No")));
    steps::SetCaption(report, QStringLiteral("lInvoice_No"),
                      QStringLiteral("票据号：") + steps::HeaderText(lines, QStringLiteral("Invoice_No")));
    steps::SetCaption(report, QStringLiteral("lRptManOut"),
                      QStringLiteral("制单人：") + options.text("eRptMan"));
    steps::SetCaption(report, QStringLiteral("lReport_Head"), options.text(QStringLiteral("eReport_Head")));
    steps::SetCaption(report, QStringLiteral("lService_Tel"),
                      QStringLiteral("服务专线：") + options.text("eService_Tel"));
    steps::SetCaption(report, QStringLiteral("lTitle"), options.text(QStringLiteral("eTitleOut")));
    // The statement lists the price after discount instead of the retail
    // price; the columns and the total follow it.
    if (agioPrice) {
        steps::SetCaption(report, QStringLiteral("QRLabel10"), QStringLiteral("单价(元)"));
        steps::SetCaption(report, QStringLiteral("QRLabel12"), QStringLiteral("金额(元)"));
        // Out_UnitPrice and CurOut_Amt are selected by OutListSql only when agioPrice is set.
        // These rebinds must stay paired with that choice, or the cells would name columns the
        // query lacks.
        report.find<rpt::DataText>(QStringLiteral("QRDBText4")).dataField = QStringLiteral("Out_UnitPrice");
        report.find<rpt::DataText>(QStringLiteral("QRDBText6")).dataField = QStringLiteral("CurOut_Amt");
        // The summary total sums the same amount column that the detail cell shows.
        report.find<rpt::Expr>(QStringLiteral("QRExpr1")).expression = QStringLiteral("sum(CurOut_Amt)");
    }

    steps::PlaceLogo(options, report, QStringLiteral("PageHeaderBand1"), QStringLiteral("PageFooterBand1"));
    steps::SetReportMark(report, QStringLiteral("lWWWO1"));

    // OpenBillLines fetched every row, so this counts all grouped lines.
    const int n = lines.recordCount();
    // Continuous paper wins over less paper when both are ticked. Less paper gives 5 per line plus
    // 55, so 4 lines give 75. Otherwise the length follows the dialog's rows per page, so 8 rows
    // give 95.
    if (options.checked(QStringLiteral("cbLinkPage")))
        steps::SetContinuousLength(report, n, QStringLiteral("DetailBand1"),
                                   {QStringLiteral("PageHeaderBand1"), QStringLiteral("SummaryBand1"),
                                    QStringLiteral("PageFooterBand1")},
                                   8);
    else if (options.checked(QStringLiteral("cbLessPaper")))
        steps::SetPageLength(report, 5 * n + 55);
    else
        steps::SetPageLength(report, 5 * steps::RowsPerPage(options) + 55);
    // The cursor goes back to the first line before closing, so the report starts at the first
    // row.
    form->query(QStringLiteral("ADOQueryRpt")).first();

    steps::ClosePreparedByPF4(*form, reportName, QStringLiteral("lTitle"), options);
}

// The statement selects only the price after discount and its amount, so no tick switches prices
// here, unlike PrintOutList.
void PrintOutOriginList(const PrintCall& call) {
    PrintOptions& options = call.options;
    std::unique_ptr<LayoutForm> form = outprints::OpenBillLines(
        QStringLiteral("TQROut_F"), QStringLiteral("ADOQOut2"),
        OrderedByRow(OutOriginListSql(outprints::BillOf(call.options, call.billNo))));
    if (!form)
        return;
    const QString reportName = QStringLiteral("QuickRepOut2");
    rpt::Report& report = form->report(reportName);
    const db::Dataset& lines = form->query(QStringLiteral("ADOQOut2"));

    steps::SetCaption(report, QStringLiteral("lClient_NameOut2"),
                      QStringLiteral("客户名称：") + steps::HeaderText(lines, QStringLiteral("Client_Name")));
    steps::SetCaption(report, QStringLiteral("lPerOut_DateOut2"),
                      QStringLiteral("出库日期：") + steps::HeaderText(lines, QStringLiteral("PerOut_Date")));
    steps::SetCaption(report, QStringLiteral("lOutBase_NoOut2"),
                      QStringLiteral("出库单号：") + steps::HeaderText(lines, QStringLiteral("OutBase_No")));
    // Only car repair prints the car and its repair order.
    const bool carRepair = TSysPara.ProductKind == QLatin1Char('4');
    // Outside car repair, the three captions are set to empty text rather than left with their
    // design captions.
    steps::SetCaption(report, QStringLiteral("lCar_Type1"),
                      carRepair ? "车型：" + steps::HeaderText(lines, QStringLiteral("Car_Type"))
                                : QString());
    steps::SetCaption(report, QStringLiteral("lCar_No1"),
                      carRepair ? "车牌号：" + steps::HeaderText(lines, QStringLiteral("Car_No"))
                                : QString());
    steps::SetCaption(report, QStringLiteral("lFix_No1"),
                      carRepair ? "委托单号：" + steps::HeaderText(lines, QStringLiteral("Fix_No"))
                                : QString());
    // With the parameter on, both the column head and the code cell switch to SelfDef_No, a column
    // OutOriginListSql always selects.
    if (isOn(TSysPara.PrnSelfDefNo)) {
        steps::SetCaption(report, QStringLiteral("lIDOut2"), selfDefHead);
        report.find<rpt::DataText>(QStringLiteral("QRDBText26")).dataField = QStringLiteral("SelfDef_No");
    }
    setClientPhone(report, QStringLiteral("lTel_2Addr"), options, lines);
    setCompanyLines(report, options);
    steps::SetCaption(report, QStringLiteral("lRptManOut2"),
                      QStringLiteral("制单人：") + options.text("eRptMan"));
    steps::SetCaption(report, QStringLiteral("lTitleOut2"), options.text(QStringLiteral("eTitleOut")));
    // The origin list takes the three-line tail sizing; the ruled list below takes the two-line
    // one.
    outprints::SetThreeLineTail(report, QStringLiteral("lTail2"), options.text(QStringLiteral("eTail")));

    steps::PlaceLogo(options, report, QStringLiteral("QRBand11"), QStringLiteral("QRBand15"));
    steps::SetReportMark(report, QStringLiteral("lWWWO2"));

    const int n = lines.recordCount();
    // The margin depends on the line count in both fixed modes. With less paper, 5 lines give 25 +
    // 65 = 90 and 6 lines give 30 + 70 = 100. At 8 rows per page, a 3-line bill gets 105 and a
    // 10-line bill 110.
    const int margin = n < 6 ? 65 : 70;
    if (options.checked(QStringLiteral("cbLinkPage")))
        steps::SetContinuousLength(
            report, n, QStringLiteral("QRBand13"),
            {QStringLiteral("QRBand11"), QStringLiteral("QRBand14"), QStringLiteral("QRBand15")}, 8);
    else if (options.checked(QStringLiteral("cbLessPaper")))
        steps::SetPageLength(report, 5 * n + margin);
    else
        steps::SetPageLength(report, 5 * steps::RowsPerPage(options) + margin);
    // Rewound for the same reason as in PrintOutList.
    form->query(QStringLiteral("ADOQOut2")).first();

    steps::ClosePreparedByPF4(*form, reportName, QStringLiteral("lTitleOut2"), options);
}

// Unlike the other two routines, this one sets the form's PrnPageCount, PrnPageRows and
// PrnBlankRows before running its totals routine, and it closes through ClosePlain.
void PrintOutRuledList(const PrintCall& call) {
    PrintOptions& options = call.options;
    std::unique_ptr<LayoutForm> form =
        outprints::OpenBillLines(QStringLiteral("TQROut3_F"), QStringLiteral("ADOQOutLine"),
                                 OrderedByRow(OutRuledListSql(outprints::BillOf(call.options, call.billNo))));
    if (!form)
        return;
    const QString reportName = QStringLiteral("QuickRepOutLine");
    rpt::Report& report = form->report(reportName);
    // Not const, because the cursor is moved back to the first line after the totals run.
    db::Dataset& lines = form->query(QStringLiteral("ADOQOutLine"));

    steps::SetCaption(report, QStringLiteral("lClient_NameOut3"),
                      QStringLiteral("客户名称：") + steps::HeaderText(lines, QStringLiteral("Client_Name")));
    steps::SetCaption(report, QStringLiteral("lPerOut_DateOut3"),
                      QStringLiteral("出库日期：") + steps::HeaderText(lines, QStringLiteral("PerOut_Date")));
    steps::SetCaption(report, QStringLiteral("lOutBase_NoOut3"),
                      QStringLiteral("出库单号：") + steps::HeaderText(lines, QStringLiteral("OutBase_No")));
    // The price column's head follows the business type read from the bill's first line.
    outprints::SetPriceHead(report, QStringLiteral("lPriceTitle"),
                            steps::HeaderText(lines, QStringLiteral("oBizType_Name")));
    // The code cell itself follows the same parameter in the layout.
    if (isOn(TSysPara.PrnSelfDefNo))
        steps::SetCaption(report, QStringLiteral("QRLabel38"), selfDefHead);
    setClientPhone(report, QStringLiteral("lTel_2"), options, lines);
    setCompanyLines(report, options);
    steps::SetCaption(report, QStringLiteral("lRptManOutLine"),
                      QStringLiteral("制单人：") + options.text("eRptMan"));
    steps::SetCaption(report, QStringLiteral("lTitleOut3"), options.text(QStringLiteral("eTitleOut")));
    outprints::SetTwoLineTail(report, QStringLiteral("lTail2Line"), options.text(QStringLiteral("eTail")));
    // The page count label is blanked in every print mode.
    steps::SetCaption(report, QStringLiteral("lOutPageCount4"), QString());

    steps::PlaceLogo(options, report, QStringLiteral("QRBandHO3"), QStringLiteral("QRBandFO3"));
    steps::SetReportMark(report, QStringLiteral("lWWW1"));

    // The totals walk PrnPageCount pages of PrnPageRows rows, so on one long
    // page PrnPageRows holds every line.
    const int n = lines.recordCount();
    if (options.checked(QStringLiteral("cbLinkPage"))) {
        const bool cut =
            steps::SetContinuousLength(report, n, QStringLiteral("QRBand8"),
                                       {QStringLiteral("QRBandHO3"), QStringLiteral("QRBandFO3")}, 8);
        // cut is the value SetContinuousLength returns. When it is true the totals see two pages,
        // otherwise one, and the row count per page is always the full line count.
        form->PrnPageCount = cut ? 2 : 1;
        form->PrnPageRows = n;
    } else if (options.checked(QStringLiteral("cbLessPaper"))) {
        // For 7 lines, LessPaperLength gives ceil(6 / 3) + 35 + 62 = 99, all on one page.
        steps::SetPageLength(report, outprints::LessPaperLength(n));
        form->PrnPageCount = 1;
        form->PrnPageRows = n;
    } else {
        const int r = steps::RowsPerPage(options);
        // In fixed-rows mode, SummaryBand1 is handed to TurnIntoSummary before the page is sized.
        steps::TurnIntoSummary(report, QStringLiteral("SummaryBand1"));
        // g is r + 1 unless the line count is a multiple of r + 1. With r = 8, 10 lines give g = 9
        // and 18 lines give g = 8.
        const int g = n % (r + 1) != 0 ? r + 1 : r;
        const int margin = g == 2 || g == 8 ? 52 : 50;
        // With r = 8, g = 9 and margin 50 give 3 + 45 + 50 = 98, while g = 8 and margin 52 give 3
        // + 40 + 52 = 95.
        steps::SetPageLength(report, std::ceil((r - 1) / 3.0) + 5 * g + margin);
        report.page.bottomMargin = 50;
        form->PrnPageRows = r;
        // Pages round up. At 8 rows, 10 lines give 2 pages and 8 - 2 - 1 = 5 blank rows, while 16
        // lines give 2 pages and 7 blank rows.
        form->PrnPageCount = (n + r - 1) / r;
        form->PrnBlankRows = r - n % r - 1;
    }
    // Must follow the paging block, since the totals read the form's paging fields set there.
    form->runTotals(QStringLiteral("CacuOutLineTotals"));
    lines.first();

    TDBVar::HideProgress();
    steps::ClosePlain(*form, reportName, options);
}

// The dispatch names of the three list routines, added to the shared routine table.
void RegisterOutListPrints() {
    routines().add(QStringLiteral("TDBVar.PrintOutList"), PrintOutList);
    routines().add(QStringLiteral("TDBVar.PrintOutOriginList"), PrintOutOriginList);
    routines().add(QStringLiteral("TDBVar.PrintOutRuledList"), PrintOutRuledList);
}

} // namespace printing
