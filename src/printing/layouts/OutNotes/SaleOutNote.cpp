// "样式六(销售出库单)" and "样式十六(财务)": the sales stock-out note on
// wide strip paper (QuickRepOut) or, with the 241 mm paper tick, on 241 mm
// paper (QuickRepOut_6). Both layouts carry the same items under their own
// names; the steps run on either through the table of names below.

#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Band.h"
#include "platform/rpt/Items.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/OutNotes/OutNoteSteps.h"
#include "printing/layouts/OutNotes/OutNotes.h"
#include "printing/layouts/OutNotes/OutNotesSql.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"
#include "printing/routines/OutPrints/OutPrintSteps.h"
#include "printing/routines/StylePrints/StyleSteps.h"

namespace printing::outnotes {

namespace saleoutnote {

namespace steps = FillerSteps;

// The items of one of the two layouts.
struct Items {
    // report is the report on the form that the routine fills. tag is the totals tag that
    // CloseNote runs.
    QString report, tag;
    QString clientName, clientId, clientAddress, date, makerHead;
    QString clientTel, billNo, remark, circulationCode;
    QString seller, handler, codeHead, approvalHead;
    QString companyAddress, companyTel, deliverer, checker;
    QString headerBand, detailBand, footerBand;
    QString reportMaker, title, tail;
    QStringList pageSubtotals;
    // packCell is the per-line packing cell that shows each line's store when stores print per
    // line.
    QString storeLabel, packCell;
    QStringList piecesRules;    // the four rules of the pieces columns
    QStringList packLooseRules; // the two of them that go with the pack and loose heads
    // These are the three column heads over the packing area. headStoreColumn relabels or removes
    // them.
    QString packHead, looseHead, piecesHead;
    QString pageCount, reportMark;
    // This is the left position the date label takes whenever the store label leaves the head.
    double storelessDateLeft;
};

// Both sets are function-local statics built once, so the reference returned stays valid for the
// whole run. true picks the QuickRepOut_6 names and false the QuickRepOut names.
const Items& itemsOf(bool narrowPaper) {
    static const Items wide = {.report = "QuickRepOut",
                               .tag = "6-1",
                               .clientName = "lClient_NameOut",
                               .clientId = "lClient_ID2",
                               .clientAddress = "lPost_Addr_C",
                               .date = "lPerOut_DateOut",
                               .makerHead = "QRLabel47",
                               .clientTel = "lTel_C",
                               .billNo = "lOutBase_NoOut",
                               .remark = "lOutRemark",
                               .circulationCode = "lMediFlow_Code",
                               .seller = "lCo_Seller",
                               .handler = "lHandleMan",
                               .codeHead = "QRLabel36",
                               .approvalHead = "QRLabel51",
                               .companyAddress = "lPost_Addr",
                               .companyTel = "lTel",
                               .deliverer = "QRLabel54",
                               .checker = "QRLabel57",
                               .headerBand = "PageHeaderBand1",
                               .detailBand = "DetailBandOut",
                               .footerBand = "PageFooterBandOut",
                               .reportMaker = "lRptManOut",
                               .title = "lTitleOut",
                               .tail = "lTailSHD",
                               .pageSubtotals = {"lSumNumOut", "lSumAmtOut"},
                               .storeLabel = "lStoreOne",
                               .packCell = "lPack_Num6",
                               .piecesRules = {"QRShape50", "QRShape51", "QRShape152", "QRShape150"},
                               .packLooseRules = {"QRShape50", "QRShape51"},
                               .packHead = "QRLabel44",
                               .looseHead = "QRLabel46",
                               .piecesHead = "QRLabel45",
                               .pageCount = "lOutPageCount",
                               .reportMark = "lWWW1",
                               .storelessDateLeft = 603};
    static const Items narrow = {.report = "QuickRepOut_6",
                                 .tag = "6-0",
                                 .clientName = "lClient_NameOut_6",
                                 .clientId = "lClient_ID2_6",
                                 .clientAddress = "lPost_Addr_C_6",
                                 .date = "lPerOut_DateOut_6",
                                 .makerHead = "QRLabel134",
                                 .clientTel = "lTel_C_6",
                                 .billNo = "lOutBase_NoOut_6",
                                 .remark = "lOutRemark_6",
                                 .circulationCode = "lMediFlow_Code_6",
                                 .seller = "lCo_Seller_6",
                                 .handler = "lHandleMan_6",
                                 .codeHead = "QRLabel36_6",
                                 .approvalHead = "QRLabel136",
                                 .companyAddress = "lPost_Addr_6",
                                 .companyTel = "lTel_6",
                                 .deliverer = "QRLabel54_6",
                                 .checker = "QRLabel57_6",
                                 .headerBand = "PageHeaderBand1_6",
                                 .detailBand = "DetailBandOut_6",
                                 .footerBand = "PageFooterBandOut_6",
                                 .reportMaker = "lRptManOut_6",
                                 .title = "lTitleOut_6",
                                 .tail = "lTailSHD_6",
                                 .pageSubtotals = {"lSumNumOut_6", "lSumAmtOut_6"},
                                 .storeLabel = "lStoreOne_6",
                                 .packCell = "lPack_Num6_6",
                                 .piecesRules = {"QRShape50_6", "QRShape51_6", "QRShape197", "QRShape195"},
                                 .packLooseRules = {"QRShape50_6", "QRShape51_6"},
                                 .packHead = "QRLabel44_6",
                                 .looseHead = "QRLabel46_6",
                                 .piecesHead = "QRLabel45_6",
                                 .pageCount = "lOutPageCount_6",
                                 .reportMark = "lWWW1_6",
                                 .storelessDateLeft = 450};
    return narrowPaper ? narrow : wide;
}

rpt::ItemBase& item(rpt::Report& report, const QString& name) {
    return steps::ItemNamed(report, name);
}

// The client block: as the receiver ("收货") or as the buyer.
void setClient(rpt::Report& report, const db::Dataset& lines, const Items& at, bool asReceiver) {
    // Each caption is the prefix plus the first line's column. asReceiver only swaps the prefixes:
    // for example Client_Name prints after "收货单位：" or after "购货单位：".
    SetHeadLabels(report, lines,
                  {{at.clientName, asReceiver ? "收货单位：" : "购货单位：", "Client_Name"},
                   {at.clientId, asReceiver ? "收货单位编号：" : "购货单位编号：", "Client_ID2"},
                   {at.clientAddress, asReceiver ? "收货地址：" : "地址：", "Post_Addr"},
                   {at.date, asReceiver ? "发货日期：" : "开单日期：", "PerOut_Date"}});
    // Only the receiver view relabels the maker head. The buyer view keeps the layout's own
    // caption.
    if (asReceiver)
        steps::SetCaption(report, at.makerHead, QStringLiteral("生产厂商"));
}

// The circulation code prints on the 241 mm note only when the bill has one.
void setHeads(rpt::Report& report, const db::Dataset& lines, const Items& at, bool narrowPaper) {
    SetHeadLabels(report, lines,
                  {{at.clientTel, "电话：", "Tel"},
                   {at.billNo, "单据编号：", "OutBase_No"},
                   {at.remark, "备注：", "OutRemark"}});
    // Example: on 241 mm paper with no code, the caption is set empty. On strip paper with no
    // code, the prefix prints alone.
    const QString code = steps::HeaderText(lines, QStringLiteral("MediFlow_Code"));
    steps::SetCaption(report, at.circulationCode,
                      narrowPaper && code.isEmpty() ? QString() : "药品流通监管码：" + code);
}

// The signers: the dialog's own signer text, or the finance style's four.
void setSigners(rpt::Report& report, const PrintOptions& options, const Items& at, QChar style) {
    // The dialog's signer tick is checked before the style and returns early, so a 'C' call with
    // the tick on gets the dialog's signer and none of the finance captions.
    if (options.checked(QStringLiteral("cbIsOutSignMan"))) {
        steps::SetCaption(report, at.deliverer, options.text(QStringLiteral("eOutSignMan")));
        steps::MoveOffPage(report, at.handler);
        steps::MoveOffPage(report, at.checker);
        return;
    }
    if (style != QLatin1Char('C'))
        return;
    steps::SetCaption(report, at.checker, QStringLiteral("保管："));
    steps::SetCaption(report, at.handler, QStringLiteral("复核："));
    steps::SetCaption(report, at.deliverer, QStringLiteral("业务："));
    // These shifts are relative to the current positions. Running the step twice on one report
    // would shift the labels twice.
    item(report, at.deliverer).left -= 80;
    item(report, at.checker).left -= 90;
    rpt::ItemBase& handler = item(report, at.handler);
    handler.left -= 95;
    // Without the footer band, the three relabelled signers stay but no finance label is added.
    rpt::Band* footer = steps::BandNamed(report, at.footerBand);
    if (!footer)
        return;
    rpt::Label finance;
    finance.name = QStringLiteral("lFinance");
    finance.caption = QStringLiteral("财务：");
    // The position is taken after the handler was shifted by -95. For a handler whose design left
    // is L, the finance label lands at L+27 on the handler's top.
    finance.left = handler.left + 122;
    finance.top = handler.top;
    finance.autoSize = true;
    // The new label is moved into the footer band's item list and lives with that band from here
    // on.
    footer->items.push_back(std::move(finance));
}

// The store column: the first line's store in the head, or each line's
// store in the packing column in place of pieces and loose.
void setStores(LayoutForm& form, rpt::Report& report, const db::Dataset& lines, const PrintOptions& options,
               const Items& at) {
    // There are three cases. With the tick off, no store prints. With the tick on and no
    // multi-store stock-out, the head shows the first line's store. With the tick on and
    // multi-store stock-out, each line shows its store in the packing column.
    const bool shown = options.checked(QStringLiteral("cbViewStorePos"));
    const bool perLine = shown && isOn(TSysPara.MutiStoreOut);
    // headStoreColumn reads this field back, so setStores has to run before it.
    form.setField(QStringLiteral("StoreInPackColumn"), perLine);
    if (shown && !perLine)
        steps::SetCaption(report, at.storeLabel,
                          "仓库：" + steps::HeaderText(lines, QStringLiteral("StorePos_Name")));
    if (perLine) {
        // All four rules of the pieces columns leave the page, and the packing cell is
        // left-aligned and moved 37 to the right.
        for (const QString& rule : at.piecesRules)
            steps::MoveOffPage(report, rule);
        rpt::ItemBase& pack = item(report, at.packCell);
        pack.alignment = rpt::Alignment::Left;
        pack.left += 37;
    }
    // Whenever the head shows no store, the date moves to the layout's storeless position and the
    // circulation code takes the bill number's left.
    if (perLine || !shown) {
        steps::MoveOffPage(report, at.storeLabel);
        item(report, at.date).left = at.storelessDateLeft;
        item(report, at.circulationCode).left = item(report, at.billNo).left;
    }
}

void headStoreColumn(LayoutForm& form, rpt::Report& report, const Items& at) {
    // The heads change only when setStores chose stores per line.
    if (!form.field(QStringLiteral("StoreInPackColumn")).toBool())
        return;
    // The pack and loose heads leave together with their two rules, and the pieces head becomes
    // the store head.
    for (const QString& name : QStringList{at.packHead, at.looseHead} + at.packLooseRules)
        steps::MoveOffPage(report, name);
    steps::SetCaption(report, at.piecesHead, QStringLiteral("仓库"));
}

void hideRetailPrice(rpt::Report& report) {
    // The four item names and QRLabel43 are those of the strip-paper layout. The routine calls
    // this step only when the 241 mm tick is off.
    if (!isOn(TSysPara.JobHideRetail))
        return;
    for (const char* name : {"lRefPrice6", "lRefPrice6Title", "QRShape48", "QRShape148"})
        steps::MoveOffPage(report, QString::fromLatin1(name));
    // QRLabel43 moves 30 to the left.
    item(report, QStringLiteral("QRLabel43")).left -= 30;
}

void page(LayoutForm& form, rpt::Report& report, int lines, const PrintOptions& options, const Items& at,
          bool narrowPaper) {
    // Continuous paper ends the paging here, whichever layout is in use.
    if (PageContinuousIfAsked(form, report, lines, options,
                              {at.detailBand, at.headerBand, at.footerBand, at.pageSubtotals}))
        return;
    if (narrowPaper) {
        // 241 mm paper takes the typed rows per page, or 5. Typed 8 gives 111 mm from the
        // SaleOutNote table. Typed 9 finds no entry, so the design length stays.
        const int rows = TypedRowsPerPage(options, 5);
        PageByRows(form, report, lines, rows, NoteLengthForRows(NoteLengths::SaleOutNote, rows));
        return;
    }
    // Strip paper always pages 5 rows and ignores the typed count, keeping its design length.
    // After that, its detail and footer band heights are set to 24 and 81, each only when the band
    // is found.
    PageByRows(form, report, lines, 5, std::nullopt);
    if (rpt::Band* detail = steps::BandNamed(report, at.detailBand))
        detail->height = 24;
    if (rpt::Band* footer = steps::BandNamed(report, at.footerBand))
        footer->height = 81;
}

} // namespace saleoutnote

} // namespace printing::outnotes

