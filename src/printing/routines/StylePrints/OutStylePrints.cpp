/*
 * Fills and pages four stock-out bill prints from one bill's grouped lines. The sales list and the
 * validity note share printSaleStyle, which a SaleLayout drives by naming its form, report, query,
 * labels and totals routine. The page-subtotal and price-list notes have routines of their own.
 * Each routine opens the bill lines on a layout form and writes header captions through caption,
 * which returns the label's caption by reference. It then places the logo, pages either
 * continuously or by rows per page, runs the form's totals, rewinds the lines and closes or
 * prepares the report. A routine returns at once when OpenBillLines gives no form.
 */
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "platform/rpt/Report.h"
#include "printing/engine/Preview/Preview.h"
#include "printing/engine/PrintOptions.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/OutPrints/OutPrintSteps.h"
#include "printing/routines/StylePrints/StylePrints.h"
#include "printing/routines/StylePrints/StylePrintsSql.h"
#include "printing/routines/StylePrints/StyleSteps.h"

namespace printing {

namespace outstyles {

namespace steps = FillerSteps;

// Returns a reference into the report, so assigning to the result rewrites the named label's
// caption in place.
QString& caption(rpt::Report& report, const QString& name) {
    return report.find<rpt::Label>(name).caption;
}

// Joins the dialog's eTitleOut text with the current company unit's name; the two sale styles and
// the page-subtotal note put the result in lTitleOut.
QString unitTitle(const PrintOptions& options) {
    return styleprints::TitleWithUnit(options.text(QStringLiteral("eTitleOut")),
                                      TDBVar::state().CurComUnit_Name);
}

// The rows per page and, where the dialog gave the count, the page length
// of its table.
void pageByRows(LayoutForm& form, rpt::Report& report, int lines, const PrintOptions& options,
                styleprints::RowsTable table) {
    // OutRowsPerPage sets this flag through its reference parameter to say whether the row count
    // came from the dialog.
    bool fromDialog = false;
    const int rows = styleprints::OutRowsPerPage(options, fromDialog);
    steps::PageByRows(form, lines, rows);
    // Without a dialog count only the rows per page change, and the layout's own page length
    // stays.
    if (!fromDialog)
        return;
    // PageLengthForRows may give no value for a row count, in which case the page length is left
    // as it is.
    if (const auto length = styleprints::PageLengthForRows(table, rows))
        steps::SetPageLength(report, *length);
}

// What the sales list and the validity note share: layout names and head.
struct SaleLayout {
    const char* formClass;
    const char* reportName;
    const char* query;
    // The label named as the page subtotal, both in continuous paging and when SetSaleAmounts
    // fills the amounts.
    const char* pageSubtotal;
    const char* totalLabel;
    const char* grandLabel;
    const char* totalsRoutine;
    // Passed with the routine name to runTotals; the sales list passes an empty tag and the expiry
    // note passes "20".
    const char* totalsTag;
    // Chooses the rows table that pageByRows consults for the page length.
    styleprints::RowsTable table;
    // True only for the expiry note. It turns setValidityOptions on, and turns the report mark and
    // the sales-list column hiding off.
    bool validityOptions;
};

const SaleLayout salesList = {"TRptStatRetire_F",
                              "QuickRepSaleList",
                              "QAuditorOut",
                              "lSumSmallAmt_15",
                              "lTotalSumAmtOut",
                              "lAllSumAmtOut",
                              "CacuSaleListTotals",
                              "",
                              styleprints::RowsTable::SalesList,
                              false};
const SaleLayout expiryNote = {"TRpt_OutNew_F",
                               "QuickRepOut_20",
                               "ADOQuery1",
                               "lSumSmallAmt_20",
                               "lTotalOutAmt_20",
                               "lAllSumAmtOut_20",
                               "CacuOutStyleTotals",
                               "20",
                               styleprints::RowsTable::ExpiryNote,
                               true};

void setSaleHeader(rpt::Report& report, const db::Dataset& lines, const PrintOptions& options,
                   const QString& comUnitId, bool reportMark) {
    // HeaderText reads the named field from the bill lines, and each label puts its fixed prefix
    // in front of it.
    caption(report, "lClient_NameOut") = "购货单位：" + steps::HeaderText(lines, "Client_Name");
    caption(report, "lPerOut_DateOut") = "日期：" + steps::HeaderText(lines, "PerOut_Date");
    caption(report, "lOutBase_NoOut") = "清单编号：" + steps::HeaderText(lines, "OutBase_No");
    // The row comes back as Post_Addr then Tel, the order StyleComUnitAddrSql selects.
    // QStringList::value gives an empty string for a missing index, so with no unit row both
    // captions keep only their prefixes.
    const QStringList unit = TMVars::QueryRow(StyleComUnitAddrSql(comUnitId));
    caption(report, "lPost_Addr_C") = "地址：" + unit.value(0);
    caption(report, "lTel_C") = "电话：" + unit.value(1);
    styleprints::SetTailText(report, QStringLiteral("lTail2"), options.text(QStringLiteral("eTail")));
    styleprints::SetSeller(report, QStringLiteral("lCo_Seller"), lines);
    caption(report, "lRptManOut") = "制单人：" + options.text(QStringLiteral("eRptMan"));
    caption(report, "lTitleOut") = unitTitle(options);
    // Set only when the caller passes true, which printSaleStyle does for the sales list and not
    // for the expiry note.
    if (reportMark)
        steps::SetReportMark(report, QStringLiteral("lWWW1"));
}

void hideSalesListColumns(rpt::Report& report, const PrintOptions& options) {
    // Dropping the number column starts the name 4 past where the number started: an lMaterial_ID
    // at left 30 puts lMaterial_Name at 34. QRLabel45 also moves 50 to the left.
    if (options.checked(QStringLiteral("cbNotPrnNo"))) {
        steps::ItemNamed(report, QStringLiteral("lMaterial_Name")).left =
            steps::ItemNamed(report, QStringLiteral("lMaterial_ID")).left + 4;
        steps::ItemNamed(report, QStringLiteral("QRLabel45")).left -= 50;
        // These items are moved off the page rather than removed from their bands.
        for (const char* name : {"QRLabel40", "lMaterial_ID", "QRShape83", "QRShape97"})
            steps::MoveOffPage(report, QString::fromLatin1(name));
    }
    // Hiding this column shifts QRLabel60 and lBatch_No 40 to the right, then moves its heading,
    // field and two shapes off the page.
    if (options.checked(QStringLiteral("cbHideRptFaceQuali"))) {
        steps::ItemNamed(report, QStringLiteral("QRLabel60")).left += 40;
        steps::ItemNamed(report, QStringLiteral("lBatch_No")).left += 40;
        for (const char* name : {"QRLabel57", "lPass", "QRShape92", "QRShape104"})
            steps::MoveOffPage(report, QString::fromLatin1(name));
    }
}

// Runs only for the expiry note, and only after SetSaleAmounts succeeded. Tel and address are
// moved off the page after setSaleHeader has already filled them.
void setValidityOptions(rpt::Report& report, const PrintOptions& options) {
    if (options.checked(QStringLiteral("cbViewReceiveMan")))
        caption(report, "lHandleMan3") = QStringLiteral("收货人：");
    if (options.checked(QStringLiteral("cbNotPrnTel")))
        steps::MoveOffPage(report, QStringLiteral("lTel_C"));
    if (options.checked(QStringLiteral("cbNotPrnAddr")))
        steps::MoveOffPage(report, QStringLiteral("lPost_Addr_C"));
}

void printSaleStyle(const PrintCall& call, const SaleLayout& layout) {
    // BillOf derives the bill from the dialog options and the bill number. Both the line query and
    // the unit lookup in the header use it.
    const OutPrintBill bill = outprints::BillOf(call.options, call.billNo);
    std::unique_ptr<LayoutForm> form = outprints::OpenBillLines(
        QString::fromLatin1(layout.formClass), QString::fromLatin1(layout.query), OutStyleListSql(bill));
    // Without a form nothing is filled or printed.
    if (!form)
        return;
    db::Dataset& lines = form->query(QString::fromLatin1(layout.query));
    const PrintOptions& options = call.options;
    const QString reportName = QString::fromLatin1(layout.reportName);
    rpt::Report& report = form->report(reportName);
    // Only layouts without validity options get the report mark.
    setSaleHeader(report, lines, options, bill.comUnitId, !layout.validityOptions);
    steps::PlaceLogo(options, report, QStringLiteral("QRBand5"), QStringLiteral("QRBandZHeOut"));
    if (!layout.validityOptions)
        hideSalesListColumns(report, options);

    const int count = lines.recordCount();
    // Continuous paging runs over the record count and carries the layout's page subtotal label.
    // Otherwise pageByRows uses the layout's own rows table.
    if (options.checked(QStringLiteral("cbLinkPage")))
        styleprints::PageContinuous(*form, report, count,
                                    {QStringLiteral("QRBand6"),
                                     {QStringLiteral("QRBand5"), QStringLiteral("QRBandZHeOut")},
                                     8,
                                     {QString::fromLatin1(layout.pageSubtotal)}});
    else
        pageByRows(*form, report, count, options, layout.table);

    // The rewind after the totals puts the dataset back on its first record before the amounts are
    // set and the report is closed.
    form->runTotals(QString::fromLatin1(layout.totalsRoutine), QString::fromLatin1(layout.totalsTag));
    lines.first();
    // When SetSaleAmounts returns false the routine stops here, skipping the validity options and
    // ClosePlain. The form is released as the unique_ptr leaves scope.
    if (!styleprints::SetSaleAmounts(options, report, QString::fromLatin1(layout.totalLabel),
                                     QString::fromLatin1(layout.pageSubtotal),
                                     QString::fromLatin1(layout.grandLabel)))
        return;
    if (layout.validityOptions)
        setValidityOptions(report, options);
    steps::ClosePlain(*form, reportName, options);
}

namespace pagesubtotal {

// Band and report names shared by logo placement and continuous paging for this note.
const QString reportName = QStringLiteral("QuickRep_ZhengHeOut");
const QString headerBand = QStringLiteral("QRBand_OutHead");
const QString detailBand = QStringLiteral("QRBand_OutDetail");
const QString footerBand = QStringLiteral("QRBand_OutFoot");

void setHeader(rpt::Report& report, const db::Dataset& lines, const PrintOptions& options,
               const QString& comUnitId) {
    caption(report, "lClient_NameOut") = "客户名称：" + steps::HeaderText(lines, "Client_Name");
    caption(report, "lPost_Addr_C") = "客户地址：" + steps::HeaderText(lines, "Post_Addr");
    caption(report, "lTel_C") = "电话：" + steps::HeaderText(lines, "Tel");
    // The contact is looked up separately, as the receiver on the client record matched on the
    // company unit and the bill's Client_ID2.
    caption(report, "llinkMan_Name_C") =
        "联系人：" +
        TMVars::QueryScalarText(StyleClientReceiverSql(comUnitId, steps::HeaderText(lines, "Client_ID2")));
    caption(report, "lPerOut_DateOut") = "日期：" + steps::HeaderText(lines, "PerOut_Date");
    caption(report, "lOutBase_NoOut") = "单号：" + steps::HeaderText(lines, "OutBase_No");
    // The remark is shown without a prefix.
    caption(report, "lOutRemark") = steps::HeaderText(lines, "OutRemark");
    styleprints::SetTailText(report, QStringLiteral("lTail2"), options.text(QStringLiteral("eTail")));
    styleprints::SetSeller(report, QStringLiteral("lCo_Seller"), lines);
    caption(report, "lRptManOut") = "制单人：" + options.text(QStringLiteral("eRptMan"));
    caption(report, "lTitleOut") = unitTitle(options);
    // Unlike the shared sale header, this note always sets the report mark.
    steps::SetReportMark(report, QStringLiteral("lWWW1"));
}

} // namespace pagesubtotal

} // namespace outstyles

// Both sale styles run the same routine and differ only in their layout table.
void PrintOutSalesList(const PrintCall& call) {
    outstyles::printSaleStyle(call, outstyles::salesList);
}

void PrintOutExpiryNote(const PrintCall& call) {
    outstyles::printSaleStyle(call, outstyles::expiryNote);
}

void PrintOutPageSubtotalNote(const PrintCall& call) {
    namespace steps = FillerSteps;
    namespace page = outstyles::pagesubtotal;
    // Opens like printSaleStyle, but with its own form, the ADOQueryOut query and the
    // QuickRep_ZhengHeOut report.
    const OutPrintBill bill = outprints::BillOf(call.options, call.billNo);
    std::unique_ptr<LayoutForm> form = outprints::OpenBillLines(
        QStringLiteral("TRpt_FH2_F"), QStringLiteral("ADOQueryOut"), OutStyleListSql(bill));
    if (!form)
        return;
    db::Dataset& lines = form->query(QStringLiteral("ADOQueryOut"));
    const PrintOptions& options = call.options;
    rpt::Report& report = form->report(page::reportName);
    page::setHeader(report, lines, options, bill.comUnitId);
    steps::PlaceLogo(options, report, page::headerBand, page::footerBand);

    const int count = lines.recordCount();
    if (options.checked(QStringLiteral("cbLinkPage"))) {
        // Continuous paging here passes two subtotal labels instead of one.
        styleprints::PageContinuous(*form, report, count,
                                    {page::detailBand,
                                     {page::headerBand, page::footerBand},
                                     8,
                                     {QStringLiteral("lSumNumOut3"), QStringLiteral("lSumAmtOut3")}});
        // The foot printed once sits lower in its frame.
        rpt::ItemBase& frame = steps::ItemNamed(report, QStringLiteral("QRShape34"));
        // Moving the top down 6 and shrinking the height by 6 keeps the bottom edge fixed. For
        // example, top 10 and height 40 become top 16 and height 34, still ending at 50.
        frame.top += 6;
        frame.height -= 6;
    } else {
        // Row paging uses the page-subtotal rows table.
        outstyles::pageByRows(*form, report, count, options, styleprints::RowsTable::OutPageSubtotal);
    }
    // This totals call passes no tag.
    form->runTotals(QStringLiteral("CacuZhengHeOutTotals"));
    lines.first();
    steps::ClosePlain(*form, page::reportName, options);
}

void PrintOutPriceListNote(const PrintCall& call) {
    namespace steps = FillerSteps;
    using outstyles::caption;
    const OutPrintBill bill = outprints::BillOf(call.options, call.billNo);
    std::unique_ptr<LayoutForm> form = outprints::OpenBillLines(
        QStringLiteral("TRpt_OutNew_F"), QStringLiteral("ADOQOut"), OutPriceListSql(bill));
    if (!form)
        return;
    db::Dataset& lines = form->query(QStringLiteral("ADOQOut"));
    const PrintOptions& options = call.options;
    const QString reportName = QStringLiteral("QuickRepOutPrice");
    rpt::Report& report = form->report(reportName);

    caption(report, "lClientName") = "客户名称：" + steps::HeaderText(lines, "Client_Name");
    caption(report, "lPrice_Date") = "出库日期：" + steps::HeaderText(lines, "PerOut_Date");
    caption(report, "lPrice_No") = "出库单号：" + steps::HeaderText(lines, "OutBase_No");
    // With PrnSelfDefNo on, the number heading changes and QRDBText9 shows SelfDef_No, which
    // OutPriceListSql selects.
    if (isOn(TSysPara.PrnSelfDefNo)) {
        caption(report, "QRLabel1") = QStringLiteral("编  号");
        report.find<rpt::DataText>(QStringLiteral("QRDBText9")).dataField = QStringLiteral("SelfDef_No");
    }
    // Columns arrive as Tel, Post_Addr, PostNo, Fax, E_Mail, Web_Addr, matching the six captions
    // below. A missing row leaves only the prefixes.
    const QStringList unit = TMVars::QueryRow(StylePriceListComUnitSql(bill.comUnitId));
    caption(report, "lTel1") = "电话：" + unit.value(0);
    caption(report, "lPost_Addr1") = "地址：" + unit.value(1);
    caption(report, "lPostNo1") = "邮编：" + unit.value(2);
    caption(report, "lFax11") = "传真：" + unit.value(3);
    caption(report, "lE_Mail1") = "E_Mail： " + unit.value(4);
    caption(report, "lWeb_Addr1") = "网址： " + unit.value(5);
    const QStringList client =
        TMVars::QueryRow(StylePriceListClientSql(bill.comUnitId, steps::HeaderText(lines, "Client_ID2")));
    caption(report, "lClientFax2") = "To： " + client.value(0);
    caption(report, "llinkMan_Name2") = "  " + client.value(1) + "  收";
    // The price list title is the dialog text alone, without the unit name.
    caption(report, "lTitleOut21") = options.text(QStringLiteral("eTitleOut"));
    steps::PlaceLogo(options, report, QStringLiteral("QRBand1"), QStringLiteral("QRBand4"));
    lines.first();

    // Prepared on its own A4 page, without the dialog's custom margins.
    report.page.setCustom(report.page.width, report.page.length);
    // The prepared document takes its title from the title caption just filled.
    report.title = caption(report, "lTitleOut21");
    // This note skips ClosePlain. It prepares the report itself, then prints it at once or
    // previews it as A4 under the report name, depending on DirectPrint.
    std::shared_ptr<const rpt::Document> pages = rpt::prepare(report);
    if (TDBVar::state().DirectPrint)
        steps::PrintAtOnce(std::move(pages));
    else
        TMVars::PreviewReport(std::move(pages), QStringLiteral("A4"), reportName);
}

} // namespace printing
