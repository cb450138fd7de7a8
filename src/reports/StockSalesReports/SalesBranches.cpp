/*
 * Registers the sales reports of report group 'A' from a local table of names and routines. Most
 * routines build a StatReport with statReport, add titles, a period, a portrait page or a layout
 * change through adjust, and pass the SQL that matches the form's choices to ShowStatLayout. The
 * salesman detail checks that a salesman is chosen and then hands off to a separate print routine.
 * The choices are read from the form's widgets when a branch runs, not when it is registered.
 */
#include "core/controls/ComboSMEdit.h"
#include "core/ports/Messages.h"
#include "core/records/SysPara.h"
#include "core/services/ReportServices.h"
#include "platform/rpt/Items.h"
#include "printing/layouts/LayoutFormBase.h"
#include "reports/BeginRpt/BeginRpt.h"
#include "reports/BeginRpt/BeginRptParams.h"
#include "reports/BeginRpt/BeginRptShow.h"
#include "reports/BeginRpt/BeginRptSql.h"
#include "reports/BeginRpt/ReportBranches.h"
#include "reports/StockSalesReports/StockSalesReports.h"
#include "reports/StockSalesReports/StockSalesReportsSql.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace reports::stocksales {

namespace salesbranches {

// "数量=0的不打印" as the rules show it and the user left it.
bool nonZero(const TBeginRpt_F& form) {
    // The check box only counts when the form shows it; a hidden box that happens to be checked
    // still gives false.
    return form.Shown.printZero && form.cbPrintZero->isChecked();
}

bool byAmount(const TBeginRpt_F& form) {
    // Anything other than the quantity sort, including neither button checked, ranks by amount.
    return !form.rbSortNum->isChecked();
}

// The three arguments are ASCII literals, so QLatin1String converts them as they are.
StatReport statReport(const char* right, const char* form, const char* layout) {
    StatReport report;
    report.right = QLatin1String(right);
    report.form = QLatin1String(form);
    report.layout = QLatin1String(layout);
    return report;
}

// The ranking's title names its order.
void setRankingTitle(StatReport& report, const QString& title, const QString& word, bool byAmount) {
    // For example, goodsWord plus "销售数量排行榜" when the ranking is by quantity.
    const QString text =
        word + (byAmount ? QStringLiteral("销售金额排行榜") : QStringLiteral("销售数量排行榜"));
    // The lambda copies the title label and text, because it runs when the layout is shown, after
    // this call has returned.
    report.adjust = [title, text](printing::LayoutForm&, rpt::Report& layout) {
        printing::layouts::setItemText(layout, title, text);
    };
}

// Without transport in use the freight column leaves the page and the sales
// amount takes its place.
void hideFreight(rpt::Report& layout) {
    // An item missing from the layout is skipped, so the same moves work on a layout that lacks
    // some of them.
    const auto place = [&layout](const char* item, double left) {
        if (rpt::ItemBase* found = printing::layouts::itemOf(layout, QLatin1String(item)))
            found->left = left;
    };
    // The freight columns, labels and lines are moved to a left of -5000, off the page, rather
    // than deleted.
    for (const char* item : {"QRDBText21", "QRExpr17", "QRLabel44", "QRShape81", "QRShape108", "QRShape43"})
        place(item, -5000);
    // These three left values place the sales amount heading, column and sum where the freight
    // was.
    place("QRLabel45", 540);
    place("QRDBText27", 600);
    place("QRExpr15", 502);
}

void goodsRanking(TBeginRpt_F& form, const RunTexts& texts) {
    const bool amount = byAmount(form);
    StatReport report = statReport("D6", "TRptStat4_F", "QuickRepSellPlace");
    setRankingTitle(report, QStringLiteral("lTitle"), CurrentBeginRptParams().goodsWord, amount);
    ShowStatLayout(form, report, GoodsRankingSql(texts, nonZero(form), amount));
}

void salesPerformance(TBeginRpt_F& form, const RunTexts& texts) {
    // The store column follows the store condition.
    ShowStatLayout(form, statReport("DM", "TRptStat_F", "QuickRepSellEarn"),
                   SalesPerformanceSql(texts, !texts.OutStoreWhere.isEmpty()));
}

// The period label gets the period text followed by the shift text; this layout's period label is
// lPerOut_Date.
void salesDetail(TBeginRpt_F& form, const RunTexts& texts) {
    StatReport report = statReport("D4", "TRptStat3_F", "QuickRepSellMemoDate");
    report.period = texts.PeriodText + texts.ShiftText;
    report.portrait = true;
    ShowStatLayout(form, report, SalesDetailSql(texts, nonZero(form)));
}

void salesSummary(TBeginRpt_F& form, const RunTexts& texts) {
    ShowStatLayout(form, statReport("D8", "TRptStat_F", "QuickRepSellMemo"),
                   SalesSummarySql(texts, nonZero(form)));
}

void monthlySales(TBeginRpt_F& form, const RunTexts& texts) {
    // The no-service choice counts only when its box is shown and checked, the same rule as
    // nonZero.
    const bool noService = form.Shown.notFW2 && form.cbNotFW2->isChecked();
    ShowStatLayout(form, statReport("DO", "TRptStat6_F", "QuickRepSellMemo"),
                   MonthlySalesSql(texts, form.eYear->value(), noService));
}

void salesReturns(TBeginRpt_F& form, const RunTexts& texts) {
    StatReport report = statReport("DK", "TRptStatRetire_F", "QuickRepRetireOut");
    report.portrait = true;
    ShowStatLayout(form, report, SalesReturnsSql(texts));
}

void operatorSales(TBeginRpt_F& form, const RunTexts& texts) {
    ShowStatLayout(form, statReport("DQ", "TRptStatSeller_F", "QuickRepSeller"),
                   OperatorSalesSql(texts, nonZero(form)));
}

void salesmanRanking(TBeginRpt_F& form, const RunTexts& texts) {
    const bool amount = byAmount(form);
    StatReport report = statReport("DR", "TRptStatSeller_F", "QuickRepsellSum");
    setRankingTitle(report, QStringLiteral("lTitle4"), CurrentBeginRptParams().sellerWord, amount);
    // The new lambda keeps a copy of the title lambda. It sets the title first and then moves the
    // freight columns. If it called report.adjust directly, it would call itself.
    if (!isOn(TSysPara.ViewTraffic))
        report.adjust = [titled = report.adjust](printing::LayoutForm& layoutForm, rpt::Report& layout) {
            titled(layoutForm, layout);
            hideFreight(layout);
        };
    ShowStatLayout(form, report, SalesmanRankingSql(texts, amount));
}

// The salesman's routine checks its right, applies its audit rule and says
// when nothing is found.
void salesmanDetail(TBeginRpt_F& form, const RunTexts& texts) {
    // With no salesman chosen, the user is warned, the focus goes back to the field, and no report
    // runs.
    const QString salesman = form.eCo_Seller->text().trimmed();
    if (salesman.isEmpty()) {
        TMVars::ShowWarning(QStringLiteral("请选择") + CurrentBeginRptParams().sellerWord +
                            QStringLiteral("！"));
        form.eCo_Seller->setFocus();
        return;
    }
    // The designated initializers must follow the parameter struct's declaration order. The extra
    // condition leaves out the store and audit texts that the statistics tables use.
    TZwVar::PrintSellerSalesDetail(
        {.dateRangeText = texts.PeriodText,
         .reportMan = form.eRptMan->text(),
         .nonZeroOnly = nonZero(form),
         .salesman = salesman,
         .extraWhere = texts.CommonWhere + texts.OutDateWhere + texts.NoServiceWhere + texts.NoTransferWhere,
         .reportDate = form.eRptDate->date().toString(QStringLiteral("yyyy-MM-dd"))});
}

} // namespace salesbranches

void addSalesBranches() {
    using namespace salesbranches;
    // The word marks stand before names that take the goods word or the salesman word.
    const QString goods = QString::fromUtf16(GoodsWordMark);
    const QString seller = QString::fromUtf16(SellerWordMark);
    // A local table with the names in registration order; addReportBranch receives them in this
    // order.
    const struct {
        QString name;
        ReportBranch branch;
    } branches[] = {
        {goods + QStringLiteral("销售排行榜"), goodsRanking},
        {QStringLiteral("销售业绩表"), salesPerformance},
        {QStringLiteral("销售明细表"), salesDetail},
        {QStringLiteral("销售情况汇总表"), salesSummary},
        {QStringLiteral("销售情况月份汇总表"), monthlySales},
        {QStringLiteral("销售退货清单"), salesReturns},
        {QStringLiteral("登录人员销售统计表"), operatorSales},
        {seller + QStringLiteral("销售排行榜"), salesmanRanking},
        {seller + QStringLiteral("销售明细表"), salesmanDetail},
    };
    // Each branch is registered under 'A' with its name; the same routine is not registered twice.
    for (const auto& [name, branch] : branches)
        addReportBranch(QLatin1Char('A'), name, branch);
}

} // namespace reports::stocksales
