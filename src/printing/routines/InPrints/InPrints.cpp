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

// A header value: the first row's column, empty for a bill without rows. The
// stock-in date is stored as a moment; at midnight it prints as the day alone.
QString firstRow(const db::Dataset& query, const char* column) {
    if (query.recordCount() == 0)
        return {};
    const int index = query.fieldIndex(column);
    const QVariant value = query.valueAt(0, index);
    if (value.typeId() == QMetaType::QDateTime && value.toDateTime().time() == QTime(0, 0))
        return value.toDateTime().date().toString(QStringLiteral("yyyy-MM-dd"));
    return query.textAt(0, index);
}

QString baseOf(const PrintCall& call) {
    return call.firstText.trimmed().isEmpty() ? InBaseSql() : call.firstText;
}

void setLabel(rpt::Report& report, const QString& name, const QString& caption) {
    report.find<rpt::Label>(name).caption = caption;
}

void printList(const PrintCall& call, const ListLayout& layout) {
    if (!steps::CheckRight(QStringLiteral("B1")))
        return;
    std::unique_ptr<LayoutForm> form = steps::CreateForm(QStringLiteral("TQROut_F"));
    if (!form)
        return;
    db::Dataset& query = form->query(layout.query);
    if (!steps::OpenQuery(query, InListSql(baseOf(call), call.billNo, TDBVar::state().CurComUnit_ID)))
        return;
    // A bill without rows prints nothing.
    const int lines = query.recordCount();
    if (lines == 0)
        return;

    const PrintOptions& options = call.options;
    rpt::Report& report = form->report(layout.report);
    setLabel(report, layout.supplier, "供应商名称：" + firstRow(query, "SupplierCom_Name"));
    setLabel(report, layout.inDate, "入库日期：" + firstRow(query, "In_Date"));
    setLabel(report, layout.billNo, "入库单号：" + firstRow(query, "InWare_No"));
    setLabel(report, layout.rptMan, "制单人：" + options.text(QStringLiteral("eRptMan")));
    setLabel(report, layout.reportHead, options.text(QStringLiteral("eReport_Head")));
    const QString tel = options.text(QStringLiteral("eService_Tel"));
    setLabel(report, layout.serviceTel, layout.serviceTelPrefixed ? "服务专线：" + tel : tel);
    setLabel(report, layout.title, options.text(QStringLiteral("eTitleIn")));
    if (layout.ownCode && isOn(TSysPara.PrnSelfDefNo)) {
        setLabel(report, QStringLiteral("QRLabel13"), QStringLiteral("编  号"));
        report.find<rpt::DataText>(QStringLiteral("QRDBText42")).dataField = QStringLiteral("SelfDef_No");
    }

    if (options.checked(QStringLiteral("cbLinkPage")))
        steps::SetContinuousLength(report, lines, layout.detailBand, layout.otherBands, 8);
    else if (options.checked(QStringLiteral("cbLessPaper")))
        steps::SetPageLength(report, 5 * lines + 55);
    else
        steps::SetPageLength(report,
                             5 * TMVars::TextToInt(options.text(QStringLiteral("eRowCount_Max"))) + 55);
    query.first();

    steps::ClosePreparedByPF4(*form, layout.report, layout.title, options);
}

// The supplier's lines; all empty when the supplier is not on file.
void setSupplierLines(rpt::Report& report, const QString& supplierId) {
    const QStringList row = TMVars::QueryRow(InSupplierSql(TDBVar::state().CurComUnit_ID, supplierId));
    const auto field = [&row](int column) { return row.value(column); };
    setLabel(report, QStringLiteral("lsTel"), field(0));
    setLabel(report, QStringLiteral("lsFax"), row.isEmpty() ? QString() : "传真：" + field(1));
    setLabel(report, QStringLiteral("lsPost_Addr"), field(2));
    setLabel(report, QStringLiteral("lProvider_Bank"), field(3));
    setLabel(report, QStringLiteral("lsBank_AccNo"), field(4));
}

