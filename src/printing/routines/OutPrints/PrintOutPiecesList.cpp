/*
 * Prints the pieces list style of a stock-out bill. The routine builds the bill from the dialog,
 * opens the pieces statement on TRpt_OutNew_F, writes the header labels from the first line and
 * the dialog, and places the logo. It then sets paging: either one continuous page, or fixed rows
 * with a page length looked up from the row count. The page count caption and the totals routine
 * both read the paging fields, so both come after setPaging, and the cursor is rewound before the
 * form closes.
 */
#include "platform/db/Dataset.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/OutPrints/OutNotePrints.h"
#include "printing/routines/OutPrints/OutPrintSteps.h"
#include "printing/routines/OutPrints/OutPrintsSql.h"

#include <map>

namespace printing {

namespace pieceslist {

// Names shared by the helpers and the routine; the two bands bound the logo and the continuous
// length.
const QString reportName = QStringLiteral("QuickRepOut_19");
const QString headerBand = QStringLiteral("PageHeaderBandOut_19");
const QString footerBand = QStringLiteral("PageFooterBandOut_19");

// Page lengths in millimetres of the rows per page the dialog offers; other
// counts print on 92 mm.
const std::map<int, double> lengthByRows = {{2, 74},  {3, 80},  {4, 86},   {5, 92},  {6, 98},
                                            {7, 105}, {8, 112}, {10, 124}, {17, 168}};
constexpr double otherLength = 92;

void setHeader(rpt::Report& report, const db::Dataset& lines, const PrintOptions& options) {
    // Returns a reference to the caption, so each assignment below writes straight into the named
    // label.
    auto label = [&report](const char* name) -> QString& {
        return report.find<rpt::Label>(QString::fromLatin1(name)).caption;
    };
    // Each of these fields comes from the bill's first line.
    label("lClient_Name_19") = "销往单位：" + FillerSteps::HeaderText(lines, "Client_Name");
    label("lPerOut_Date_19") = "开票日期：" + FillerSteps::HeaderText(lines, "PerOut_Date");
    label("lOutWare_No_19") = "单据编号：" + FillerSteps::HeaderText(lines, "OutBase_No");
    label("lCheck_Man_19") = "复核员：" + FillerSteps::HeaderText(lines, "Check_Man");
    label("lOut_Name_19") = "经办人：" + FillerSteps::HeaderText(lines, "Out_Name");
    label("lRptManOut_19") = "开票员：" + options.text(QStringLiteral("eRptMan"));
    label("lTitleOut_19") = options.text(QStringLiteral("eTitleOut"));
    outprints::SetTwoLineTail(report, QStringLiteral("lTailOut_19"), options.text(QStringLiteral("eTail")));
}

// Continuous paper prints the bill on one page with the foot once at its
// end, so the totals count every line; less paper, like the rest, prints R
// rows a page.
void setPaging(LayoutForm& form, rpt::Report& report, int lines, const PrintOptions& options) {
    if (options.checked(QStringLiteral("cbLinkPage"))) {
        FillerSteps::SetContinuousLength(report, lines, QStringLiteral("DetailBandOut_19"),
                                         {headerBand, footerBand}, -5);
        FillerSteps::TurnIntoSummary(report, footerBand);
        form.PrnPageCount = 1;
        form.PrnPageRows = lines;
        return;
    }
    const int rows = FillerSteps::RowsPerPage(options);
    // PageByRows sets the form's paging for the given lines at the given rows per page; less paper
    // takes this path too.
    FillerSteps::PageByRows(form, lines, rows);
    // 9 rows are not in the table and print on 92; 10 rows print on 124.
    const auto length = lengthByRows.find(rows);
    FillerSteps::SetPageLength(report, length == lengthByRows.end() ? otherLength : length->second);
}

} // namespace pieceslist

void PrintOutPiecesList(const PrintCall& call) {
    const OutPrintBill bill = outprints::BillOf(call.options, call.billNo);
    std::unique_ptr<LayoutForm> form = outprints::OpenBillLines(
        QStringLiteral("TRpt_OutNew_F"), QStringLiteral("ADOQuery1"), OrderedByRow(OutPiecesListSql(bill)));
    if (!form)
        return;
    db::Dataset& lines = form->query(QStringLiteral("ADOQuery1"));
    rpt::Report& report = form->report(pieceslist::reportName);
    pieceslist::setHeader(report, lines, call.options);
    FillerSteps::PlaceLogo(call.options, report, pieceslist::headerBand, pieceslist::footerBand);
    pieceslist::setPaging(*form, report, lines.recordCount(), call.options);
    // Written after setPaging, so it shows the page count just decided; continuous paper always
    // shows one page.
    report.find<rpt::Label>(QStringLiteral("lInPageCount_19")).caption =
        FillerSteps::PageCountText(form->PrnPageCount);
    // Style "19" is passed to the shared totals routine, which must run after paging.
    form->runTotals(QStringLiteral("CacuOutStyleTotals"), QStringLiteral("19"));
    // The cursor goes back to the first line so the report starts at the first row.
    lines.first();
    FillerSteps::ClosePlain(*form, pieceslist::reportName, call.options);
}

} // namespace printing
