/*
 * Prints four stock-in note styles through one flow in printInStyle. It checks right B1, creates
 * TRpt_FH2_F, opens the bill's lines into ADOQueryOut, fills the header of the chosen layout,
 * pages it, runs that layout's totals and closes the form through ClosePlain. Each style is an
 * InLayout constant giving its band names, continuous-paper constant, portrait flag, fixed rows
 * per page and subtotal labels, and a Header value selects the matching header filler. setPaging
 * chooses between continuous paper, the dialog's row count and the fixed count.
 * RegisterStylePrints adds these four routines together with the stock-out styles.
 */
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/InPrints/InPrintsSql.h"
#include "printing/routines/StylePrints/StylePrints.h"
#include "printing/routines/StylePrints/StylePrintsSql.h"
#include "printing/routines/StylePrints/StyleSteps.h"

namespace printing {

namespace instyles {

namespace steps = FillerSteps;

// A reference is returned so that assignments write straight into the label's caption.
QString& caption(rpt::Report& report, const QString& name) {
    return report.find<rpt::Label>(name).caption;
}

// The names and the paging of one stock-in style on its layout.
struct InLayout {
    const char* reportName;
    const char* headerBand;
    const char* detailBand;
    const char* footerBand;
    // This value is passed unchanged to PageContinuous together with the band names.
    int continuousConstant;
    bool portrait;             // the continuous page is also turned portrait
    int rowsPerPage;           // 0: the dialog's count, with the length table
    QStringList pageSubtotals; // hidden when the continuous page is cut
    const char* totalsRoutine;
};

// The page-subtotal note takes its row count from the dialog and stays in its own orientation on
// continuous paper.
const InLayout pageSubtotalNote = {"QuickRep_ZhengHeIn",
                                   "QRBand_InHead",
                                   "QRBand_InDetail",
                                   "QRBand_InFoot",
                                   9,
                                   false,
                                   0,
                                   {QStringLiteral("QRLabel17"), QStringLiteral("QRLabel18")},
                                   "CacuZhengHeInTotals"};
// The retail-price note prints 19 rows per page and turns portrait on continuous paper.
const InLayout retailPriceNote = {"QuickRep_A4",
                                  "QRBand_A4Head",
                                  "QRBand_A4Detail",
                                  "QRBand_A4",
                                  8,
                                  true,
                                  19,
                                  {QStringLiteral("QRLabel24"), QStringLiteral("QRLabel26")},
                                  "CacuA4InTotals"};
// The preset-price note prints 21 rows per page.
const InLayout presetPriceNote = {"QuickRepPre_Price",
                                  "QRBand_PriceHead",
                                  "QRBand_PriceDetail",
                                  "QRBand_Price",
                                  8,
                                  true,
                                  21,
                                  {QStringLiteral("lSumNum1"), QStringLiteral("lSumAmt1")},
                                  "CacuPrePriceTotals"};
// The supplier sales note prints 5 rows per page, has no subtotal labels to hide, and gets its own
// page length in setPaging.
const InLayout supplierSalesNote = {"QuickRepSupplierSale",
                                    "QRBand_SupplierHead",
                                    "QRBand_SupplierDetail",
                                    "QRBand_SupplierSale",
                                    8,
                                    true,
                                    5,
                                    {},
                                    "CacuSupplierSaleTotals"};

// The supplier sales note's five rows fit a page 355 pixels long.
constexpr double supplierPagePixels = 355;

// Custom paper printed upright; the paper keeps its width, so the wide
// layouts still fit across it.
void turnPortrait(rpt::Report& report) {
    report.page.setCustom(report.page.width, report.page.length);
    report.page.orientation = rpt::Orientation::Portrait;
}

void setPaging(LayoutForm& form, rpt::Report& report, int lines, const PrintOptions& options,
               const InLayout& layout) {
    // Ticking continuous paper in "cbLinkPage" overrides both row counts and returns before any
    // fixed paging.
    if (options.checked(QStringLiteral("cbLinkPage"))) {
        if (layout.portrait)
            turnPortrait(report);
        styleprints::PageContinuous(
            form, report, lines,
            {QString::fromLatin1(layout.detailBand),
             {QString::fromLatin1(layout.headerBand), QString::fromLatin1(layout.footerBand)},
             layout.continuousConstant,
             layout.pageSubtotals});
        return;
    }
    if (layout.rowsPerPage == 0) {
        // The page length is looked up for the dialog's row count; if the table has no entry, the
        // length stays as laid out.
        const int rows = steps::RowsPerPage(options);
        steps::PageByRows(form, lines, rows);
        if (const auto length = styleprints::PageLengthForRows(styleprints::RowsTable::InPageSubtotal, rows))
            steps::SetPageLength(report, *length);
        return;
    }
    steps::PageByRows(form, lines, layout.rowsPerPage);
    // The supplier sales note is recognised by the address of its constant, so only that object
    // gets the 355-pixel length in tenths.
    if (&layout == &supplierSalesNote)
        report.page.setCustom(report.page.width, rpt::pixelsToTenths(supplierPagePixels));
}

void setPageSubtotalHeader(rpt::Report& report, const db::Dataset& lines, const PrintOptions& options,
                           const QString& comUnitId) {
    caption(report, "lSupplier") = "供应商名称：" + steps::HeaderText(lines, "SupplierCom_Name");
    caption(report, "lInWare_No") = "单据编号：" + steps::HeaderText(lines, "InWare_No");
    // The supplier row is read by Supplier_Com; value() returns empty for missing columns, so an
    // unknown supplier leaves the labels bare.
    const QStringList supplier =
        TMVars::QueryRow(StyleSupplierSql(comUnitId, steps::HeaderText(lines, "Supplier_Com")));
    caption(report, "lPost_Addr") = "供应商地址：" + supplier.value(0);
    caption(report, "llinkMan_Name") = "联系人：" + supplier.value(1);
    caption(report, "lTel") = "联系电话：" + supplier.value(2);
    caption(report, "lIn_Date") = "开单日期：" + steps::HeaderText(lines, "In_Date");
    caption(report, "lInRemark") = steps::HeaderText(lines, "InRemark");
    styleprints::SetTailText(report, QStringLiteral("lTailIn"), options.text(QStringLiteral("eTail")));
    caption(report, "lRptManIn") = "制单人：" + options.text(QStringLiteral("eRptMan"));
    // This note always names the unit first, even when the title holds it.
    caption(report, "lTitleIn") = TDBVar::state().CurComUnit_Name + options.text(QStringLiteral("eTitleIn"));
    steps::SetReportMark(report, QStringLiteral("lZuq"));
}

// TitleWithUnit combines the dialog title with the unit name, unlike the plain prefix used on the
// page-subtotal note.
QString unitTitle(const PrintOptions& options) {
    return styleprints::TitleWithUnit(options.text(QStringLiteral("eTitleIn")),
                                      TDBVar::state().CurComUnit_Name);
}

void setRetailPriceHeader(rpt::Report& report, const db::Dataset& lines, const PrintOptions& options,
                          const QString& comUnitId) {
    caption(report, "lSupplier1") = "供货单位：" + steps::HeaderText(lines, "SupplierCom_Name");
    caption(report, "lSupplier_ID1") = "供货单位编号：" + steps::HeaderText(lines, "Supplier_Com");
    caption(report, "lIn_Date1") = "开单日期：" + steps::HeaderText(lines, "In_Date");
    caption(report, "lInWare_No1") = "单据编号：" + steps::HeaderText(lines, "InWare_No");
    caption(report, "lInRemark1") = "备注：" + steps::HeaderText(lines, "InRemark");
    caption(report, "lBuy_Man1") = "采 购 员：" + steps::HeaderText(lines, "S_Seller");
    caption(report, "lAttention") = "以下" + TSysPara.GoodsWord + "经质量检查验收合格，请办理入库手续";
    // In the unit row, column 0 is the phone and column 1 the address.
    const QStringList unit = TMVars::QueryRow(StyleComUnitTelSql(comUnitId));
    caption(report, "lPost_Addr1") = "地址：" + unit.value(1);
    caption(report, "lTel1") = "电话：" + unit.value(0);
    caption(report, "lRptMan1") = "开票员：" + options.text(QStringLiteral("eRptMan"));
    caption(report, "lTitle1") = unitTitle(options);
    steps::SetReportMark(report, QStringLiteral("lWWW2"));
}

void setPresetPriceHeader(rpt::Report& report, const db::Dataset& lines, const PrintOptions& options) {
    caption(report, "lSupplyCom_Namep") = "供应商：" + steps::HeaderText(lines, "SupplierCom_Name");
    caption(report, "lIn_Datep") = "入库日期：" + steps::HeaderText(lines, "In_Date");
    caption(report, "lInWare_Nop") = "入库单号：" + steps::HeaderText(lines, "InWare_No");
    caption(report, "lStorePos_Namep") = "入库库名：" + steps::HeaderText(lines, "StorePos_Name");
    caption(report, "lRptManp") = "制单人：" + options.text(QStringLiteral("eRptMan"));
    caption(report, "lTitlep") = unitTitle(options);
}

// The declaration under the note is for the product kinds that trade in
// goods needing it.
bool keepsDeclaration(QChar productKind) {
    // Only product kinds '1', '3' and '5' keep the remark label; for any other kind it is moved
    // off the page.
    return productKind == QLatin1Char('1') || productKind == QLatin1Char('3') ||
           productKind == QLatin1Char('5');
}

void setSupplierSalesHeader(rpt::Report& report, const db::Dataset& lines, const PrintOptions& options) {
    caption(report, "QRLabel71") = TSysPara.GoodsWord + "名称";
    caption(report, "lSupplier1s") = "销往单位：" + TDBVar::state().CurComUnit_Name;
    caption(report, "lIn_Date1s") = "开单日期：" + steps::HeaderText(lines, "In_Date");
    caption(report, "lInWare_No1s") = "单据编号：" + steps::HeaderText(lines, "InWare_No");
    if (!keepsDeclaration(TSysPara.ProductKind))
        steps::MoveOffPage(report, QStringLiteral("lInRemark1s"));
    caption(report, "lRptMan1s") = "开票员：" + options.text(QStringLiteral("eRptMan"));
    // The title is the dialog text alone, and the unit appears instead as the buyer in
    // lSupplier1s.
    caption(report, "lTitle1s") = options.text(QStringLiteral("eTitleIn"));
    steps::SetReportMark(report, QStringLiteral("lWWW2s"));
}

enum class Header { PageSubtotal, RetailPrice, PresetPrice, SupplierSales };

void printInStyle(const PrintCall& call, const InLayout& layout, Header header) {
    if (!steps::CheckRight(QStringLiteral("B1")))
        return;
    std::unique_ptr<LayoutForm> form = steps::CreateForm(QStringLiteral("TRpt_FH2_F"));
    if (!form)
        return;
    const QString comUnitId = TDBVar::state().CurComUnit_ID;
    // A blank firstText falls back to InBaseSql as the base statement that InStyleListSql narrows
    // to the bill.
    const QString base = call.firstText.trimmed().isEmpty() ? InBaseSql() : call.firstText;
    db::Dataset& lines = form->query(QStringLiteral("ADOQueryOut"));
    if (!steps::OpenQuery(lines, InStyleListSql(base, call.billNo, comUnitId)))
        return;
    // The rows are fetched fully before the headers read them and before recordCount feeds the
    // paging.
    lines.fetchAll();
    const PrintOptions& options = call.options;
    const QString reportName = QString::fromLatin1(layout.reportName);
    rpt::Report& report = form->report(reportName);
    switch (header) {
    case Header::PageSubtotal:
        setPageSubtotalHeader(report, lines, options, comUnitId);
        break;
    case Header::RetailPrice:
        setRetailPriceHeader(report, lines, options, comUnitId);
        break;
    case Header::PresetPrice:
        setPresetPriceHeader(report, lines, options);
        break;
    case Header::SupplierSales:
        setSupplierSalesHeader(report, lines, options);
        break;
    }
    // Paging runs after the header is filled and before the totals, which run on the paged form.
    setPaging(*form, report, lines.recordCount(), options, layout);
    form->runTotals(QString::fromLatin1(layout.totalsRoutine));
    // The dataset is rewound before the page-count caption is set and the form is closed.
    lines.first();
    // Only the supplier sales note prints a page count, taken from PrnPageCount once the totals
    // have run.
    if (header == Header::SupplierSales)
        caption(report, "lTotalPageCount") = steps::PageCountText(form->PrnPageCount);
    steps::ClosePlain(*form, reportName, options);
}

} // namespace instyles

void PrintInPageSubtotalNote(const PrintCall& call) {
    instyles::printInStyle(call, instyles::pageSubtotalNote, instyles::Header::PageSubtotal);
}

void PrintInRetailPriceNote(const PrintCall& call) {
    instyles::printInStyle(call, instyles::retailPriceNote, instyles::Header::RetailPrice);
}

void PrintInPresetPriceNote(const PrintCall& call) {
    instyles::printInStyle(call, instyles::presetPriceNote, instyles::Header::PresetPrice);
}

void PrintSupplierSalesNote(const PrintCall& call) {
    instyles::printInStyle(call, instyles::supplierSalesNote, instyles::Header::SupplierSales);
}

// Registers the five stock-out styles and the four stock-in styles under their TDBVar routine
// names.
void RegisterStylePrints() {
    routines().add(QStringLiteral("TDBVar.PrintOutDebtNote"), PrintOutDebtNote);
    routines().add(QStringLiteral("TDBVar.PrintOutPageSubtotalNote"), PrintOutPageSubtotalNote);
    routines().add(QStringLiteral("TDBVar.PrintOutPriceListNote"), PrintOutPriceListNote);
    routines().add(QStringLiteral("TDBVar.PrintOutSalesList"), PrintOutSalesList);
    routines().add(QStringLiteral("TDBVar.PrintOutExpiryNote"), PrintOutExpiryNote);
    routines().add(QStringLiteral("TDBVar.PrintInPageSubtotalNote"), PrintInPageSubtotalNote);
    routines().add(QStringLiteral("TDBVar.PrintInRetailPriceNote"), PrintInRetailPriceNote);
    routines().add(QStringLiteral("TDBVar.PrintInPresetPriceNote"), PrintInPresetPriceNote);
    routines().add(QStringLiteral("TDBVar.PrintSupplierSalesNote"), PrintSupplierSalesNote);
}

} // namespace printing
