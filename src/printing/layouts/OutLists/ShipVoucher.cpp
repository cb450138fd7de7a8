// "发货凭证": one voucher block per goods line of the bill and a summary copy
// after them, built by the layout form; the filler picks the paper.

#include "platform/rpt/Band.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/OutLists/OutLists.h"
#include "printing/layouts/OutLists/OutListsSql.h"
#include "printing/layouts/OutNotes/OutNoteSteps.h"
#include "printing/routines/FillerSteps.h"

namespace printing::outlists {

namespace shipvoucher {

namespace steps = FillerSteps;

const QString layoutName = QStringLiteral("QuickRep_FHPZ");

// The 241 x 279.4 mm paper with a shorter block from the top edge, 15 mm
// in; otherwise A4.
void choosePaper(rpt::Report& report, bool narrowPaper) {
    rpt::Band* detail = steps::BandNamed(report, QStringLiteral("DetailBandFHPZ"));
    rpt::PageSetup& page = report.page;
    if (narrowPaper) {
        page.setCustom(page.width, page.length);
        page.orientation = rpt::Orientation::Portrait;
        page.topMargin = 0;
        page.leftMargin = 150;
    } else {
        page.setPaper(QPageSize::A4, rpt::Orientation::Portrait);
    }
    if (detail)
        detail->height = narrowPaper ? 333 : 346;
}

} // namespace shipvoucher

} // namespace printing::outlists

void TZwVar::PrintShipVoucher(const printing::PrintCall& call) {
    using namespace printing;
    namespace voucher = outlists::shipvoucher;
    const PrintOptions& options = call.options;
    outnotes::OpenedNote note = outnotes::OpenNote(call, QStringLiteral("TRpt_FH_F"), ShipVoucherSql);
    if (!note.form)
        return;
    LayoutForm& form = *note.form;
    rpt::Report& report = form.report(voucher::layoutName);
    form.setField(QStringLiteral("VoucherRptMan"), options.text(QStringLiteral("eRptMan")));
    form.setField(QStringLiteral("BigFont"), options.checked(QStringLiteral("cbBigRptFont")));
    form.runTotals(QStringLiteral("BuildShipVoucherGrid"), {});
    voucher::choosePaper(report, options.checked(QStringLiteral("cbPrn279")));
    // Whichever paper was chosen prints as custom paper of its size, the
    // dialog's own margins applied by the closing.
    report.page.setCustom(report.page.width, report.page.length);
    FillerSteps::ClosePlain(form, voucher::layoutName, options);
}
