/*
 * Runs the stock-listing report branches. Each branch reads the report form's options, then either
 * hands a stat layout and its SQL to ShowStatLayout or builds a request for a print routine.
 * addStockListBranches registers all eight under one mode, and each branch receives the run's
 * RunTexts.
 */
#include "reports/StockSalesReports/StockSalesReports.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/ports/Bindings.h"
#include "core/records/SysPara.h"
#include "core/services/PrintServices.h"
#include "platform/rpt/Items.h"
#include "platform/rpt/Report.h"
#include "reports/BeginRpt/BeginRpt.h"
#include "reports/BeginRpt/BeginRptShow.h"
#include "reports/BeginRpt/BeginRptSql.h"
#include "reports/BeginRpt/ReportBranches.h"
#include "reports/StockSalesReports/StockSalesReportsSql.h"

#include <QCheckBox>
#include <QDateEdit>

namespace reports::stocksales {

namespace stocklistbranches {

const QChar mode = QLatin1Char('A');

// A box counts only when the form shows it. Because && short-circuits, the box is not read when
// shown is false, and a hidden but ticked box changes nothing.
bool shownAndChecked(bool shown, const QCheckBox* box) {
    return shown && box->isChecked();
}

// The report date as yyyy-MM-dd text, the form in which the print routines below receive it.
QString makingDate(const TBeginRpt_F& form) {
    return form.eRptDate->date().toString(QStringLiteral("yyyy-MM-dd"));
}

// Fills the four fixed parts of a StatReport; portrait is off unless requested. Callers then add a
// period or an adjust step as their layout needs.
StatReport layout(const char* right, const char* form, const char* layout, bool portrait = false) {
    StatReport report;
    report.right = QLatin1String(right);
    report.form = QLatin1String(form);
    report.layout = QLatin1String(layout);
    report.portrait = portrait;
    return report;
}

// Prints the period together with the shift text. The zero option reaches the SQL as a per-line
// condition.
void stockInDetail(TBeginRpt_F& form, const RunTexts& texts) {
    StatReport report = layout("D2", "TRptStat1_F", "QuickRepAuditorMemo", true);
    report.period = texts.PeriodText + texts.ShiftText;
    ShowStatLayout(form, report,
                   StockInDetailSql(texts, shownAndChecked(form.Shown.printZero, form.cbPrintZero)));
}

void purchaseReturns(TBeginRpt_F& form, const RunTexts& texts) {
    StatReport report = layout("DJ", "TRptStatRetire_F", "QuickRepRetireIn", true);
    report.period = texts.PeriodText;
    ShowStatLayout(form, report, PurchaseReturnsSql(texts));
}

// This listing has no period, adjust step or option; it follows the run's condition texts alone.
void stockList(TBeginRpt_F& form, const RunTexts& texts) {
    ShowStatLayout(form, layout("D3", "TRptStat2_F", "QuickRepSaveMemo"), StockListSql(texts));
}

// The first switch values stock at the dictionary cost price instead of the lot price. The second
// keeps only positive stock.
void stockCost(TBeginRpt_F& form, const RunTexts& texts) {
    ShowStatLayout(form, layout("D3", "TRptStat2_F", "QuickRepSaveF"),
                   StockCostSql(texts, shownAndChecked(form.Shown.costPriceFrom, form.cbCostPriceFrom),
                                shownAndChecked(form.Shown.notPrnLessZero, form.cbNotPrnLessZero)));
}

void stockSell(TBeginRpt_F& form, const RunTexts& texts) {
    StatReport report = layout("DL", "TRptStat2_F", "QuickRepSaveSell");
    const bool jobPrice = isOn(TSysPara.JobPriceSale);
    // The layout's price column reads the retail price; the heading follows
    // the switch on its own.
    if (jobPrice)
        report.adjust = [](printing::LayoutForm&, rpt::Report& layout) {
            layout.find<rpt::DataText>(QStringLiteral("QRDBText9")).dataField = QStringLiteral("Job_Price");
        };
    ShowStatLayout(
        form, report,
        StockSellSql(texts, jobPrice, shownAndChecked(form.Shown.notPrnLessZero, form.cbNotPrnLessZero)));
}

// This branch bypasses ShowStatLayout. TDBVar::PrintStockRemainTable receives the store, maker and
// date for its heading, the where and having texts, and the cbSelfDefNo state as forceOwnNumbers.
void stockQuantities(TBeginRpt_F& form, const RunTexts& texts) {
    TDBVar::StockRemainTableRequest request;
    request.storeName = form.pStorePos_Name->Text();
    request.reportMan = form.eRptMan->text();
    request.reportDate = makingDate(form);
    request.extraWhere = texts.CommonWhere + texts.InStoreWhere;
    request.having = texts.ZeroHaving;
    request.noRowsMessage = true;
    request.forceOwnNumbers = form.cbSelfDefNo->isChecked();
    TDBVar::PrintStockRemainTable(request);
}

// The print routine is an optional binding. When it is empty, the user is told the report is not
// installed and nothing prints.
void stockWarning(TBeginRpt_F& form, const RunTexts& texts) {
    const auto& print = bindings().stockWarningReport;
    if (!print) {
        reportNotInstalled();
        return;
    }
    print(form.pStorePos_Name->Text(), form.eRptMan->text(), makingDate(form),
          texts.CommonWhere + texts.InStoreWhere, QLatin1Char('Y'));
}

// Works like the stock warning, but also passes the audit condition, the trimmed store id and the
// date from eValidWarnMonths.
void validDateWarning(TBeginRpt_F& form, const RunTexts& texts) {
    const auto& print = bindings().validDateWarningReport;
    if (!print) {
        reportNotInstalled();
        return;
    }
    print(texts.CommonWhere + texts.InAuditWhere + texts.InStoreWhere, form.pStorePos_Name->Text(),
          form.eRptMan->text(), makingDate(form), form.eStorePos_ID->text().trimmed(),
          form.eValidWarnMonths->date(), QLatin1Char('Y'));
}

} // namespace stocklistbranches

void addStockListBranches() {
    using namespace stocklistbranches;
    addReportBranch(mode, QStringLiteral("入库明细表"), stockInDetail);
    addReportBranch(mode, QStringLiteral("采购退货清单"), purchaseReturns);
    addReportBranch(mode, QStringLiteral("库存一览表"), stockList);
    addReportBranch(mode, QStringLiteral("库存成本一览表"), stockCost);
    addReportBranch(mode, QStringLiteral("库存预售表"), stockSell);
    addReportBranch(mode, QStringLiteral("库存数量表"), stockQuantities);
    addReportBranch(mode, QStringLiteral("库存预警"), stockWarning);
    addReportBranch(mode, QStringLiteral("有效期预警"), validDateWarning);
}

} // namespace reports::stocksales
