// "样式十三(销售送货单)": the bill's lines under the client box with the
// client's contact lines and the settlement mode, six a page, the grand
// totals on the last page and the tail under the signers.

#include "platform/db/Dataset.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/OutLists/OutListSteps.h"
#include "printing/layouts/OutLists/OutLists.h"
#include "printing/layouts/OutLists/OutListsSql.h"
#include "printing/layouts/OutNotes/OutNoteSteps.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"
#include "printing/routines/OutPrints/OutPrintSteps.h"

void TZwVar::PrintSaleDeliveryNote(const printing::PrintCall& call) {
    using namespace printing::outlists;
    namespace steps = printing::FillerSteps;
    namespace notes = printing::outnotes;
    const QString reportName = QStringLiteral("QuickRepXSSHD");
    notes::OpenedNote note =
        notes::OpenNote(call, QStringLiteral("TRpt_OutNew_F"), printing::SaleDeliveryNoteSql, linesQuery);
    if (!note.form)
        return;
    printing::LayoutForm& form = *note.form;
    const db::Dataset& lines = *note.lines;
    const printing::PrintOptions& options = call.options;
    rpt::Report& report = form.report(reportName);

    SetBillHeads(report, lines);
    notes::SetHeadLabels(report, lines, {{"lAmtMode_Name", "", "AmtMode_Name"}});
    steps::MoveOffPage(report, QStringLiteral("lCo_Seller"), -1000);
    SetClientContact(report, note.comUnitId, steps::HeaderText(lines, QStringLiteral("Client_ID2")), false);
    SetCompanyBlock(report, note.comUnitId);
    steps::PlaceLogo(options, report, headerBand, footerBand);
    SetMakerAndTypedTitle(report, options);
    printing::outprints::SetTwoLineTail(report, QStringLiteral("lTailSHD"),
                                        options.text(QStringLiteral("eTail")));
    if (options.checked(QStringLiteral("cbLinkPage")))
        PageContinuous(form, report, lines.recordCount());
    else
        PageSixRows(form, report, lines.recordCount());
    // The line's totals routine keeps the grand totals' texts for the last
    // footer, which alone prints them.
    CloseList(form, options, reportName, QStringLiteral("BuildDeliveryLine"));
}
