// "样式三(入库通知单)" and "样式八(验收)": the stock-in notice on TRpt_FH_F,
// five rows a page. The acceptance style widens the notice by an acceptance
// column and adds a finance signer on this print's own layout.

#include "core/records/SysPara.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Band.h"
#include "platform/rpt/Items.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/InNotes/InNoteSteps.h"
#include "printing/layouts/InNotes/InNotes.h"
#include "printing/layouts/OutNotes/OutNoteSteps.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"

namespace printing::innotes {

namespace innotice {

namespace steps = FillerSteps;

const QString reportName = QStringLiteral("QuickRep_RKD");
const QString headerBand = QStringLiteral("PageHeaderBandIn");
const QString detailBand = QStringLiteral("DetailBandIn");
const QString footerBand = QStringLiteral("PageFooterBandIn");

// The table's right border with the acceptance column (33 pixels wider).
constexpr double wideTable = 1278;
// The paper grows by that column, under 9 mm, so the border stays inside
// the printable width.
constexpr double widerPaperTenths = 90;

// The acceptance column's head "验收" between the approval head's right edge
// and the new right border, in the approval head's font.
void addAcceptanceHead(rpt::Report& report, rpt::Band& header) {
    const rpt::Label& approvalHead = report.find<rpt::Label>(QStringLiteral("QRLabel25"));
    rpt::Label head;
    head.name = QStringLiteral("lAcceptanceHead");
    head.caption = QStringLiteral("验收");
    head.left = approvalHead.left + approvalHead.width + 2;
    head.top = approvalHead.top;
    head.width = wideTable - head.left - 1;
    head.height = approvalHead.height;
    head.alignment = rpt::Alignment::Center;
    head.transparent = true;
    head.parentFont = approvalHead.parentFont;
    head.font = approvalHead.font;
    header.items.push_back(std::move(head));
}

// The column's closing rule, a copy of the table's right border at 1278.
void addClosingRule(rpt::Report& report, rpt::Band& header) {
    rpt::Shape rule = report.find<rpt::Shape>(QStringLiteral("QRShape17"));
    rule.name = QStringLiteral("QRShapeAcceptance");
    rule.left = wideTable;
    header.items.push_back(std::move(rule));
}

// The signers make room: the deliverer becomes the seller's title, the three
// move 80 to the left, and "财务：" follows the deliverer.
void addFinanceSigner(rpt::Report& report, rpt::Band& footer) {
    steps::SetCaption(report, QStringLiteral("QRLabel33"), TSysPara.SellerTitle + "：");
    for (const char* name : {"QRLabel31", "QRLabel32", "QRLabel33"})
        steps::ItemNamed(report, QString::fromLatin1(name)).left -= 80;
    const rpt::ItemBase& deliverer = steps::ItemNamed(report, QStringLiteral("QRLabel33"));
    rpt::Label finance;
    finance.name = QStringLiteral("lFinance");
    finance.caption = QStringLiteral("财务：");
    finance.left = deliverer.left + deliverer.width + 82;
    finance.top = deliverer.top;
    finance.transparent = true;
    finance.autoSize = true;
    footer.items.push_back(std::move(finance));
}

// The wide flag is set here, not read from a rule's width, so the line
// feeding builds its 17th cell for this style alone.
void widenForAcceptance(LayoutForm& form, rpt::Report& report) {
    rpt::Band* header = steps::BandNamed(report, headerBand);
    rpt::Band* footer = steps::BandNamed(report, footerBand);
    if (!header || !footer)
        return;
    report.page.width += widerPaperTenths;
    addAcceptanceHead(report, *header);
    addClosingRule(report, *header);
    for (const char* name : {"QRShape18", "QRShape19", "QRShape20", "QRShape21"})
        steps::ItemNamed(report, QString::fromLatin1(name)).width = wideTable;
    addFinanceSigner(report, *footer);
    form.setField(QStringLiteral("WideNotice"), true);
}

// Five rows a page whatever the dialog says, on the design length.
void page(LayoutForm& form, rpt::Report& report, int lines, const PrintOptions& options) {
    if (outnotes::PageContinuousIfAsked(form, report, lines, options,
                                        {detailBand, headerBand, footerBand, {"lSumNumIn", "lSumAmtIn"}}))
        return;
    steps::PageByRows(form, lines, 5);
    if (rpt::Band* detail = steps::BandNamed(report, detailBand))
        detail->height = 24;
    if (rpt::Band* footer = steps::BandNamed(report, footerBand))
        footer->height = 81;
}

} // namespace innotice

} // namespace printing::innotes

void TZwVar::PrintInNotice(const printing::PrintCall& call) {
    using namespace printing::innotes;
    namespace notice = innotice;
    OpenedInNote note = OpenInNote(call, QStringLiteral("TRpt_FH_F"), QStringLiteral("ADOQueryIn"));
    if (!note.form)
        return;
    printing::LayoutForm& form = *note.form;
    const db::Dataset& lines = *note.lines;
    const printing::PrintOptions& options = call.options;
    rpt::Report& report = form.report(notice::reportName);

    SetInHeads(report, lines, options,
               {.supplier = "lSupplier",
                .storePos = "lStorePos_Name",
                .supplierId = "lSupplier_ID",
                .remark = "lInRemark",
                .buyer = "lBuy_Man",
                .handler = "lIn_Name",
                .codeHead = "QRLabel11"});
    printing::outnotes::SetHeadLabels(
        report, lines, {{"lIn_Date", "开单日期：", "In_Date"}, {"lInWare_No", "单据编号：", "InWare_No"}});
    form.setField(QStringLiteral("WideNotice"), false);
    if (call.extra.toChar() == QLatin1Char('8'))
        notice::widenForAcceptance(form, report);
    SetMakerAndTitle(report, options, "lRptManIn", "lTitleIn", options.text(QStringLiteral("eTitleIn")));
    notice::page(form, report, lines.recordCount(), options);
    CloseInNote(form, *note.lines, options, {notice::reportName, "BuildInNoticeLine", {}, "lInPageCount"});
}
