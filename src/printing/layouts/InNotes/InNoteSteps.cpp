/*
 * Shared steps that the inbound note prints run in a fixed order. OpenInNote loads the form and
 * runs the bill's statement on one of its queries. SetInHeads and SetMakerAndTitle then fill head
 * captions from the first row and from the dialog. PageByDialogRows, or a print's own paging,
 * splits the rows into pages, and CloseInNote runs the totals, sets the page count and hands the
 * report on. The dataset that OpenInNote returns lives on the returned form, so the form must
 * outlive every use of lines.
 */
#include "printing/layouts/InNotes/InNoteSteps.h"

#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/InNotes/InNotesSql.h"
#include "printing/layouts/OutNotes/OutNoteSteps.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/InPrints/InPrintsSql.h"

#include <map>

namespace printing::innotes {

namespace steps = FillerSteps;

OpenedInNote OpenInNote(const PrintCall& call, const QString& formClass, const QString& queryName) {
    OpenedInNote note;
    // Each early return leaves form empty and lines null, and callers test form before going on.
    if (!steps::CheckRight(QStringLiteral("B1")))
        return note;
    std::unique_ptr<LayoutForm> form = steps::CreateForm(formClass);
    if (!form)
        return note;
    db::Dataset& lines = form->query(queryName);
    // A blank or whitespace-only first text falls back to the stock-in base selection; any other
    // text is used as handed over, untrimmed.
    const QString base = call.firstText.trimmed().isEmpty() ? InBaseSql() : call.firstText;
    if (!steps::OpenQuery(lines, InNoteSql(base, call.billNo, TDBVar::state().CurComUnit_ID)))
        return note;
    // Every row is fetched and the cursor is put back on the first row, because the head captions
    // are read from whichever row is current.
    lines.fetchAll();
    lines.first();
    // The pointer is taken before the form is moved, and it stays valid because moving the
    // unique_ptr does not move the form it owns.
    note.lines = &lines;
    note.form = std::move(form);
    return note;
}

void SetInHeads(rpt::Report& report, const db::Dataset& lines, const PrintOptions& options,
                const InHeads& at) {
    const bool buyers = isOn(TSysPara.ViewBuyMan);
    outnotes::SetHeadLabels(report, lines,
                            {{at.supplier, "供货单位：", "SupplierCom_Name"},
                             {at.supplierId, "供货单位编号：", "Supplier_Com"},
                             {at.remark, "备注：", "InRemark"},
                             {at.buyer, "采购员：", buyers ? "Buy_Man" : "S_Seller"},
                             {at.handler, "经办人：", "In_Name"}});
    // An empty item name skips the store caption entirely. With the option off, the caption is
    // cleared rather than left at its design text.
    if (!at.storePos.isEmpty())
        steps::SetCaption(report, at.storePos,
                          options.checked(QStringLiteral("cbViewInStorePos"))
                              ? "仓库：" + steps::HeaderText(lines, QStringLiteral("StorePos_Name"))
                              : QString());
    if (!at.codeHead.isEmpty())
        outnotes::SetCodeHead(report, at.codeHead);
}

void SetMakerAndTitle(rpt::Report& report, const PrintOptions& options, const QString& makerLabel,
                      const QString& titleLabel, const QString& title) {
    steps::SetCaption(report, makerLabel, "制单员：" + options.text(QStringLiteral("eRptMan")));
    steps::SetCaption(report, titleLabel, TDBVar::state().CurComUnit_Name + title);
}

double InNoteLengthForRows(int rows) {
    // Example: 5 rows give 92 mm and 10 rows give 124 mm. A count such as 9 or 20 has no entry, so
    // it also falls back to 92.
    static const std::map<int, double> lengths = {{2, 74},  {3, 80},  {4, 86},   {5, 92},  {6, 98},
                                                  {7, 105}, {8, 112}, {10, 124}, {17, 168}};
    const auto found = lengths.find(rows);
    return found == lengths.end() ? 92 : found->second;
}

void PageByDialogRows(LayoutForm& form, rpt::Report& report, int lines, const PrintOptions& options) {
    const int rows = steps::RowsPerPage(options);
    // The page length uses the same row count as the paging, so the paper always matches the rows
    // that were put on it.
    steps::PageByRows(form, lines, rows);
    steps::SetPageLength(report, InNoteLengthForRows(rows));
}

void CloseInNote(LayoutForm& form, db::Dataset& lines, const PrintOptions& options, const InClose& close) {
    // The totals routine walks the rows, so the rows are rewound afterwards and the report starts
    // printing from the first one.
    form.runTotals(close.totalsRoutine, close.totalsTag);
    lines.first();
    rpt::Report& report = form.report(close.reportName);
    steps::SetCaption(report, close.pageCountLabel, steps::PageCountText(form.PrnPageCount));
    // The paper is made custom at the report's current size, so a width changed earlier (for
    // example by a widened layout) carries into the print.
    report.page.setCustom(report.page.width, report.page.length);
    steps::ClosePlain(form, close.reportName, options);
}

} // namespace printing::innotes