void setOwnUnitLines(rpt::Report& report) {
    const QStringList row = TMVars::QueryRow(InComUnitSql(TDBVar::state().CurComUnit_ID));
    setLabel(report, QStringLiteral("lComUnit_Name"), row.value(0));
    setLabel(report, QStringLiteral("lTelOut2"), row.value(1));
    setLabel(report, QStringLiteral("lPost_Addr"), row.value(2));
    setLabel(report, QStringLiteral("llClient_Bank"), row.value(3));
    setLabel(report, QStringLiteral("llBank_AccNo"), row.value(4));
}

constexpr int supplierListRows = 6;

void setBandHeight(rpt::Report& report, const QString& bandName, double height) {
    if (rpt::Band* band = steps::BandNamed(report, bandName))
        band->height = height;
}

} // namespace inprints

using inprints::setLabel;

void PrintInList(const PrintCall& call) {
    inprints::printList(call, inprints::plainList);
}

void PrintInOriginList(const PrintCall& call) {
    inprints::printList(call, inprints::originList);
}

void PrintInSupplierList(const PrintCall& call) {
    namespace steps = FillerSteps;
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

    using inprints::firstRow;
    setLabel(report, QStringLiteral("lSupplierCom_Name"), firstRow(query, "SupplierCom_Name"));
    setLabel(report, QStringLiteral("lIn_Date"), "入库日期：" + firstRow(query, "In_Date"));
    setLabel(report, QStringLiteral("lInWare_No"), "入库单号：" + firstRow(query, "InWare_No"));
    setLabel(report, QStringLiteral("lInRemark"), firstRow(query, "InRemark"));
    setLabel(report, QStringLiteral("lIn_Name"), "经办人：" + firstRow(query, "In_Name"));
    // The buyer, or else the supplier's salesperson; no one prints nothing.
    const QString purchaser =
        isOn(TSysPara.ViewBuyMan) ? firstRow(query, "Buy_Man") : firstRow(query, "S_Seller");
    setLabel(report, QStringLiteral("lS_Seller"), "采购员：" + purchaser);
    if (!isOn(TSysPara.ViewBuyMan) && purchaser.isEmpty())
        steps::MoveOffPage(report, QStringLiteral("lS_Seller"), -1000);
    inprints::setSupplierLines(report, firstRow(query, "Supplier_Com"));
    inprints::setOwnUnitLines(report);
    setLabel(report, QStringLiteral("lRptManIn"), "制单人：" + options.text(QStringLiteral("eRptMan")));
    setLabel(report, QStringLiteral("lTitleIn"), options.text(QStringLiteral("eTitleIn")));

    if (options.checked(QStringLiteral("cbLinkPage"))) {
        const bool cut =
            steps::SetContinuousLength(report, lines, QStringLiteral("DetailBandIn"),
                                       {QStringLiteral("QRBand11"), QStringLiteral("PageFooterBandIn")}, 8);
        steps::TurnIntoTitle(report, QStringLiteral("QRBand11"));
        steps::TurnIntoSummary(report, QStringLiteral("PageFooterBandIn"));
        // Every line on the one long page, also when the paper is cut, so the
        // totals count the whole bill.
        form->PrnPageCount = cut ? 2 : 1;
        form->PrnPageRows = lines;
    } else {
        steps::PageByRows(*form, lines, inprints::supplierListRows);
        inprints::setBandHeight(report, QStringLiteral("DetailBandIn"), 25);
        inprints::setBandHeight(report, QStringLiteral("PageFooterBandIn"), 173);
    }
    form->runTotals(QStringLiteral("PrepareInListLayout"));
    setLabel(report, QStringLiteral("lInPageCount"), "/ 共 " + QString::number(form->PrnPageCount) + " 页");
    query.first();

    steps::ClosePlain(*form, reportName, options);
}

void RegisterInPrints() {
    routines().add(QStringLiteral("TDBVar.PrintInList"), PrintInList);
    routines().add(QStringLiteral("TDBVar.PrintInOriginList"), PrintInOriginList);
    routines().add(QStringLiteral("TDBVar.PrintInSupplierList"), PrintInSupplierList);
}

} // namespace printing
