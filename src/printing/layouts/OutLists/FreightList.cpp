// "样式七(货运方式)": the bill's lines under the client box with the
// client's contact lines and the transport block, six a page; the preview's
// A4 button prints the same bill again on one A4 page of 30 rows a page.

#include "core/records/PrnInfor.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Report.h"
#include "printing/engine/Preview/Preview.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/OutLists/OutListSteps.h"
#include "printing/layouts/OutLists/OutLists.h"
#include "printing/layouts/OutLists/OutListsSql.h"
#include "printing/layouts/OutNotes/OutNoteSteps.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"
#include "printing/routines/OutPrints/OutPrintSteps.h"
#include "printing/routines/StylePrints/StyleSteps.h"

#include <memory>

namespace printing::outlists {

namespace freightlist {

namespace steps = FillerSteps;

const QString reportName = QStringLiteral("QuickRepHYFS");

void reprintOnA4(PrintOptions& options) {
    TZwVar::PrintOutTrafficList({options, TPrnInfor.LastBaseSql, TPrnInfor.LastBillNo, {}});
}

// The preview's A4 button prints the kept bill again with the options this
// list was printed with: the dialog's while it is open (its end withdraws
// the button), or a copy of options held in memory.
void offerA4Reprint(PrintOptions& options) {
    if (QObject* dialog = dynamic_cast<QObject*>(&options)) {
        TPreview_F::setA4Reprint([&options] { reprintOnA4(options); }, dialog);
        return;
    }
    if (const auto* memory = dynamic_cast<const MemoryOptions*>(&options)) {
        auto kept = std::make_shared<MemoryOptions>(*memory);
        TPreview_F::setA4Reprint([kept] { reprintOnA4(*kept); });
        return;
    }
    TPreview_F::setA4Reprint({});
}

// The A4 page holds 30 rows: a short bill fills its one page with blank
// rows, a long one runs over whole pages of 30.
void pageOnA4(LayoutForm& form, rpt::Report& report, int lines) {
    SetBandHeight(report, headerBand, 148);
    SetBandHeight(report, detailBand, 24);
    SetBandHeight(report, footerBand, 190);
    steps::PageByRows(form, lines, 30);
}

void page(LayoutForm& form, rpt::Report& report, int lines, const PrintOptions& options) {
    if (TPrnInfor.PrintingA4) {
        pageOnA4(form, report, lines);
    } else if (options.checked(QStringLiteral("cbLinkPage"))) {
        PageContinuous(form, report, lines);
        // The list on continuous paper is one document however long it runs.
        form.PrnPageCount = 1;
    } else {
        PageSixRows(form, report, lines);
    }
}

} // namespace freightlist

} // namespace printing::outlists

void TZwVar::PrintOutTrafficList(const printing::PrintCall& call) {
    using namespace printing::outlists;
    namespace steps = printing::FillerSteps;
    namespace notes = printing::outnotes;
    namespace freight = printing::outlists::freightlist;
    notes::OpenedNote note =
        notes::OpenNote(call, QStringLiteral("TQRPact_F"), printing::OutTrafficListSql, linesQuery);
    if (!note.form)
        return;
    TPrnInfor.LastBaseSql =
        printing::OutTrafficListSql(printing::outprints::BillOf(call.options, call.billNo));
    TPrnInfor.LastBillNo = call.billNo;
    freight::offerA4Reprint(call.options);
    printing::LayoutForm& form = *note.form;
    const db::Dataset& lines = *note.lines;
    const printing::PrintOptions& options = call.options;
    rpt::Report& report = form.report(freight::reportName);

    SetBillHeads(report, lines);
    notes::SetHeadLabels(report, lines,
                         {{"lOutRemark", "", "OutRemark"},
                          {"lTrafficMode_Name", "", "TrafficMode_Name"},
                          {"lInvoice_No", "", "Invoice_No"},
                          {"lPact_No1", "", "Pact_No"}});
    printing::styleprints::SetSeller(report, QStringLiteral("lCo_Seller"), lines);
    SetClientContact(report, note.comUnitId, steps::HeaderText(lines, QStringLiteral("Client_ID2")), true);
    SetCompanyBlock(report, note.comUnitId);
    steps::PlaceLogo(options, report, headerBand, footerBand);
    SetMakerAndTypedTitle(report, options);
    freight::page(form, report, lines.recordCount(), options);
    CloseList(form, options, freight::reportName, QStringLiteral("BuildOutListLine"));
}