void TZwVar::PrintSaleOutNote(const printing::PrintCall& call) {
    using namespace printing::outnotes;
    namespace steps = printing::FillerSteps;
    namespace sale = saleoutnote;
    // When OpenNote gives no form, there is nothing to fill.
    OpenedNote note = OpenNote(call, QStringLiteral("TRpt_FH_F"), printing::SaleOutNoteSql);
    if (!note.form)
        return;
    printing::LayoutForm& form = *note.form;
    // The lines are always set when a form is, because OpenNote fills them from the same form.
    const db::Dataset& lines = *note.lines;
    const printing::PrintOptions& options = call.options;
    // call.extra carries the style letter. Only 'C' gets the finance signers in setSigners.
    const QChar style = call.extra.toChar();
    // The cbPrn279 tick chooses the 241 mm layout, and with it the item names, paging, tail and
    // circulation-code rules below.
    const bool narrowPaper = options.checked(QStringLiteral("cbPrn279"));
    const sale::Items& at = sale::itemsOf(narrowPaper);
    rpt::Report& report = form.report(at.report);

    sale::setClient(report, lines, at, options.checked(QStringLiteral("cbViewAsShouHuo")));
    sale::setHeads(report, lines, at, narrowPaper);
    SetSalesperson(report, at.seller, lines, options.checked(QStringLiteral("cbHideRptSeller")));
    SetHeadLabels(report, lines, {{at.handler, "经办人：", "Out_Name"}});
    SetCodeHead(report, at.codeHead);
    SetCompanyLines(report, note.comUnitId, at.companyAddress, at.companyTel);
    if (options.checked(QStringLiteral("cbViewOutReagentType")))
        steps::SetCaption(report, at.approvalHead, QStringLiteral("剂型"));
    sale::setSigners(report, options, at, style);
    steps::PlaceLogo(options, report, at.headerBand, at.footerBand);
    // Only the 241 mm form gets QualityText. With cbSetQuality off, it is set to the literal "-1"
    // rather than to the dialog's text.
    if (narrowPaper)
        form.setField(QStringLiteral("QualityText"), options.checked(QStringLiteral("cbSetQuality"))
                                                         ? options.text(QStringLiteral("eFaceQuality"))
                                                         : QStringLiteral("-1"));
    SetMakerAndTitle(report, options, at.reportMaker, at.title);
    const QString tail = options.text(QStringLiteral("eTail"));
    // The 241 mm layout sets the tail through the style step. The strip layout splits it over two
    // lines.
    if (narrowPaper)
        printing::styleprints::SetTailText(report, at.tail, tail);
    else
        printing::outprints::SetTwoLineTail(report, at.tail, tail);
    // Paging runs before the store steps. setStores must then run before headStoreColumn, which
    // reads the field setStores leaves on the form.
    sale::page(form, report, lines.recordCount(), options, at, narrowPaper);
    sale::setStores(form, report, lines, options, at);
    sale::headStoreColumn(form, report, at);
    // The retail price columns can leave only on strip paper.
    if (!narrowPaper)
        sale::hideRetailPrice(report);
    // The tag is "6-0" on 241 mm paper and "6-1" on strip paper. Both layouts name a page-count
    // and a mark label, so both close steps run.
    CloseNote(form, *note.lines, options, {at.report, at.tag, at.pageCount, at.reportMark});
}
