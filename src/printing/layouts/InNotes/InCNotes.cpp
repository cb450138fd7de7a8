// The four inbound notes on TRpt_C_F: "样式九(存储)" (QuickRep_RKD),
// "样式十一(零散数)" (QuickRepIn_11), "入库调价单" (QuickRepIn_TJ) and
// "样式十(进货单)" (QuickRepIn_10). They share their steps and differ in
// their items' names, the heads they have and a few options of their own.

#include "core/records/DBVarState.h"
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
#include "printing/routines/OutPrints/OutPrintSteps.h"

#include <functional>

namespace printing::innotes {

namespace incnotes {

namespace steps = FillerSteps;

// One note's items. A head the note lacks has no name.
struct Note {
    // The report on TRpt_C_F that the note fills, also passed to CloseInNote.
    QString report;
    // The tag passed with CacuInTotals when the note is closed.
    QString totalsTag;
    InHeads heads;
    QString date;
    QString billNo;
    QString reportMaker;
    QString title;
    QString tail;
    // The detail, page header and page footer bands and the footer's quantity and amount sums,
    // used when continuous paging is asked for.
    outnotes::NotePage page;
    // The label CloseInNote is given for the page count.
    QString pageCount;
};

const Note storageNotice = {
    .report = "QuickRep_RKD",
    .totalsTag = "9",
    .heads = {.supplier = "lSupplier",
              .storePos = "lStorePos_Name",
              .supplierId = "lSupplier_ID",
              .remark = "lInRemark",
              .buyer = "lBuy_Man",
              .handler = "lIn_Name",
              .codeHead = "QRLabel10"},
    .date = "lIn_Date",
    .billNo = "lInWare_No",
    .reportMaker = "lRptManIn",
    .title = "lTitleIn",
    .tail = "lTailSHD",
    .page = {"DetailBandRKD", "PageHeaderBand2", "PageFooterBandRKD", {"lSumNumIn", "lSumAmtIn"}},
    .pageCount = "lInPageCount"};

const Note looseNote = {
    .report = "QuickRepIn_11",
    .totalsTag = "11",
    .heads = {.supplier = "lSupplier_11",
              .storePos = "lStorePos_Name_11",
              .supplierId = "lSupplier_ID_11",
              .remark = "lInRemark_11",
              .buyer = "lBuy_Man_11",
              .handler = "lIn_Name_11",
              .codeHead = "lMateID_11"},
    .date = "lIn_Date_11",
    .billNo = "lInWare_No_11",
    .reportMaker = "lRptManIn_11",
    .title = "lTitleIn_11",
    .tail = "lTailSHD_11",
    .page = {"DetailBandIn_11", "PageHeaderBand_11", "PageFooterBandIn_11", {"lSumNumIn_11", "lSumAmtIn_11"}},
    .pageCount = "lInPageCount_11"};

const Note adjustNote = {
    .report = "QuickRepIn_TJ",
    .totalsTag = "TJ",
    .heads = {.supplier = "lSupplier_TJ",
              .storePos = "lStorePos_Name_TJ",
              .supplierId = "lSupplier_ID_TJ",
              .remark = "lInRemark_TJ",
              .buyer = "lBuy_Man_TJ",
              .handler = "lIn_Name_TJ",
              .codeHead = "lMateID_TJ"},
    .date = "lIn_Date_TJ",
    .billNo = "lInWare_No_TJ",
    .reportMaker = "lRptManIn_TJ",
    .title = "lTitleIn_TJ",
    .tail = "lTailSHD_TJ",
    .page = {"DetailBandIn_TJ", "PageHeaderBand_TJ", "PageFooterBandIn_TJ", {"lSumNumIn_TJ", "lSumAmtIn_TJ"}},
    .pageCount = "lInPageCount_TJ"};

// Every head but the handler is empty, so SetInHeads gets no name for the supplier, store,
// supplier id, remark, buyer or code head.
const Note purchaseNote = {.report = "QuickRepIn_10",
                           .totalsTag = "10",
                           // The purchase note names neither supplier nor store.
                           .heads = {.supplier = {},
                                     .storePos = {},
                                     .supplierId = {},
                                     .remark = {},
                                     .buyer = {},
                                     .handler = "lIn_Name_10",
                                     .codeHead = {}},
                           .date = "lIn_Date_10",
                           .billNo = "lInWare_No_10",
                           .reportMaker = "lRptManIn_10",
                           .title = "lTitleIn_10",
                           .tail = "lTailIn_10",
                           .page = {"DetailBandIn_10",
                                    "PageHeaderBandIn_10",
                                    "PageFooterBandIn_10",
                                    {"lSumNumIn_10", "lSumAmtIn_10"}},
                           .pageCount = "lInPageCount_10"};

// The signers of the loose note when the dialog gives none of its own.
const QString looseSigners =
    QStringLiteral("验收员：               保管员：               业务员：               财务：");

// A head in a size of its own, in the font it printed in.
void setPoints(rpt::Report& report, const QString& labelName, double points) {
    // The label is looked up before any change; if it inherits its font, it takes the font of the
    // band holding an item of that name (the last such band if several), so the size change keeps
    // the family and style it printed in.
    rpt::Label& label = report.find<rpt::Label>(labelName);
    if (label.parentFont)
        for (const rpt::Band& band : report.bands)
            for (const rpt::Item& item : band.items)
                if (rpt::common(item).name == labelName)
                    label.font = band.font;
    label.parentFont = false;
    label.font.points = points;
}

// The loose note's columns and signers by the dialog's ticks.
void setLooseOptions(rpt::Report& report, const db::Dataset& lines, const PrintOptions& options) {
    // A ticked creation date only renames the column head QRLabel90; unticked, the creation date
    // cell moves off the page.
    if (options.checked(QStringLiteral("cbViewInCreateDate")))
        steps::SetCaption(report, QStringLiteral("QRLabel90"), QStringLiteral("生产日期"));
    else
        steps::MoveOffPage(report, QStringLiteral("lCreateDate_11"));
    // Ticked, the head is renamed and set to 7 points, presumably to fit the longer title;
    // unticked, the column keeps its design.
    if (options.checked(QStringLiteral("cbViewOKNum"))) {
        steps::SetCaption(report, QStringLiteral("QRLabel91"), QStringLiteral("验收合格数量"));
        setPoints(report, QStringLiteral("QRLabel91"), 7);
    }
    // When cbIsOutSignMan is ticked, the dialog's text is used even if it is empty; otherwise the
    // fixed signers line prints.
    steps::SetCaption(report, QStringLiteral("lSignMan_11"),
                      options.checked(QStringLiteral("cbIsOutSignMan"))
                          ? options.text(QStringLiteral("eOutSignMan"))
                          : looseSigners);
    // The verify date prints as a head with the bill's In_Date, or moves off the page when
    // unticked.
    if (options.checked(QStringLiteral("cbViewVerifyDate")))
        steps::SetCaption(report, QStringLiteral("lVerify_Date"),
                          "验收日期：" + steps::HeaderText(lines, QStringLiteral("In_Date")));
    else
        steps::MoveOffPage(report, QStringLiteral("lVerify_Date"));
}

// What a note does beyond the shared heads: its date and bill number, and
// its own options.
using OwnHeads = std::function<void(rpt::Report&, const db::Dataset&, const PrintOptions&)>;

// Shared by all four notes, in this order: open the note and its lines, fill the shared heads,
// then the note's own heads (which can overwrite a shared one), maker and title, the two-line
// tail, paging, and last the close with totals and page count.
void printNote(const PrintCall& call, const Note& note, const QString& title, const OwnHeads& ownHeads) {
    OpenedInNote opened = OpenInNote(call, QStringLiteral("TRpt_C_F"), QStringLiteral("ADOQuery1"));
    // When the note cannot be opened, nothing is filled or shown.
    if (!opened.form)
        return;
    LayoutForm& form = *opened.form;
    const db::Dataset& lines = *opened.lines;
    const PrintOptions& options = call.options;
    rpt::Report& report = form.report(note.report);
    SetInHeads(report, lines, options, note.heads);
    ownHeads(report, lines, options);
    SetMakerAndTitle(report, options, note.reportMaker, note.title, title);
    outprints::SetTwoLineTail(report, note.tail, options.text(QStringLiteral("eTail")));
    // When continuous paging is not asked for or not applied, the note is paged by the dialog's
    // row count instead.
    if (!outnotes::PageContinuousIfAsked(form, report, lines.recordCount(), options, note.page))
        PageByDialogRows(form, report, lines.recordCount(), options);
    // CloseInNote gets the lines dataset, not the const view used above, together with the report,
    // the totals routine, the note's tag and its page-count label.
    CloseInNote(form, *opened.lines, options, {note.report, "CacuInTotals", note.totalsTag, note.pageCount});
}

QString dialogTitle(const PrintOptions& options) {
    return options.text(QStringLiteral("eTitleIn"));
}

// Opened on the date and the number of the bill, as the notice.
OwnHeads billHeads(const Note& note) {
    // The lambda holds `note` by reference; every caller passes one of the namespace-scope notes,
    // which outlive it.
    return [&note](rpt::Report& report, const db::Dataset& lines, const PrintOptions&) {
        outnotes::SetHeadLabels(
            report, lines, {{note.date, "开单日期：", "In_Date"}, {note.billNo, "单据编号：", "InWare_No"}});
    };
}

} // namespace incnotes

} // namespace printing::innotes

