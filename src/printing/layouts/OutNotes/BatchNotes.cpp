// The notes with batch columns: "样式八(含批号)" and "样式十一(OTC)" on the
// outbound note form, "样式九(含有效期)" and "样式十(含批号、零售价)" on the
// batch note form. They share the head, paging and closing steps, each on
// its own item names, and add options of their own.

#include "platform/db/Dataset.h"
#include "platform/rpt/Items.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/OutNotes/OutNoteSteps.h"
#include "printing/layouts/OutNotes/OutNotes.h"
#include "printing/layouts/OutNotes/OutNotesSql.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"

#include <functional>
#include <utility>
#include <vector>

namespace printing::outnotes {

namespace batchnotes {

namespace steps = FillerSteps;

// One note's item names. A head label without a name the note has not.
struct Note {
    // formClass names the form that OpenNote opens, report names the layout inside it, and tag
    // goes to CloseNote together with the report, page count and mark names.
    QString formClass, report, tag;
    // The statement builder handed to OpenNote; each of the four notes names its own.
    NoteSql sql;
    // Label names that setHeads pairs with a caption and a column for SetHeadLabels.
    QString clientName, clientId, clientAddress, clientTel, date, billNo;
    // Set only by the batch note and the OTC note; the other two leave it empty.
    QString remark{};
    QString seller;
    // Empty for the retail-price note; setHeads still passes it, and the note's own options fill
    // lHandleMan4 instead.
    QString handler{};
    // setHeads calls SetCodeHead only when this is not empty, which holds for the batch note and
    // the OTC note.
    QString codeHead{};
    // The company's address and telephone labels, filled by SetCompanyLines for the opened unit.
    QString companyAddress, companyTel;
    // Label names handed to SetMakerAndTitle after the logo is placed.
    QString reportMaker, title;
    // Band names and the two total labels. PlaceLogo reads headerBand and footerBand from it, and
    // the paging takes it whole.
    NotePage page;
    // Rows a page when the dialog's own count is not ticked: 11 for the batch and valid-date
    // notes, 19 for the retail-price note, 5 for the OTC note.
    int noteRows;
    // Chooses which band length NoteLengthForRows derives when the dialog's typed row count is
    // used.
    NoteLengths lengths;
    // Label names that CloseNote fills with the page count and the report mark.
    QString pageCount, reportMark;
};

// Shares QuickRep_BatNo and its head labels with validDateNote; it differs in form class, tag,
// statement and lengths, and only this one of the two fills the remark and the code head.
const Note batchNote = {.formClass = "TRpt_FH_F",
                        .report = "QuickRep_BatNo",
                        .tag = "8",
                        .sql = OutBatchNoteSql,
                        .clientName = "lClient_NameOut3",
                        .clientId = "lClient_ID3",
                        .clientAddress = "lPost_Addr_C3",
                        .clientTel = "lTel_C3",
                        .date = "lPerOut_DateOut3",
                        .billNo = "lOutBase_NoOut3",
                        .remark = "lOutRemark3",
                        .seller = "lCo_Seller3",
                        .handler = "lHandleMan3",
                        .codeHead = "QRLabel26",
                        .companyAddress = "lPost_Addr3",
                        .companyTel = "lTel3",
                        .reportMaker = "lRptManOut3",
                        .title = "lTitleOut3",
                        .page = {"QRBand3", "QRBand2", "QRBand1", {"lSumNumOut3", "lSumAmtOut3"}},
                        .noteRows = 11,
                        .lengths = NoteLengths::BatchNote,
                        .pageCount = "lOutPageCount3",
                        .reportMark = "lWWWBat"};

// Same report and labels as batchNote but on TRpt_FH1_F, with no remark or code head, so neither
// is filled.
const Note validDateNote = {.formClass = "TRpt_FH1_F",
                            .report = "QuickRep_BatNo",
                            .tag = "9",
                            .sql = OutValidDateNoteSql,
                            .clientName = "lClient_NameOut3",
                            .clientId = "lClient_ID3",
                            .clientAddress = "lPost_Addr_C3",
                            .clientTel = "lTel_C3",
                            .date = "lPerOut_DateOut3",
                            .billNo = "lOutBase_NoOut3",
                            .seller = "lCo_Seller3",
                            .handler = "lHandleMan3",
                            .companyAddress = "lPost_Addr3",
                            .companyTel = "lTel3",
                            .reportMaker = "lRptManOut3",
                            .title = "lTitleOut3",
                            .page = {"QRBand3", "QRBand2", "QRBand1", {"lSumNumOut3", "lSumAmtOut3"}},
                            .noteRows = 11,
                            .lengths = NoteLengths::ValidDateNote,
                            .pageCount = "lOutPageCount3",
                            .reportMark = "lWWWBat"};

// The handler of the retail-price note is its own option's.
const Note batchRetailNote = {.formClass = "TRpt_FH1_F",
                              .report = "QuickRep_A4",
                              .tag = "10",
                              .sql = OutBatchRetailNoteSql,
                              .clientName = "lClient_NameOut4",
                              .clientId = "lClient_ID4",
                              .clientAddress = "lPost_Addr_C4",
                              .clientTel = "lTel_C4",
                              .date = "lPerOut_DateOut4",
                              .billNo = "lOutBase_NoOut4",
                              .seller = "lCo_Seller4",
                              .companyAddress = "lPost_Addr4",
                              .companyTel = "lTel4",
                              .reportMaker = "lRptManOut4",
                              .title = "lTitleOut4",
                              .page = {"QRBand9", "QRBandH_A4", "QRBand_A4", {"QRLabel24", "QRLabel26"}},
                              .noteRows = 19,
                              .lengths = NoteLengths::BatchRetailNote,
                              .pageCount = "lOutPageCount4",
                              .reportMark = "lWWW10"};

// The OTC note has its own report, QuickRep_ODC, and the fewest rows a page of the four notes.
const Note otcNote = {.formClass = "TRpt_FH_F",
                      .report = "QuickRep_ODC",
                      .tag = "11",
                      .sql = OutOtcNoteSql,
                      .clientName = "lClient_NameODC",
                      .clientId = "lClient_ID2ODC",
                      .clientAddress = "lPost_AddrODC",
                      .clientTel = "lTelODC",
                      .date = "lPerOut_DateODC",
                      .billNo = "lOutBase_NoODC",
                      .remark = "lOutRemarkODC",
                      .seller = "lCo_SellerODC",
                      .handler = "lHandleManODC",
                      .codeHead = "QRLabel80",
                      .companyAddress = "lPost_AddrCom",
                      .companyTel = "lTelCom",
                      .reportMaker = "lRptManODC",
                      .title = "lTitleODC",
                      .page = {"QRBand6", "QRBand5", "QRBand4", {"lSumNumODC", "lSumAmtODC"}},
                      .noteRows = 5,
                      .lengths = NoteLengths::OtcNote,
                      .pageCount = "lOutPageCountODC",
                      .reportMark = "lWWWODC"};

// Shorthand for the filler's lookup by name, used below to move and resize items.
rpt::ItemBase& item(rpt::Report& report, const QString& name) {
    return steps::ItemNamed(report, name);
}

// Moves each named item off the page with MoveOffPage's default offset, unlike the explicit -1000
// given to the seller label.
void moveOff(rpt::Report& report, std::initializer_list<const char*> names) {
    for (const char* name : names)
        steps::MoveOffPage(report, QString::fromLatin1(name));
}

void setHeads(rpt::Report& report, const db::Dataset& lines, const Note& note, const QString& comUnitId) {
    // Each entry holds a label, its caption and the column of the lines it shows; an empty label
    // name, as in notes without a remark, names a label the note has not.
    SetHeadLabels(report, lines,
                  {{note.clientName, "购货单位：", "Client_Name"},
                   {note.clientId, "购货单位编号：", "Client_ID2"},
                   {note.clientAddress, "地址：", "Post_Addr"},
                   {note.clientTel, "电话：", "Tel"},
                   {note.date, "开单日期：", "PerOut_Date"},
                   {note.billNo, "单据编号：", "OutBase_No"},
                   {note.remark, "备注：", "OutRemark"}});
    // The salesperson label is filled between the client group and the handler; the flag is false
    // for every note here.
    SetSalesperson(report, note.seller, lines, false);
    SetHeadLabels(report, lines, {{note.handler, "经办人：", "Out_Name"}});
    if (!note.codeHead.isEmpty())
        SetCodeHead(report, note.codeHead);
    // Uses the unit that the note was opened for, not one taken from the lines.
    SetCompanyLines(report, comUnitId, note.companyAddress, note.companyTel);
}

// The rows per page: the dialog's count when "每页最大行数" is chosen, else
// the note's own.
void page(LayoutForm& form, rpt::Report& report, int lines, const PrintOptions& options, const Note& note) {
    // When continuous paper is asked for, that paging stands alone and neither the tick nor the
    // row count below is read.
    if (PageContinuousIfAsked(form, report, lines, options, note.page))
        return;
    const bool typed = options.checked(QStringLiteral("cbMaxPrnRow"));
    // With the tick set, the note's own count is passed to TypedRowsPerPage too, for example 11
    // for the batch note; without it, that count is used as it stands.
    const int rows = typed ? TypedRowsPerPage(options, note.noteRows) : note.noteRows;
    // Only a typed count asks NoteLengthForRows for a band length that fits those rows; the note's
    // own count passes nullopt and leaves the length to PageByRows.
    PageByRows(form, report, lines, rows, typed ? NoteLengthForRows(note.lengths, rows) : std::nullopt);
}

// The remark column and the permit column, each on its own tick; both
// ticked leave the approval head where it was designed.
void hideBatchNoteColumns(rpt::Report& report, const PrintOptions& options) {
    // Hiding the remark column takes its head and its two rules off the page and moves QRLabel63
    // 40 to the right.
    if (options.checked(QStringLiteral("cbHideRptRemark"))) {
        moveOff(report, {"QRLabel56", "QRShape92", "QRShape80"});
        item(report, QStringLiteral("QRLabel63")).left += 40;
    }
    // Without the permit tick, the columns stay where they were laid out.
    if (!options.checked(QStringLiteral("cbHideRptAuthorizeNo")))
        return;
    // These lefts are read from QRLabel55 and lPermit_No before those items are moved off at the
    // end, so the order matters.
    item(report, QStringLiteral("QRLabel59")).left = item(report, QStringLiteral("QRLabel55")).left + 30;
    item(report, QStringLiteral("lCreate_Addr")).left = item(report, QStringLiteral("lPermit_No")).left;
    // The batch and approval heads and fields shift 40 left together.
    for (const char* name : {"QRLabel60", "lBatch_No", "QRLabel63", "lAuthorize_No"})
        item(report, QString::fromLatin1(name)).left -= 40;
    // Each rule sits 2 left of its field and is read after the shift: a field at 300 moves to 260,
    // so its rules go to 258.
    const double batchRule = item(report, QStringLiteral("lBatch_No")).left - 2;
    const double approvalRule = item(report, QStringLiteral("lAuthorize_No")).left - 2;
    item(report, QStringLiteral("QRShape75")).left = batchRule;
    item(report, QStringLiteral("QRShape89")).left = batchRule;
    item(report, QStringLiteral("QRShape78")).left = approvalRule;
    item(report, QStringLiteral("QRShape91")).left = approvalRule;
    // The permit head, its field and its two rules leave last, after every step above has read
    // their positions.
    moveOff(report, {"QRLabel55", "lPermit_No", "QRShape74", "QRShape87"});
}

void setInvoiceLabels(rpt::Report& report, const db::Dataset& lines, const PrintOptions& options) {
    // The invoice label is always filled first, then taken off the page when cbViewInvoice is not
    // ticked.
    SetHeadLabels(report, lines, {{"lInvoiceNo_9", "发票号：", "Invoice_No"}});
    if (!options.checked(QStringLiteral("cbViewInvoice")))
        moveOff(report, {"lInvoiceNo_9", "lInvoiceMan_9"});
    // The auditor label is only hidden here and never filled.
    if (options.checked(QStringLiteral("cbHideAuditor")))
        moveOff(report, {"lAuditor_9"});
}

// The retail-price note on A4 paper, 210 mm wide: its columns closer
// together, at these left positions.
void fitA4Width(rpt::Report& report) {
    // Keeps the page length; only the width changes, to 2100 with side margins of 50 each.
    report.page.setCustom(2100, report.page.length);
    report.page.leftMargin = 50;
    report.page.rightMargin = 50;
    // The maker head takes a spaced caption at width 27 and is set to autoSize.
    rpt::Label& maker = report.find<rpt::Label>(QStringLiteral("QRLabel55"));
    maker.caption = QStringLiteral(" 厂 家 ");
    maker.width = 27;
    maker.autoSize = true;
    // Five rules take the width 754, the same value as the left given below to QRShape52,
    // QRShape97 and QRShape39.
    for (const char* rule : {"QRShape40", "QRShape48", "QRShape55", "QRShape30", "QRShape31"})
        item(report, QString::fromLatin1(rule)).width = 754;
    // Pairs of item name and new left, built once. Each field sits by its head, for example
    // lCreate_Addr2 at 574 under QRLabel55 at 575.
    static const std::vector<std::pair<const char*, double>> lefts = {
        {"lTitleOut4", 200},       {"lTel_C4", 233},         {"lClient_ID4", 367},      {"lCo_Seller4", 367},
        {"lPerOut_DateOut4", 579}, {"lOutBase_NoOut4", 579}, {"lOut_UnitPrice2", 356},  {"QRLabel54", 467},
        {"lCurOut_Amt2", 446},     {"QRLabel73", 525},       {"lRetail_Price2", 485},   {"QRLabel55", 575},
        {"lCreate_Addr2", 574},    {"QRLabel56", 648},       {"lBatch_No2", 647},       {"QRLabel58", 701},
        {"lValid_Date2", 703},     {"QRLabel26", 490},       {"lTotalSumAmtOut4", 490}, {"lWWW10", 620},
        {"QRLabel16", 484},        {"lTel4", 341},           {"lHandleMan4", 341},      {"QRLabel15", 202},
        {"QRShape45", 448},        {"QRShape93", 448},       {"QRShape46", 519},        {"QRShape94", 519},
        {"QRShape27", 519},        {"QRShape99", 572},       {"QRShape100", 572},       {"QRShape47", 644},
        {"QRShape95", 644},        {"QRShape51", 700},       {"QRShape96", 700},        {"QRShape52", 754},
        {"QRShape97", 754},        {"QRShape39", 754},
    };
    for (const auto& [name, left] : lefts)
        item(report, QString::fromLatin1(name)).left = left;
    // Narrowed so they end before the next rules: lCreate_Addr2 runs from 574 to 642, short of
    // QRShape47 at 644, and lBatch_No2 runs from 647 to 697, short of QRShape51 at 700.
    item(report, QStringLiteral("lCreate_Addr2")).width = 68;
    item(report, QStringLiteral("lBatch_No2")).width = 50;
}

void setRetailNoteOptions(rpt::Report& report, const db::Dataset& lines, const PrintOptions& options) {
    // The handler label is filled from Out_Name only when cbHandleManSign is not ticked.
    if (!options.checked(QStringLiteral("cbHandleManSign")))
        SetHeadLabels(report, lines, {{"lHandleMan4", "经办人：", "Out_Name"}});
    // The bar-code tick only renames the column head QRLabel61.
    if (options.checked(QStringLiteral("cbViewOutBar_No")))
        steps::SetCaption(report, QStringLiteral("QRLabel61"), QStringLiteral("条码号"));
}

// A note's steps in order; `own` runs the note's own options after the
// heads, `paged` what follows the paging.
void printNote(const PrintCall& call, const Note& note,
               const std::function<void(rpt::Report&, const db::Dataset&)>& own,
               const std::function<void(rpt::Report&, bool continuous)>& paged) {
    // When the note fails to open, this returns before any item is touched.
    OpenedNote opened = OpenNote(call, note.formClass, note.sql);
    if (!opened.form)
        return;
    LayoutForm& form = *opened.form;
    const db::Dataset& lines = *opened.lines;
    const PrintOptions& options = call.options;
    // Every later step edits this one layout, taken from the opened form by the note's report
    // name.
    rpt::Report& report = form.report(note.report);
    setHeads(report, lines, note, opened.comUnitId);
    // The note's own options run after the heads, so they can hide labels the heads just filled,
    // as setInvoiceLabels does with lInvoiceNo_9.
    if (own)
        own(report, lines);
    // The logo goes in before the paging, between the note's header and footer bands.
    steps::PlaceLogo(options, report, note.page.headerBand, note.page.footerBand);
    SetMakerAndTitle(report, options, note.reportMaker, note.title);
    page(form, report, lines.recordCount(), options, note);
    // Runs after the paging with the continuous tick passed in, so its moves come after anything
    // the paging sets.
    if (paged)
        paged(report, options.checked(QStringLiteral("cbLinkPage")));
    // Closing comes last and takes the raw lines with the report, tag, page count and mark names.
    CloseNote(form, *opened.lines, options, {note.report, note.tag, note.pageCount, note.reportMark});
}

} // namespace batchnotes

} // namespace printing::outnotes

