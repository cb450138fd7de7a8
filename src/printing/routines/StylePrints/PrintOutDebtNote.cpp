/*
 * Prints the stock-out bill in the style that shows the amount owed. PrintOutDebtNote opens the
 * bill's grouped lines on a form, fills the header captions and sets the receivable, received and
 * owed amounts from the bill memo, leaving out the rebate or freight lines the print hides. It
 * then places the logo and sets the page length. By dialog option, it adds a store-place column
 * and the client's address and telephone as new items on the header and detail bands. Finally it
 * rewinds the lines and hands the form to ClosePreparedByPF4 with lTitleOut2.
 */
#include "core/records/DBVarState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/text/NumberText.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/OutPrints/OutPrintSteps.h"
#include "printing/routines/StylePrints/StylePrints.h"
#include "printing/routines/StylePrints/StylePrintsSql.h"
#include "printing/routines/StylePrints/StyleSteps.h"

namespace printing {

namespace debtnote {

// Band names used for the logo, the paging and the items added to the header and detail bands.
const QString reportName = QStringLiteral("QuickRepOut2");
const QString headerBand = QStringLiteral("QRBand11");
const QString detailBand = QStringLiteral("QRBand13");
const QString footerBand = QStringLiteral("QRBand15");

// Returns a reference to the label's caption, so assigning to the result rewrites it in place.
QString& caption(rpt::Report& report, const QString& name) {
    return report.find<rpt::Label>(name).caption;
}

void setHeader(rpt::Report& report, const db::Dataset& lines, const PrintOptions& options) {
    caption(report, "lClient_NameOut2") = "客户名称：" + FillerSteps::HeaderText(lines, "Client_Name");
    caption(report, "lPerOut_DateOut2") = "出库日期：" + FillerSteps::HeaderText(lines, "PerOut_Date");
    caption(report, "lOutBase_NoOut2") = "出库单号：" + FillerSteps::HeaderText(lines, "OutBase_No");
    caption(report, "lOutRemark") = "说明：" + FillerSteps::HeaderText(lines, "OutRemark");
    caption(report, "lAmtMode_Name") = "付款方式：" + FillerSteps::HeaderText(lines, "AmtMode_Name");
    // With PrnSelfDefNo on, the number column shows SelfDef_No, which OutDebtNoteSql selects.
    if (isOn(TSysPara.PrnSelfDefNo)) {
        caption(report, "lIDOut2") = QStringLiteral("编  号");
        report.find<rpt::DataText>(QStringLiteral("QRDBText26")).dataField = QStringLiteral("SelfDef_No");
    }
    caption(report, "lRptManOut2") = "制单人：" + options.text(QStringLiteral("eRptMan"));
    caption(report, "lTitleOut2") = options.text(QStringLiteral("eTitleOut"));
    FillerSteps::SetReportMark(report, QStringLiteral("lWWWO3"));
    outprints::SetTwoLineTail(report, QStringLiteral("lTailSHD"), options.text(QStringLiteral("eTail")));
}

// Every line of the named goods on the bill, summed exactly: a bill may
// carry more than one rebate or freight line.
TMVars::Money hiddenLines(const OutPrintBill& bill, const QString& goodsName) {
    TMVars::Money sum;
    for (const QStringList& row :
         TMVars::OpenQueryRows(DebtNoteHiddenLinesSql(bill.billNo, bill.comUnitId, goodsName)))
        sum += TMVars::Money::product(row.value(0), row.value(1));
    return sum;
}

// The receivable and the received amount leave out what the print leaves
// out, so the note agrees with its printed lines.
void setAmounts(rpt::Report& report, const OutPrintBill& bill) {
    // With NoPrice set, the three amount labels are blanked and no amount query runs.
    if (TPrnInfor.NoPrice) {
        for (const char* name : {"lOShould_Amt", "lOReal_Amt", "QRLabel2"})
            caption(report, QString::fromLatin1(name)).clear();
        return;
    }
    // Reads one memo row with OShould_Amt first and OReal_Amt second.
    const QStringList first = TMVars::QueryRow(DebtNoteAmountsSql(bill.billNo, bill.comUnitId));
    TMVars::Money hidden;
    // A kind of goods is left out only when its system parameter is on and this bill is marked to
    // skip it.
    if (isOn(TSysPara.RidClientPrize) && bill.items.skipClientPrize)
        hidden += hiddenLines(bill, QStringLiteral("客户返利"));
    if (isOn(TSysPara.ViewTraffic) && bill.items.skipTrafficFee)
        hidden += hiddenLines(bill, QStringLiteral("运输费用"));
    // DebtNoteAmounts turns the two memo amounts and the hidden sum into the three texts written
    // below.
    const styleprints::DebtAmounts amounts = styleprints::DebtNoteAmounts(
        TMVars::Money::fromText(first.value(0)), TMVars::Money::fromText(first.value(1)), hidden);
    caption(report, "lOShould_Amt") = amounts.receivable;
    caption(report, "lOReal_Amt") = amounts.received;
    caption(report, "QRLabel2") = amounts.owed;
}

void setPaging(rpt::Report& report, int lines, const PrintOptions& options) {
    // Continuous paging takes precedence when cbLessPaper is also checked.
    if (options.checked(QStringLiteral("cbLinkPage"))) {
        FillerSteps::SetContinuousLength(report, lines, detailBand,
                                         {headerBand, QStringLiteral("QRBand14"), footerBand}, 8);
    } else if (options.checked(QStringLiteral("cbLessPaper"))) {
        // Less-paper mode sets both margins to 10 and takes the page length from
        // DebtNoteLessPaperLength for the line count.
        report.page.topMargin = 10;
        report.page.leftMargin = 10;
        FillerSteps::SetPageLength(report, styleprints::DebtNoteLessPaperLength(lines));
    } else {
        // The default length is 5 per dialog maximum row plus 70, so an eRowCount_Max of 20 gives
        // 20 × 5 + 70 = 170.
        FillerSteps::SetPageLength(report,
                                   TMVars::TextToInt(options.text(QStringLiteral("eRowCount_Max"))) * 5 + 70);
    }
}

// Builds a 1-wide vertical line with the given item's top and height, 55 to its right: an item at
// left 200 gives a rule at 255.
rpt::Shape verticalRule(const rpt::ItemBase& like) {
    rpt::Shape rule;
    rule.kind = rpt::ShapeKind::VerticalLine;
    rule.pen.width = 1;
    rule.left = like.left + 55;
    rule.top = like.top;
    rule.height = like.height;
    rule.width = 1;
    return rule;
}

// The store-place column between the amount and the remark: its head, two
// rules and the cell, the remark moved right to make room.
void addWareColumn(rpt::Report& report) {
    // Measured before anything is added: adding items moves the band's
    // items in memory.
    const rpt::ItemBase amountHead = FillerSteps::ItemNamed(report, QStringLiteral("QRLabel219"));
    const rpt::ItemBase headRule = FillerSteps::ItemNamed(report, QStringLiteral("QRShape96"));
    const rpt::ItemBase lineRule = FillerSteps::ItemNamed(report, QStringLiteral("QRShape105"));
    // The remark is held by reference and changed before any push_back, while the reference still
    // points into its band.
    rpt::ItemBase& remark = FillerSteps::ItemNamed(report, QStringLiteral("QRDBText34"));
    rpt::DataText ware;
    ware.name = QStringLiteral("QRDBTextWareNo");
    ware.dataField = QStringLiteral("Ware_No");
    // The ware cell takes the remark's old place and is 88 wide. The remark then starts 90 past
    // the detail rule, so a rule at 400 puts it at 490.
    ware.left = remark.left;
    ware.top = remark.top;
    ware.height = remark.height;
    ware.width = 88;
    remark.left = lineRule.left + 90;
    FillerSteps::ItemNamed(report, QStringLiteral("QRLabel221")).left += 50;

    rpt::Label head;
    head.name = QStringLiteral("lWareNoTitle");
    head.caption = QStringLiteral("货位");
    head.transparent = true;
    head.font = amountHead.font;
    head.parentFont = amountHead.parentFont;
    head.top = amountHead.top;
    // The heading sits 62 past the amount heading's right edge: a heading at left 300 with width
    // 60 puts it at 422.
    head.left = amountHead.left + amountHead.width + 62;
    // Items are added only when BandNamed finds the band. The heading and its rule go to the
    // header band, and the rule and cell to the detail band.
    if (rpt::Band* band = FillerSteps::BandNamed(report, headerBand)) {
        band->items.push_back(head);
        band->items.push_back(verticalRule(headRule));
    }
    if (rpt::Band* band = FillerSteps::BandNamed(report, detailBand)) {
        band->items.push_back(verticalRule(lineRule));
        band->items.push_back(ware);
    }
}

void addClientAddress(rpt::Report& report, const QString& comUnitId, const QString& clientId) {
    // The client row holds Post_Addr, Tel and Mobile; the phone label joins Tel and Mobile with
    // two spaces.
    const QStringList client = TMVars::QueryRow(DebtNoteClientSql(comUnitId, clientId));
    // A copy of the name label, taken before items are added, supplies the font, parent font, left
    // and height for the new labels.
    const rpt::ItemBase name = FillerSteps::ItemNamed(report, QStringLiteral("lClient_NameOut2"));
    const double dateLeft = FillerSteps::ItemNamed(report, QStringLiteral("lPerOut_DateOut2")).left;
    auto label = [&name](const QString& itemName, const QString& text, double left) {
        rpt::Label added;
        added.name = itemName;
        added.caption = text;
        added.transparent = true;
        added.autoSize = true;
        added.font = name.font;
        added.parentFont = name.parentFont;
        // Both added labels sit at top 25, and the title label is then moved to top -2.
        added.top = 25;
        added.left = left;
        added.height = name.height;
        return added;
    };
    const rpt::Label address = label(QStringLiteral("lClientAddr"), "客户地址:" + client.value(0), name.left);
    const rpt::Label phone = label(QStringLiteral("lClientTel"),
                                   "客户电话:" + client.value(1) + "  " + client.value(2), dateLeft + 130);
    FillerSteps::ItemNamed(report, QStringLiteral("lTitleOut2")).top = -2;
    if (rpt::Band* band = FillerSteps::BandNamed(report, headerBand)) {
        band->items.push_back(address);
        band->items.push_back(phone);
    }
}

} // namespace debtnote

void PrintOutDebtNote(const PrintCall& call) {
    const OutPrintBill bill = outprints::BillOf(call.options, call.billNo);
    std::unique_ptr<LayoutForm> form = outprints::OpenBillLines(
        QStringLiteral("TRptStat6_F"), QStringLiteral("ADOQOut2"), OutDebtNoteSql(bill));
    if (!form)
        return;
    db::Dataset& lines = form->query(QStringLiteral("ADOQOut2"));
    const PrintOptions& options = call.options;
    rpt::Report& report = form->report(debtnote::reportName);
    debtnote::setHeader(report, lines, options);
    // Amounts depend only on the bill and the system flags, so they are set before paging and
    // before any items are added.
    debtnote::setAmounts(report, bill);
    FillerSteps::PlaceLogo(options, report, debtnote::headerBand, debtnote::footerBand);
    debtnote::setPaging(report, lines.recordCount(), options);
    // The store-place cell reads Ware_No, which OutDebtNoteSql selects.
    if (options.checked(QStringLiteral("cbViewWareNo")))
        debtnote::addWareColumn(report);
    if (options.checked(QStringLiteral("cbViewClientAddrTel")))
        debtnote::addClientAddress(report, bill.comUnitId, FillerSteps::HeaderText(lines, "Client_ID2"));
    lines.first();
    FillerSteps::ClosePreparedByPF4(*form, debtnote::reportName, QStringLiteral("lTitleOut2"), options);
}

} // namespace printing
