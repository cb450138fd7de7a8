// "发票清单": the lines of several outbound bills on one list, headed by the
// client of the first line and numbered with the running print code that
// each directly printed list uses up.

#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/services/InvoiceServices.h"
#include "core/sql/SqlExec.h"
#include "core/text/DateHelpers.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/OutLists/OutLists.h"
#include "printing/layouts/OutLists/OutListsSql.h"
#include "printing/layouts/OutNotes/OutNotePaging.h"
#include "printing/layouts/OutNotes/OutNoteSteps.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/OutPrints/OutPrintSteps.h"
#include "printing/routines/StylePrints/StyleSteps.h"

namespace printing::outlists {

namespace invoicelist {

namespace steps = FillerSteps;

const QString layoutName = QStringLiteral("QuickRepOut_6");
const QString query = QStringLiteral("ADOQuery1");
// The layout's own band names.
const QString headerBand = QStringLiteral("PageHeaderBand_6");
const QString detailBand = QStringLiteral("DetailBandOut_6");
const QString footerBand = QStringLiteral("PageFooterBandOut_6");
// The design length of the list is that of 5 rows a page.
constexpr int designRows = 5;

// The stored code of the next list; a database that has printed none starts
// the working year at 000001.
QString printCode() {
    const QString stored = TMVars::QueryScalarText(InvoiceListPrintNoSql());
    return stored.isEmpty() ? TMVars::YearText(TMVars::state().LoginDate) + "000001" : stored;
}

void setHeads(rpt::Report& report, const db::Dataset& lines, const PrintOptions& options) {
    outnotes::SetHeadLabels(report, lines,
                            {{"lClient_NameOut_6", "购货单位：", "Client_Name"},
                             {"lClient_ID2_6", "购货单位编号：", "Client_ID2"},
                             {"lPerOut_DateOut_6", "开单日期：", "PerOut_Date"},
                             {"lSellor_6", "业务员：", "Co_Seller"},
                             {"lHandleMan_6", "经办人：", "Out_Name"}});
    steps::SetCaption(report, QStringLiteral("lOutBase_NoOut_6"), "打印编码：" + printCode());
    steps::PlaceLogo(options, report, headerBand, footerBand);
    steps::SetCaption(report, QStringLiteral("lRptManOut_6"),
                      "开票员：" + options.text(QStringLiteral("eRptMan")));
    steps::SetCaption(
        report, QStringLiteral("lTitleOut_6"),
        styleprints::TitleWithUnit(QStringLiteral("发票清单"), TDBVar::state().CurComUnit_Name));
    styleprints::SetTailText(report, QStringLiteral("lTailSHD_6"), options.text(QStringLiteral("eTail")));
}

// Continuous paper, or the dialog's rows a page whichever paging button is
// chosen.
void page(LayoutForm& form, rpt::Report& report, int lines, const PrintOptions& options) {
    if (outnotes::PageContinuousIfAsked(form, report, lines, options,
                                        {detailBand,
                                         headerBand,
                                         footerBand,
                                         {QStringLiteral("lSumNumOut_6"), QStringLiteral("lSumAmtOut_6")}}))
        return;
    const int rows = outnotes::TypedRowsPerPage(options, designRows);
    outnotes::PageByRows(form, report, lines, rows,
                         outnotes::NoteLengthForRows(outnotes::NoteLengths::InvoiceList, rows));
}

} // namespace invoicelist

} // namespace printing::outlists

void TZwVar::PrintInvoiceList(const printing::PrintCall& call) {
    using namespace printing;
    namespace list = outlists::invoicelist;
    namespace steps = FillerSteps;
    const PrintOptions& options = call.options;
    const OutPrintBill bill = outprints::BillOf(options, QString());
    const QString sql = InvoiceListSql(InvoiceListBills(call.billNo), bill.comUnitId, bill.items);
    const std::unique_ptr<LayoutForm> form =
        outprints::OpenBillLines(QStringLiteral("TRpt_C_F"), list::query, sql);
    if (!form)
        return;
    db::Dataset& lines = form->query(list::query);
    rpt::Report& report = form->report(list::layoutName);

    list::setHeads(report, lines, options);
    list::page(*form, report, lines.recordCount(), options);
    form->runTotals(QStringLiteral("CacuInvoiceListTotals"), {});
    lines.first();
    steps::SetCaption(report, QStringLiteral("lOutPageCount_6"), steps::PageCountText(form->PrnPageCount));
    steps::SetReportMark(report, QStringLiteral("lWWW1_6"));
    steps::ClosePlain(*form, list::layoutName, options);
    // A list printed at once has used its code; a previewed one has not (the
    // preview window advances it when it prints the pages).
    if (TDBVar::state().DirectPrint)
        TDBVar::AdvanceInvoiceListPrintNo();
}
