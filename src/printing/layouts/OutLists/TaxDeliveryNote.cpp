// "发货单(含税)": a block of three rows per goods line with its wholesale,
// tax and retail figures, built by the layout form. A line whose discount is
// not above 0 would end the note halfway, so such a bill prints nothing.

#include "platform/rpt/Band.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/OutLists/OutLists.h"
#include "printing/layouts/OutLists/OutListsSql.h"
#include "printing/layouts/OutNotes/OutNoteSteps.h"
#include "printing/routines/FillerSteps.h"

namespace printing::outlists {

namespace taxdelivery {

const QString layoutName = QStringLiteral("QuickRep_FHD");

// The form names the first line whose discount is not above 0 to the
// operator; true when there is one. The lines are left at their first row.
bool discountRefused(LayoutForm& form) {
    form.runTotals(QStringLiteral("CheckTaxDeliveryAgio"), {});
    return form.field(QStringLiteral("TaxDeliveryAgioRefused")).toBool();
}

void setFields(LayoutForm& form, const PrintOptions& options) {
    form.setField(QStringLiteral("VoucherRptMan"), options.text(QStringLiteral("eRptMan")));
    form.setField(QStringLiteral("HideGoodsCode"), options.checked(QStringLiteral("cbNotPrnNo")));
    form.setField(QStringLiteral("HideComTel"), options.checked(QStringLiteral("cbNotPrnTel")));
    form.setField(QStringLiteral("HideComAddr"), !options.checked(QStringLiteral("cbPrnComAddr")));
    form.setField(QStringLiteral("BigFont"), options.checked(QStringLiteral("cbBigRptFont")));
}

// The big-font note: 220 x 297 mm with narrow margins and an 11 pt report
// font, for the block's wide geometry.
void setBigFontPaper(rpt::Report& report) {
    rpt::PageSetup& page = report.page;
    page.setCustom(2200, 2970);
    page.leftMargin = page.rightMargin = 100;
    page.topMargin = page.bottomMargin = 50;
    report.font.points = 11;
}

} // namespace taxdelivery

} // namespace printing::outlists

void TZwVar::PrintTaxDeliveryNote(const printing::PrintCall& call) {
    using namespace printing;
    namespace note = outlists::taxdelivery;
    const PrintOptions& options = call.options;
    outnotes::OpenedNote opened = outnotes::OpenNote(call, QStringLiteral("TRpt_FH_F"), TaxDeliveryNoteSql);
    if (!opened.form)
        return;
    LayoutForm& form = *opened.form;
    if (note::discountRefused(form))
        return;
    rpt::Report& report = form.report(note::layoutName);
    note::setFields(form, options);
    if (options.checked(QStringLiteral("cbBigRptFont")))
        note::setBigFontPaper(report);
    form.runTotals(QStringLiteral("BuildTaxDeliveryGrid"), {});
    if (rpt::Band* detail = FillerSteps::BandNamed(report, QStringLiteral("DetailBandFHD")))
        detail->height = 346;
    // Printed as custom paper of its size, the dialog's own margins applied
    // by the closing.
    report.page.setCustom(report.page.width, report.page.length);
    FillerSteps::ClosePlain(form, note::layoutName, options);
}
