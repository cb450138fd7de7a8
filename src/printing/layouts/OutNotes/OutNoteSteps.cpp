/*
 * Holds the filler steps shared by the outbound note routines. OpenNote runs first and yields the
 * form, its lines dataset and the company unit that the later steps take. The middle steps fill
 * head captions from the first line, the salesperson, code head, company, maker and title labels,
 * and page the note either on continuous paper or by rows. CloseNote runs last: it runs the
 * totals, rewinds the lines, sets the optional page-count and mark labels and hands the form to
 * the plain close.
 */
#include "printing/layouts/OutNotes/OutNoteSteps.h"

#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/OutPrints/OutPrintSteps.h"
#include "printing/routines/StylePrints/StyleSteps.h"

namespace printing::outnotes {

namespace steps = FillerSteps;

OpenedNote OpenNote(const PrintCall& call, const QString& formClass, NoteSql sqlOf,
                    const QString& queryName) {
    // The bill comes from the dialog options and the call's bill number. sqlOf turns it into the
    // note's statement, which OrderedByRow wraps before the lines are opened.
    const OutPrintBill bill = outprints::BillOf(call.options, call.billNo);
    OpenedNote note;
    note.form = outprints::OpenBillLines(formClass, queryName, OrderedByRow(sqlOf(bill)));
    // With no form, lines stays null, so callers must test form before they dereference lines.
    if (note.form)
        note.lines = &note.form->query(queryName);
    note.comUnitId = bill.comUnitId;
    return note;
}

// Skipping a label with an empty name lets one call list items that only some layouts carry.
void SetHeadLabels(rpt::Report& report, const db::Dataset& lines, std::initializer_list<HeadLabel> labels) {
    for (const HeadLabel& head : labels)
        if (!head.label.isEmpty())
            steps::SetCaption(report, head.label, head.prefix + steps::HeaderText(lines, head.column));
}

void SetSalesperson(rpt::Report& report, const QString& label, const db::Dataset& lines, bool hide) {
    // Without ViewSeller the label is pushed to -1000 instead of being captioned. hide pushes it
    // there after either branch, so hide wins even when salespeople are shown.
    if (isOn(TSysPara.ViewSeller))
        steps::SetCaption(report, label,
                          "业 务 员：" + steps::HeaderText(lines, QStringLiteral("Co_Seller")));
    else
        steps::MoveOffPage(report, label, -1000);
    if (hide)
        steps::MoveOffPage(report, label, -1000);
}

void SetCodeHead(rpt::Report& report, const QString& label) {
    steps::SetCaption(report, label,
                      isOn(TSysPara.PrnSelfDefNo) ? QStringLiteral("编  号") : TSysPara.GoodsWord + "编号");
}

void SetCompanyLines(rpt::Report& report, const QString& comUnitId, const QString& addressLabel,
                     const QString& telLabel) {
    // The unit row is read by position: column 1 is the address and column 0 the telephone.
    // QStringList::value gives an empty string for a missing index, so with no row both labels
    // keep only their prefixes.
    const QStringList unit = TMVars::QueryRow(OutComUnitSql(comUnitId));
    steps::SetCaption(report, addressLabel, "地址：" + unit.value(1));
    steps::SetCaption(report, telLabel, "电话：" + unit.value(0));
}

void SetMakerAndTitle(rpt::Report& report, const PrintOptions& options, const QString& makerLabel,
                      const QString& titleLabel) {
    steps::SetCaption(report, makerLabel, "开票员：" + options.text(QStringLiteral("eRptMan")));
    steps::SetCaption(report, titleLabel,
                      styleprints::TitleWithUnit(options.text(QStringLiteral("eTitleOut")),
                                                 TDBVar::state().CurComUnit_Name));
}

bool PageContinuousIfAsked(LayoutForm& form, rpt::Report& report, int lines, const PrintOptions& options,
                           const NotePage& page) {
    // With the tick off, nothing is touched and false tells the caller to page by rows instead.
    if (!options.checked(QStringLiteral("cbLinkPage")))
        return false;
    // The header and footer bands go in together as one pair next to the detail band, followed by
    // the page subtotal labels.
    styleprints::PageContinuous(form, report, lines,
                                {page.detailBand, {page.headerBand, page.footerBand}, 8, page.pageSubtotals});
    return true;
}

void PageByRows(LayoutForm& form, rpt::Report& report, int lines, int rows, std::optional<double> lengthMm) {
    // The rows per page are set in every case. The page length changes only when the note's table
    // had one for this count.
    steps::PageByRows(form, lines, rows);
    if (lengthMm)
        steps::SetPageLength(report, *lengthMm);
}

void CloseNote(LayoutForm& form, db::Dataset& lines, const PrintOptions& options, const NoteClose& close) {
    // The totals of the given tag run first, then first() puts the cursor back on the first line
    // before the report is closed and printed.
    form.runTotals(QStringLiteral("CacuOutTotals"), close.totalsTag);
    lines.first();
    rpt::Report& report = form.report(close.reportName);
    // An empty label name means the layout has no such item, and that step is skipped.
    if (!close.pageCountLabel.isEmpty())
        steps::SetCaption(report, close.pageCountLabel, steps::PageCountText(form.PrnPageCount));
    if (!close.reportMarkLabel.isEmpty())
        steps::SetReportMark(report, close.reportMarkLabel);
    steps::ClosePlain(form, close.reportName, options);
}

} // namespace printing::outnotes
