/*
 * Runs the stock-flow report branch. run reads the form's conditions, builds the SQL with
 * StockFlowSql and shows it in the JXC stat layout. An adjust step sets the layout's title and
 * store label and recomputes the quantity totals. addStockFlowBranch registers run under its
 * report name.
 */
#include "core/controls/SMPanel.h"
#include "platform/rpt/Report.h"
#include "platform/sys/Clock.h"
#include "printing/layouts/LayoutFormBase.h"
#include "reports/BeginRpt/BeginRpt.h"
#include "reports/BeginRpt/BeginRptShow.h"
#include "reports/BeginRpt/BeginRptSql.h"
#include "reports/BeginRpt/ReportBranches.h"
#include "reports/StatLayouts/RptStatJXC/RptStatJXC.h"
#include "reports/StockSalesReports/StockSalesReports.h"
#include "reports/StockSalesReports/StockSalesReportsSql.h"

namespace reports::stocksales {

namespace stockflowbranch {

// The mid class and goods are copied only when the form shows their fields, so a leftover value in
// a hidden field cannot narrow the report. today comes from the system clock; StockFlowSql
// compares it with the end date to choose how the closing stock is read.
StockFlowConditions conditionsOf(const TBeginRpt_F& form) {
    const ConditionValues values = form.Values();
    StockFlowConditions conditions;
    conditions.unit = values.unit;
    conditions.bigClass = values.bigClass;
    if (form.Shown.midClass)
        conditions.midClass = values.midClass;
    conditions.tinyClass = values.tinyClass;
    if (form.Shown.goods)
        conditions.goods = values.goods;
    conditions.start = values.start;
    conditions.end = values.end;
    conditions.today = sys::clock().today();
    return conditions;
}

// The store label, followed by the mid and small classes when they are
// filled in.
QString storeLabel(const TBeginRpt_F& form) {
    QString label = form.StoreText();
    if (!form.pMidType_Name->Text().isEmpty())
        label += QStringLiteral(" 中类：") + form.pMidType_Name->Text();
    if (!form.pMaterialTinyType_Name->Text().isEmpty())
        label += QStringLiteral(" 小类：") + form.pMaterialTinyType_Name->Text();
    return label;
}

void run(TBeginRpt_F& form, const RunTexts& texts) {
    StatReport report;
    report.right = QStringLiteral("D9");
    report.form = QStringLiteral("TRptStatJXC_F");
    report.layout = QStringLiteral("QuickRepJXC");
    report.portrait = true;
    const QString title = form.ReportName();
    const QString store = storeLabel(form);
    // The lambda captures copies of title and store, and skips the quantity totals when the layout
    // has no data source.
    report.adjust = [title, store](printing::LayoutForm& layoutForm, rpt::Report& layout) {
        printing::layouts::setItemText(layout, QStringLiteral("lTitle"), title);
        printing::layouts::setItemText(layout, QStringLiteral("lStorePos_Name"), store);
        // Services hold no stock: the two quantity totals leave them out.
        if (layout.dataSource)
            rptstatjxc::handQuantityTotals(layoutForm, *layout.dataSource);
    };
    ShowStatLayout(form, std::move(report), StockFlowSql(texts, conditionsOf(form)));
}

} // namespace stockflowbranch

void addStockFlowBranch() {
    addReportBranch(QLatin1Char('A'), QStringLiteral("进销存一览表"), stockflowbranch::run);
}

} // namespace reports::stocksales
