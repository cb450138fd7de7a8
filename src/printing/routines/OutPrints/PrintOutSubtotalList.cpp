/*
 * Fills the stock-out subtotal list layout of form TRpt_C_F for one bill and passes it to the
 * plain close step. PrintOutSubtotalList opens the bill's lines ordered by row. setHeader writes
 * the header captions from the first line, the company unit's row and the dialog options.
 * setWareColumn may insert a ware-position column, and setPaging picks continuous, less-paper or
 * rows-per-page paging and sets the form's page count and rows. The page count caption is written
 * only after setPaging, because it reads the PrnPageCount that setPaging sets.
 */
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/OutPrints/OutNotePrints.h"
#include "printing/routines/OutPrints/OutPrintSteps.h"
#include "printing/routines/OutPrints/OutPrintsSql.h"

#include <map>

namespace printing {

namespace subtotallist {

// setWareColumn, setPaging and the logo placement all look up items and bands by these names, so
// they must match the layout's names exactly.
const QString reportName = QStringLiteral("QuickRepOutLine");
const QString headerBand = QStringLiteral("QRBandHO18");
const QString detailBand = QStringLiteral("QRBand8");
const QString footerBand = QStringLiteral("QRBandFO18");

// Page lengths in millimetres of the rows per page the dialog offers; other
// counts keep the design length.
const std::map<int, double> lengthByRows = {{2, 75},  {3, 81},  {4, 87},   {5, 93},  {6, 100},
                                            {7, 106}, {8, 112}, {10, 125}, {17, 170}};

// Captions come from three places: the first line's header fields through FillerSteps::HeaderText,
// the unit's row, and the dialog's texts.
void setHeader(rpt::Report& report, const db::Dataset& lines, const PrintOptions& options,
               const QString& comUnitId) {
    // The lambda returns the caption by reference, so each label(...) = ... below writes into the
    // report item itself.
    auto label = [&report](const char* name) -> QString& {
        return report.find<rpt::Label>(QString::fromLatin1(name)).caption;
    };
    label("lClient_NameOut3") = "客户名称：" + FillerSteps::HeaderText(lines, "Client_Name");
    label("lPerOut_DateOut3") = "出库日期：" + FillerSteps::HeaderText(lines, "PerOut_Date");
    label("lOutBase_NoOut3") = "出库单号：" + FillerSteps::HeaderText(lines, "OutBase_No");
    outprints::SetPriceHead(report, QStringLiteral("lPriceTitle"),
                            FillerSteps::HeaderText(lines, "oBizType_Name"));
    // The code cell follows the same switch in the layout's own line feeding.
    if (isOn(TSysPara.PrnSelfDefNo))
        label("QRLabel38") = QStringLiteral("编  号");

    // When the option is checked, the tel label is moved off the page rather than emptied.
    // Otherwise its text comes from a query on the client ID in the bill header.
    if (options.checked(QStringLiteral("cbNotPrnTel")))
        FillerSteps::MoveOffPage(report, QStringLiteral("lTel_18"));
    else
        label("lTel_18") =
            "客户电话：" +
            TMVars::QueryScalarText(OutClientTelSql(comUnitId, FillerSteps::HeaderText(lines, "Client_ID2")));

    const QList<QStringList> units = TMVars::OpenQueryRows(OutComUnitSql(comUnitId));
    // With no unit row the list holds two empty fields, so the address and phone below print as
    // their prefixes alone.
    const QStringList unit = units.isEmpty() ? QStringList{QString(), QString()} : units.first();
    const QString serviceTel = options.text(QStringLiteral("eService_Tel"));
    label("lAddrOut2") = "地址：" + unit.value(1);
    // A service phone typed in the dialog replaces the unit's stored phone, which is field 0.
    label("lTelOut2") = "电话：" + (serviceTel.isEmpty() ? unit.value(0) : serviceTel);
    label("lRptManOutLine") = "制单人：" + options.text(QStringLiteral("eRptMan"));
    label("lTitleOut3") = options.text(QStringLiteral("eTitleOut"));
    outprints::SetTwoLineTail(report, QStringLiteral("lTail2Line"), options.text(QStringLiteral("eTail")));
}

double leftOf(rpt::Report& report, const QString& name) {
    return FillerSteps::ItemNamed(report, name).left;
}

// The amount is subtracted, so a positive by moves the item toward the left edge.
void shiftLeft(rpt::Report& report, const QString& name, double by) {
    FillerSteps::ItemNamed(report, name).left -= by;
}

rpt::Shape verticalRule(double left, const rpt::ItemBase& like) {
    rpt::Shape rule;
    rule.kind = rpt::ShapeKind::VerticalLine;
    rule.pen.width = 1;
    // The rule keeps a new shape's default width: its line is drawn down the
    // middle, clear of the heads on either side of it.
    rule.left = left;
    rule.top = like.top;
    rule.height = like.height;
    return rule;
}

// The ware-position column: hidden unless asked for; then it takes room
// from the remark and amount columns, under a head of its own between two
// new rules.
void setWareColumn(rpt::Report& report, const PrintOptions& options) {
    FillerSteps::MoveOffPage(report, QStringLiteral("lWare_No"));
    if (!options.checked(QStringLiteral("cbViewWareNo")))
        return;
    // Both positions are measured from the existing rules: lWare_No goes 82 left of QRShape66 and
    // QRLabel34 goes 32 left of QRShape56. lCurOut_Amt moves 2 here and 8 more in the loop, 10 in
    // all.
    FillerSteps::ItemNamed(report, QStringLiteral("lWare_No")).left = leftOf(report, "QRShape66") - 82;
    FillerSteps::ItemNamed(report, QStringLiteral("QRLabel34")).left = leftOf(report, "QRShape56") - 32;
    shiftLeft(report, "lCurOut_Amt", 2);
    for (const char* name : {"QRLabel32", "QRShape55", "lCurOut_Amt", "lPageCurOut_Amt", "lSumCurOut_Amt",
                             "QRShape71", "QRShape78", "QRShape64"})
        shiftLeft(report, QString::fromLatin1(name), 8);

    // Everything is measured before the new items go in: adding items moves
    // the band's items in memory.
    const rpt::ItemBase amountHead = FillerSteps::ItemNamed(report, QStringLiteral("QRLabel32"));
    rpt::Label head;
    head.name = QStringLiteral("lWareNoTitle");
    head.caption = QStringLiteral("货位");
    head.transparent = true;
    head.font = amountHead.font;
    head.parentFont = amountHead.parentFont;
    head.top = amountHead.top;
    // QRLabel34 was just set to QRShape56 − 32, so the head lands at QRShape56 − 76. That is 10
    // left of the head rule at QRShape56 − 66.
    head.left = leftOf(report, "QRLabel34") - 44;
    // Each new rule copies only top and height from an existing rule of its band, so the earlier
    // 8-unit shift of QRShape55 and QRShape64 does not move it.
    const rpt::Shape headRule = verticalRule(leftOf(report, "QRShape56") - 66,
                                             FillerSteps::ItemNamed(report, QStringLiteral("QRShape55")));
    const rpt::Shape lineRule = verticalRule(leftOf(report, "QRShape66") - 66,
                                             FillerSteps::ItemNamed(report, QStringLiteral("QRShape64")));
    // A band that is not found yields null, and its new items are then left out without an error.
    if (rpt::Band* band = FillerSteps::BandNamed(report, headerBand)) {
        band->items.push_back(head);
        band->items.push_back(headRule);
    }
    if (rpt::Band* band = FillerSteps::BandNamed(report, detailBand))
        band->items.push_back(lineRule);
}

// Both one-page modes call this. With a single page, the page subtotal cells would only duplicate
// the foot's totals, so they are moved off the page.
void hidePageSubtotals(rpt::Report& report) {
    for (const char* name : {"lPagePerOut_Num", "lPageCurOut_Amt", "QRLabel19"})
        FillerSteps::MoveOffPage(report, QString::fromLatin1(name));
}

// Continuous and less paper print the bill on one page with the foot once
// at its end, so the totals count every line; otherwise R rows a page.
void setPaging(LayoutForm& form, rpt::Report& report, int lines, const PrintOptions& options) {
    if (options.checked(QStringLiteral("cbLinkPage"))) {
        // The page is sized from the line count, and the footer band becomes a summary that prints
        // once. PrnPageRows = lines puts every line on that one page.
        FillerSteps::SetContinuousLength(report, lines, detailBand, {headerBand, footerBand}, -5);
        FillerSteps::TurnIntoSummary(report, footerBand);
        hidePageSubtotals(report);
        form.PrnPageCount = 1;
        form.PrnPageRows = lines;
    } else if (options.checked(QStringLiteral("cbLessPaper"))) {
        FillerSteps::SetPageLength(report, outprints::LessPaperLength(lines));
        hidePageSubtotals(report);
        form.PrnPageCount = 1;
        form.PrnPageRows = lines;
    } else {
        // Example: 10 rows per page gives a 125 mm page. 9 rows is not in lengthByRows, so the
        // page keeps the layout's length while paging still breaks every 9 rows.
        const int rows = FillerSteps::RowsPerPage(options);
        FillerSteps::PageByRows(form, lines, rows);
        const auto length = lengthByRows.find(rows);
        if (length != lengthByRows.end())
            FillerSteps::SetPageLength(report, length->second);
    }
}

} // namespace subtotallist

void PrintOutSubtotalList(const PrintCall& call) {
    const OutPrintBill bill = outprints::BillOf(call.options, call.billNo);
    std::unique_ptr<LayoutForm> form = outprints::OpenBillLines(
        QStringLiteral("TRpt_C_F"), QStringLiteral("ADOQuery1"), OrderedByRow(OutSubtotalListSql(bill)));
    // The routine returns without output when the form or its lines cannot be opened.
    if (!form)
        return;
    db::Dataset& lines = form->query(QStringLiteral("ADOQuery1"));
    rpt::Report& report = form->report(subtotallist::reportName);
    subtotallist::setHeader(report, lines, call.options, bill.comUnitId);
    subtotallist::setWareColumn(report, call.options);
    FillerSteps::PlaceLogo(call.options, report, subtotallist::headerBand, subtotallist::footerBand);
    FillerSteps::SetReportMark(report, QStringLiteral("lWWW1"));
    subtotallist::setPaging(*form, report, lines.recordCount(), call.options);
    // This must come after setPaging, which has just set PrnPageCount for one-page or paged
    // printing.
    report.find<rpt::Label>(QStringLiteral("lOutPageCount4")).caption =
        FillerSteps::PageCountText(form->PrnPageCount);
    form->runTotals(QStringLiteral("CacuOutLineTotals"));
    // The dataset is put back on its first row after the totals pass and before the layout is
    // closed.
    lines.first();
    FillerSteps::ClosePlain(*form, subtotallist::reportName, call.options);
}

} // namespace printing
