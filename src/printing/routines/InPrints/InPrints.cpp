/*
 * Prints stock-in bills in three styles. The two simple lists share printList, which is driven by
 * a ListLayout table of object names on TQROut_F. The supplier style has its own routine on
 * TRptStat7_F, which adds the supplier's and the own unit's address and bank lines, pages by six
 * rows and runs the totals. Each routine follows the FillerSteps order: right B1, form, query,
 * header captions, page length, rewinding the query, then a closing. RegisterInPrints makes the
 * three reachable by their routine names.
 */
#include "printing/routines/InPrints/InPrints.h"

#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/text/NumberText.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/InPrints/InPrintsSql.h"

#include <QDateTime>

namespace printing {

namespace inprints {

namespace steps = FillerSteps;

// The names one of the two simple lists fills on its layout.
struct ListLayout {
    const char* report;
    const char* query;
    const char* detailBand;
    // The bands besides the detail band; SetContinuousLength counts each of them once in the
    // continuous-paper length.
    QStringList otherBands;
    const char* supplier;
    const char* inDate;
    const char* billNo;
    const char* rptMan;
    const char* reportHead;
    const char* serviceTel;
    bool serviceTelPrefixed; // "服务专线：" before the phone
    const char* title;
    bool ownCode; // the code column follows PrnSelfDefNo
};

// The layout for PrintInList: the phone gets the prefix and the code column is fixed.
const ListLayout plainList = {"QRAuditor",
                              "ADOQueryIn",
                              "QRBand3",
                              {"QRBand1", "QRBand4", "PageFooterBand2"},
                              "lSupplierCom_Name",
                              "lIn_Date",
                              "lInWare_No",
                              "lRptMan0",
                              "lReport_HeadIn",
                              "lService_TelIn",
                              true,
                              "lTitle1",
                              false};
// The layout for PrintInOriginList: the phone is printed bare and the code column can switch to
// the own number.
const ListLayout originList = {"QuickRepIn2",
                               "ADOQueryIn2",
                               "QRBand18",
                               {"QRBand16", "QRBand19", "QRBand20"},
                               "lSupplierCom_NameIn2",
                               "lIn_DateIn2",
                               "lInWare_NoIn2",
                               "lRptManIn2",
                               "lReport_HeadIn2",
                               "lService_TelIn2",
                               false,
                               "lTitleIn2",
                               true};

QString baseOf(const PrintCall& call) {
    // A blank or whitespace-only firstText falls back to the stock-in view. Any other text is used
    // exactly as given, untrimmed.
    return call.firstText.trimmed().isEmpty() ? InBaseSql() : call.firstText;
}

void printList(const PrintCall& call, const ListLayout& layout) {
    if (!steps::CheckRight(QStringLiteral("B1")))
        return;
    std::unique_ptr<LayoutForm> form = steps::CreateForm(QStringLiteral("TQROut_F"));
    if (!form)
        return;
    db::Dataset& query = form->query(layout.query);
    // The restriction uses the current company unit from the program state, not a value carried by
    // the call.
    if (!steps::OpenQuery(query, InListSql(baseOf(call), call.billNo, TDBVar::state().CurComUnit_ID)))
        return;
    // A bill without rows prints nothing.
    const int lines = query.recordCount();
    // The routine returns before any caption is set, and the form is destroyed on return.
    if (lines == 0)
        return;

    const PrintOptions& options = call.options;
    rpt::Report& report = form->report(layout.report);
    FillerSteps::SetCaption(report, layout.supplier,
                            "供应商名称：" + FillerSteps::HeaderText(query, "SupplierCom_Name"));
    FillerSteps::SetCaption(report, layout.inDate, "入库日期：" + FillerSteps::HeaderText(query, "In_Date"));
    FillerSteps::SetCaption(report, layout.billNo,
                            "入库单号：" + FillerSteps::HeaderText(query, "InWare_No"));
    FillerSteps::SetCaption(report, layout.rptMan, "制单人：" + options.text(QStringLiteral("eRptMan")));
    FillerSteps::SetCaption(report, layout.reportHead, options.text(QStringLiteral("eReport_Head")));
    const QString tel = options.text(QStringLiteral("eService_Tel"));
    FillerSteps::SetCaption(report, layout.serviceTel, layout.serviceTelPrefixed ? "服务专线：" + tel : tel);
    FillerSteps::SetCaption(report, layout.title, options.text(QStringLiteral("eTitleIn")));
    // Only the origin layout sets ownCode. With PrnSelfDefNo on, both the column header and its
    // data field switch to SelfDef_No.
    if (layout.ownCode && isOn(TSysPara.PrnSelfDefNo)) {
        FillerSteps::SetCaption(report, QStringLiteral("QRLabel13"), QStringLiteral("编  号"));
        report.find<rpt::DataText>(QStringLiteral("QRDBText42")).dataField = QStringLiteral("SelfDef_No");
    }

    // Continuous paper uses the constant 8. Less paper gives 5 mm per line plus 55, so 10 lines
    // make 105 mm. Otherwise the page is sized for the dialog's maximum rows, so 12 rows make 115
    // mm, and an entry read as 0 gives 55 mm.
    if (options.checked(QStringLiteral("cbLinkPage")))
        steps::SetContinuousLength(report, lines, layout.detailBand, layout.otherBands, 8);
    else if (options.checked(QStringLiteral("cbLessPaper")))
        steps::SetPageLength(report, 5 * lines + 55);
    else
        steps::SetPageLength(report,
                             5 * TMVars::TextToInt(options.text(QStringLiteral("eRowCount_Max"))) + 55);
    // Puts the query back on its first row before the closing prepares the report from it.
    query.first();

    // The title label's caption was set from eTitleIn above, and under PF4 it becomes the report
    // title.
    steps::ClosePreparedByPF4(*form, layout.report, layout.title, options);
}

// The supplier's lines; all empty when the supplier is not on file.
void setSupplierLines(rpt::Report& report, const QString& supplierId) {
    const QStringList row = TMVars::QueryRow(InSupplierSql(TDBVar::state().CurComUnit_ID, supplierId));
    // QStringList::value gives an empty string past the end, so a supplier that is not found
    // leaves every line blank. The indices follow InSupplierSql's column order.
    const auto field = [&row](int column) { return row.value(column); };
    FillerSteps::SetCaption(report, QStringLiteral("lsTel"), field(0));
    // The fax prefix is added only when a row was found, so an unknown supplier leaves no bare
    // prefix.
    FillerSteps::SetCaption(report, QStringLiteral("lsFax"), row.isEmpty() ? QString() : "传真：" + field(1));
    FillerSteps::SetCaption(report, QStringLiteral("lsPost_Addr"), field(2));
    FillerSteps::SetCaption(report, QStringLiteral("lProvider_Bank"), field(3));
    FillerSteps::SetCaption(report, QStringLiteral("lsBank_AccNo"), field(4));
}

void setOwnUnitLines(rpt::Report& report) {
    // The indices follow InComUnitSql's column order. A unit that is not found leaves all five
    // captions empty.
    const QStringList row = TMVars::QueryRow(InComUnitSql(TDBVar::state().CurComUnit_ID));
    FillerSteps::SetCaption(report, QStringLiteral("lComUnit_Name"), row.value(0));
    FillerSteps::SetCaption(report, QStringLiteral("lTelOut2"), row.value(1));
    FillerSteps::SetCaption(report, QStringLiteral("lPost_Addr"), row.value(2));
    FillerSteps::SetCaption(report, QStringLiteral("llClient_Bank"), row.value(3));
    FillerSteps::SetCaption(report, QStringLiteral("llBank_AccNo"), row.value(4));
}

// The paged mode's detail rows per page, matching the ruled rows of the layout.
constexpr int supplierListRows = 6;

void setBandHeight(rpt::Report& report, const QString& bandName, double height) {
    // A band the layout lacks is skipped, after BandNamed's warning.
    if (rpt::Band* band = steps::BandNamed(report, bandName))
        band->height = height;
}

} // namespace inprints

void PrintInList(const PrintCall& call) {
    inprints::printList(call, inprints::plainList);
}

void PrintInOriginList(const PrintCall& call) {
    inprints::printList(call, inprints::originList);
}

void PrintInSupplierList(const PrintCall& call) {
    namespace steps = FillerSteps;
    // Unlike printList, a bill without lines still prints: PageByRows gives it one page of six
    // blank rows.
    if (!steps::CheckRight(QStringLiteral("B1")))
        return;
    std::unique_ptr<LayoutForm> form = steps::CreateForm(QStringLiteral("TRptStat7_F"));
    if (!form)
        return;
    const QString reportName = QStringLiteral("QuickRepIn");
    db::Dataset& query = form->query(QStringLiteral("ADOQIn"));
    if (!steps::OpenQuery(
            query, InSupplierListSql(inprints::baseOf(call), call.billNo, TDBVar::state().CurComUnit_ID)))
        return;
    const int lines = query.recordCount();
    const PrintOptions& options = call.options;
    rpt::Report& report = form->report(reportName);

    FillerSteps::SetCaption(report, QStringLiteral("lSupplierCom_Name"),
                            FillerSteps::HeaderText(query, "SupplierCom_Name"));
    FillerSteps::SetCaption(report, QStringLiteral("lIn_Date"),
                            "入库日期：" + FillerSteps::HeaderText(query, "In_Date"));
    FillerSteps::SetCaption(report, QStringLiteral("lInWare_No"),
                            "入库单号：" + FillerSteps::HeaderText(query, "InWare_No"));
    FillerSteps::SetCaption(report, QStringLiteral("lInRemark"), FillerSteps::HeaderText(query, "InRemark"));
    FillerSteps::SetCaption(report, QStringLiteral("lIn_Name"),
                            "经办人：" + FillerSteps::HeaderText(query, "In_Name"));
    // The buyer, or else the supplier's salesperson; no one prints nothing.
    const QString purchaser = isOn(TSysPara.ViewBuyMan) ? FillerSteps::HeaderText(query, "Buy_Man")
                                                        : FillerSteps::HeaderText(query, "S_Seller");
    FillerSteps::SetCaption(report, QStringLiteral("lS_Seller"), "采购员：" + purchaser);
    // Only in salesperson mode does an empty name move the label off the page, so the prefix never
    // prints alone. In buyer mode the prefix prints even with no name.
    if (!isOn(TSysPara.ViewBuyMan) && purchaser.isEmpty())
        steps::MoveOffPage(report, QStringLiteral("lS_Seller"), -1000);
    // The Supplier_Com column of the first line serves as the supplier's id for the lookup.
    inprints::setSupplierLines(report, FillerSteps::HeaderText(query, "Supplier_Com"));
    inprints::setOwnUnitLines(report);
    FillerSteps::SetCaption(report, QStringLiteral("lRptManIn"),
                            "制单人：" + options.text(QStringLiteral("eRptMan")));
    FillerSteps::SetCaption(report, QStringLiteral("lTitleIn"), options.text(QStringLiteral("eTitleIn")));

    if (options.checked(QStringLiteral("cbLinkPage"))) {
        const bool cut =
            steps::SetContinuousLength(report, lines, QStringLiteral("DetailBandIn"),
                                       {QStringLiteral("QRBand11"), QStringLiteral("PageFooterBandIn")}, 8);
        // The band above the lines prints once at the top, and the footer prints once after the
        // last line.
        steps::TurnIntoTitle(report, QStringLiteral("QRBand11"));
        steps::TurnIntoSummary(report, QStringLiteral("PageFooterBandIn"));
        // Every line on the one long page, also when the paper is cut, so the
        // totals count the whole bill.
        form->PrnPageCount = cut ? 2 : 1;
        form->PrnPageRows = lines;
    } else {
        // For example, 13 lines give 3 pages with 5 blank rows. The band heights are then fixed
        // for the six-row ruled page.
        steps::PageByRows(*form, lines, inprints::supplierListRows);
        inprints::setBandHeight(report, QStringLiteral("DetailBandIn"), 25);
        inprints::setBandHeight(report, QStringLiteral("PageFooterBandIn"), 173);
    }
    // This runs after the paging fields are set, as runTotals requires, and leaves the query at
    // its end.
    form->runTotals(QStringLiteral("PrepareInListLayout"));
    FillerSteps::SetCaption(report, QStringLiteral("lInPageCount"),
                            FillerSteps::PageCountText(form->PrnPageCount));
    // This rewind is needed because runTotals left the query at its end.
    query.first();

    // The plain closing is used, so this style ignores PF4 and sets no report title.
    steps::ClosePlain(*form, reportName, options);
}

void RegisterInPrints() {
    // The names are the ones the print entry looks routines up by. A second add under a name is up
    // to the routines registry.
    routines().add(QStringLiteral("TDBVar.PrintInList"), PrintInList);
    routines().add(QStringLiteral("TDBVar.PrintInOriginList"), PrintInOriginList);
    routines().add(QStringLiteral("TDBVar.PrintInSupplierList"), PrintInSupplierList);
}

} // namespace printing