// The batch note hides columns by its ticks before the paging and may lift QRLabel8 after it.
void TZwVar::PrintOutBatchNote(const printing::PrintCall& call) {
    namespace notes = printing::outnotes::batchnotes;
    const printing::PrintOptions& options = call.options;
    notes::printNote(
        call, notes::batchNote,
        [&options](rpt::Report& report, const db::Dataset&) { notes::hideBatchNoteColumns(report, options); },
        [](rpt::Report& report, bool continuous) {
            // The foot printed once: its subtotal head at the top of it.
            if (continuous)
                notes::item(report, QStringLiteral("QRLabel8")).top = 0;
        });
}

// The valid-date note adds only its invoice and auditor labels and has no step after the paging.
void TZwVar::PrintOutValidDateNote(const printing::PrintCall& call) {
    namespace notes = printing::outnotes::batchnotes;
    const printing::PrintOptions& options = call.options;
    notes::printNote(call, notes::validDateNote,
                     [&options](rpt::Report& report, const db::Dataset& lines) {
                         notes::setInvoiceLabels(report, lines, options);
                     },
                     {});
}

// The salesperson leaves after the paper width, which would put it back.
void TZwVar::PrintOutBatchRetailNote(const printing::PrintCall& call) {
    namespace notes = printing::outnotes::batchnotes;
    const printing::PrintOptions& options = call.options;
    // The retail-price note fills its handler and bar-code head before the paging; afterwards it
    // may narrow to A4 and move the seller off.
    notes::printNote(
        call, notes::batchRetailNote,
        [&options](rpt::Report& report, const db::Dataset& lines) {
            notes::setRetailNoteOptions(report, lines, options);
        },
        [&options](rpt::Report& report, bool) {
            if (options.checked(QStringLiteral("cbPrnA4")))
                notes::fitA4Width(report);
            if (options.checked(QStringLiteral("cbHideRptSeller")))
                printing::FillerSteps::MoveOffPage(report, QStringLiteral("lCo_Seller4"), -1000);
        });
}

void TZwVar::PrintOutOtcNote(const printing::PrintCall& call) {
    // The OTC note runs only the shared steps: no options of its own and nothing after the paging.
    printing::outnotes::batchnotes::printNote(call, printing::outnotes::batchnotes::otcNote, {}, {});
}