void TZwVar::PrintInStorageNotice(const printing::PrintCall& call) {
    using namespace printing::innotes::incnotes;
    printNote(call, storageNotice, dialogTitle(call.options), billHeads(storageNotice));
}

void TZwVar::PrintInLooseNote(const printing::PrintCall& call) {
    using namespace printing::innotes::incnotes;
    printNote(call, looseNote, dialogTitle(call.options),
              [](rpt::Report& report, const db::Dataset& lines, const printing::PrintOptions& options) {
                  // The tick changes only the date's head text; the value is In_Date either way.
                  const bool arrival = options.checked(QStringLiteral("cbOpenAsArriveDate"));
                  printing::outnotes::SetHeadLabels(
                      report, lines,
                      {{looseNote.date, arrival ? "到货日期：" : "开单日期：", "In_Date"},
                       {looseNote.billNo, "单据编号：", "InWare_No"}});
                  setLooseOptions(report, lines, options);
              });
}

// An adjustment keeps its rows under the stock-in bill's number and its own
// number ("TJ" and that number) in Head_No: the original number is the bill's.
void TZwVar::PrintInPriceAdjust(const printing::PrintCall& call) {
    using namespace printing::innotes::incnotes;
    // The adjustment's title is fixed, not taken from eTitleIn.
    printNote(call, adjustNote, QStringLiteral("入库调价单"),
              [](rpt::Report& report, const db::Dataset& lines, const printing::PrintOptions&) {
                  // In_Date heads as the adjustment date; InWare_No prints under lHead_No_TJ as
                  // the original number; Head_No prints as the bill's own number.
                  printing::outnotes::SetHeadLabels(report, lines,
                                                    {{adjustNote.date, "调单日期：", "In_Date"},
                                                     {"lHead_No_TJ", "原单据编号：", "InWare_No"},
                                                     {adjustNote.billNo, "单据编号：", "Head_No"}});
              });
}

void TZwVar::PrintPurchaseNote(const printing::PrintCall& call) {
    using namespace printing::innotes::incnotes;
    printNote(call, purchaseNote, dialogTitle(call.options),
              [](rpt::Report& report, const db::Dataset& lines, const printing::PrintOptions& options) {
                  // The purchase note uses the same date and number heads as the notice, plus a
                  // line naming the current company unit.
                  billHeads(purchaseNote)(report, lines, options);
                  printing::FillerSteps::SetCaption(report, QStringLiteral("lComName_10"),
                                                    "进货单位：" + TDBVar::state().CurComUnit_Name);
              });
}
