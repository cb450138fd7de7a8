// The outbound styles 21 to 27: one routine runs the filler steps on any of
// them from its row of the style fillers.

#include "printing/layouts/OutStyles/OutStyles.h"

#include "core/records/DBVarState.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/OutNotes/OutNotePaging.h"
#include "printing/layouts/OutNotes/OutNoteSteps.h"
#include "printing/layouts/OutStyles/OutStyleFillers.h"
#include "printing/layouts/OutStyles/OutStylePaging.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"
#include "printing/routines/StylePrints/StyleSteps.h"

namespace printing::outstyles {

namespace {

namespace steps = FillerSteps;

// Writes the typed eTitleOut into lTitleOut plus the suffix, according to the filler's rule. Under
// Design the label keeps whatever caption the layout was drawn with.
void setTitle(rpt::Report& report, const PrintOptions& options, const StyleFiller& filler) {
    const QString label = "lTitleOut" + filler.suffix();
    const QString typed = options.text(QStringLiteral("eTitleOut"));
    switch (filler.title) {
    case TitleRule::UnitInFront:
        steps::SetCaption(report, label, styleprints::TitleWithUnit(typed, TDBVar::state().CurComUnit_Name));
        return;
    case TitleRule::AsTyped:
        steps::SetCaption(report, label, typed);
        return;
    case TitleRule::Design:
        return;
    }
}

// Continuous paper, or the rows typed into the dialog whichever paging
// button is chosen, with the style's length for that count.
void page(LayoutForm& form, rpt::Report& report, int lines, const PrintOptions& options,
          const StyleFiller& filler) {
    const QString s = filler.suffix();
    // When the dialog asks for continuous paper, PageContinuousIfAsked pages the note from the
    // style's detail, header and footer bands together with the subtotals it hides, and row paging
    // is skipped.
    if (outnotes::PageContinuousIfAsked(
            form, report, lines, options,
            {"DetailBandOut" + s, "PageHeaderBandOut" + s, "PageFooterBandOut" + s, filler.pageSubtotals}))
        return;
    // The dialog offers 2 to 17; a count below 1 pages as the outbound
    // styles do by default.
    const int rows = outnotes::TypedRowsPerPage(options, 10);
    // A count with no table entry, such as 9, passes none, and the layout keeps its design length.
    outnotes::PageByRows(form, report, lines, rows, StyleLengthForRows(filler.style, rows));
}

void print(const PrintCall& call, int style) {
    // This throws for any style outside 21 to 27; the seven routines below pass only numbers in
    // that range.
    const StyleFiller& filler = styleFiller(style);
    outnotes::OpenedNote note =
        outnotes::OpenNote(call, QStringLiteral("TRpt_FH_F"), [&filler](const OutPrintBill& bill) {
            return OutStyleLinesSql(bill, filler.columns);
        });
    // Without a form nothing is filled or printed.
    if (!note.form)
        return;
    LayoutForm& form = *note.form;
    db::Dataset& lines = *note.lines;
    const PrintOptions& options = call.options;
    const QString s = filler.suffix();
    rpt::Report& report = form.report(filler.layout());

    // The heads get the opened note's company unit id, which the UnitTel head uses in its query.
    SetStyleHeads(report, {lines, options, note.comUnitId}, filler.heads);
    // Only styles whose filler names a seller label set it, and the dialog's cbHideRptSeller tick
    // is passed along.
    if (!filler.seller.isEmpty())
        outnotes::SetSalesperson(report, filler.seller, lines,
                                 options.checked(QStringLiteral("cbHideRptSeller")));
    if (!filler.codeHead.isEmpty())
        outnotes::SetCodeHead(report, filler.codeHead);
    steps::PlaceLogo(options, report, "PageHeaderBandOut" + s, "PageFooterBandOut" + s);
    setTitle(report, options, filler);
    styleprints::SetTailText(report, "lTailSHD" + s, options.text(QStringLiteral("eTail")));
    // Paging takes the number of rows that the lines query returned.
    page(form, report, lines.recordCount(), options, filler);

    // Style 26 is the only filler without a page count, so it passes an empty label name.
    outnotes::CloseNote(
        form, lines, options,
        {filler.layout(), filler.tag, filler.pageCount ? "lOutPageCount" + s : QString(), {}});
}

} // namespace

// Each dispatch name maps to the matching TZwVar routine, which calls print with its style number
// from 21 to 27.
void RegisterOutStyles() {
    routines().add(QStringLiteral("TZwVar.PrintOutPickupNote"), TZwVar::PrintOutPickupNote);
    routines().add(QStringLiteral("TZwVar.PrintOutAuditorNote"), TZwVar::PrintOutAuditorNote);
    routines().add(QStringLiteral("TZwVar.PrintOutWrapNote"), TZwVar::PrintOutWrapNote);
    routines().add(QStringLiteral("TZwVar.PrintOutQualifiedNote"), TZwVar::PrintOutQualifiedNote);
    routines().add(QStringLiteral("TZwVar.PrintOutPiecesNote"), TZwVar::PrintOutPiecesNote);
    routines().add(QStringLiteral("TZwVar.PrintOutStoreNote"), TZwVar::PrintOutStoreNote);
    routines().add(QStringLiteral("TZwVar.PrintOutDistributionNote"), TZwVar::PrintOutDistributionNote);
}

} // namespace printing::outstyles

// Style 21; the six routines below differ only in the style number they pass, 22 to 27.
void TZwVar::PrintOutPickupNote(const printing::PrintCall& call) {
    printing::outstyles::print(call, 21);
}
void TZwVar::PrintOutAuditorNote(const printing::PrintCall& call) {
    printing::outstyles::print(call, 22);
}
void TZwVar::PrintOutWrapNote(const printing::PrintCall& call) {
    printing::outstyles::print(call, 23);
}
void TZwVar::PrintOutQualifiedNote(const printing::PrintCall& call) {
    printing::outstyles::print(call, 24);
}
void TZwVar::PrintOutPiecesNote(const printing::PrintCall& call) {
    printing::outstyles::print(call, 25);
}
void TZwVar::PrintOutStoreNote(const printing::PrintCall& call) {
    printing::outstyles::print(call, 26);
}
void TZwVar::PrintOutDistributionNote(const printing::PrintCall& call) {
    printing::outstyles::print(call, 27);
}
