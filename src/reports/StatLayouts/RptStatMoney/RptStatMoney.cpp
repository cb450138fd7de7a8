/*
 * Prepares the daily and monthly money layouts, each bound to a query whose placeholder statement
 * names the columns the layout reads but returns no rows. For the daily sheet, three print
 * handlers share one DayTotals. The income and expense sum items record the text they print, and
 * the net-amount label prints the difference. This works only if both sums print before lNetAmt.
 */
#include "reports/StatLayouts/RptStatMoney/RptStatMoney.h"

#include "core/text/Money.h"
#include "reports/StatLayouts/StatPrintRules.h"

#include <memory>

namespace rptstatmoney {

const QString form = QStringLiteral("TRptStatMoney_F");
const QString day = QStringLiteral("QuickRepDay");
const QString month = QStringLiteral("QuickRepMonth");
const QString dayQuery = QStringLiteral("QDay");
const QString monthQuery = QStringLiteral("QMonth");

// The income and expense totals as their sum items print them, so the net
// figure under them is their exact difference.
struct DayTotals {
    TMVars::Money income;
    TMVars::Money expense;
};

} // namespace rptstatmoney

TRptStatMoney_F::TRptStatMoney_F(printing::layouts::LayoutLoader loader) : LayoutFormBase(std::move(loader)) {
    // pReal_Amt is a constant 0 in the placeholder, so the payment column exists even though
    // V_aShouldGet supplies only received amounts here.
    declareQuery(
        rptstatmoney::dayQuery,
        QStringLiteral("select EarnType_Name,Client_Name,sReal_Amt,0 as pReal_Amt,HandleMan,GetRemark "
                       "from V_aShouldGet where 1=0"));
    // Remain_Amt is derived as the receivable less the received amount, e.g. 800 less 300 gives
    // 500.
    declareQuery(
        rptstatmoney::monthQuery,
        QStringLiteral("select Get_ComName as MoneyMonth,sShouldGet_Amt as Get_Amt,sGet_Amt as Pay_Amt,"
                       "sShouldGet_Amt-sGet_Amt as Remain_Amt from r_ShouldGet where 1=0"));
    addPreview(rptstatmoney::day, {{}, QStringLiteral("现金收支日报"), QStringLiteral("A4"), true});
    addPreview(rptstatmoney::month, {{}, QStringLiteral("月份收支汇总表"), QStringLiteral("A4"), true});
}

void TRptStatMoney_F::prepareLayout(const QString& name, rpt::Report& layout) {
    if (name == rptstatmoney::day) {
        layout.dataSource = rowsOf(rptstatmoney::dayQuery);
        // Before the print rules, so the totals are read as summed, not as
        // the amount rule formats them.
        prepareDay(layout);
    } else if (name == rptstatmoney::month) {
        layout.dataSource = rowsOf(rptstatmoney::monthQuery);
    }
    // Reached for every name, including one that neither branch matches; such a layout gets the
    // rules without a data source being set.
    reports::attachStatRules(layout, rptstatmoney::form, name);
}

void TRptStatMoney_F::prepareDay(rpt::Report& layout) {
    using printing::layouts::chainOnPrint;
    using printing::layouts::moneyOf;
    // Shared so that the three handlers see one pair of totals after this call returns. Income
    // 1200 and expense 450 make the label read "收支净额： " followed by 750 as shownGrouped formats
    // it.
    auto totals = std::make_shared<rptstatmoney::DayTotals>();
    chainOnPrint(layout, QStringLiteral("QRExpr1"),
                 [totals](const rpt::ItemBase&, int, int, QString& text) { totals->income = moneyOf(text); });
    chainOnPrint(layout, QStringLiteral("QRExpr2"), [totals](const rpt::ItemBase&, int, int, QString& text) {
        totals->expense = moneyOf(text);
    });
    chainOnPrint(layout, QStringLiteral("lNetAmt"), [totals](const rpt::ItemBase&, int, int, QString& text) {
        text = QStringLiteral("收支净额： ") + (totals->income - totals->expense).shownGrouped();
    });
}
