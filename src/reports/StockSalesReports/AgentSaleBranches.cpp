/*
 * Registers the two consignment reports in report group 'A'. Each branch hands a StatReport with a
 * right, a form and a layout to ShowStatLayout, together with the statement its SQL builder makes
 * from the run's texts.
 */
#include "reports/StockSalesReports/StockSalesReports.h"

#include "reports/BeginRpt/BeginRptShow.h"
#include "reports/BeginRpt/BeginRptSql.h"
#include "reports/BeginRpt/ReportBranches.h"
#include "reports/StockSalesReports/StockSalesReportsSql.h"

namespace reports::stocksales {

namespace agentsalebranches {

// The consignment tables read their rows straight from one statement: no
// scratch table, so nothing of one workstation's run reaches another's.
void addAgentSaleBranch(const QString& name, const QString& right, const QString& layoutForm,
                        const QString& layout, QString (*statement)(const RunTexts&)) {
    // The branch's name is "代销", then the goods word mark, then the report's own name. The lambda
    // copies its four arguments, because it runs long after this call has returned.
    addReportBranch(QLatin1Char('A'), QStringLiteral("代销") + QString::fromUtf16(GoodsWordMark) + name,
                    [right, layoutForm, layout, statement](TBeginRpt_F& form, const RunTexts& texts) {
                        // Only the right, the form and the layout are set here; the other fields
                        // keep their defaults, so no store name is given and the layout is printed
                        // in its own orientation.
                        StatReport report;
                        report.right = right;
                        report.form = layoutForm;
                        report.layout = layout;
                        ShowStatLayout(form, report, statement(texts));
                    });
}

} // namespace agentsalebranches

// The summary groups by big class only and leaves out the store condition. The detail also groups
// by goods name and origin and applies the store condition.
void addAgentSaleBranches() {
    agentsalebranches::addAgentSaleBranch(QStringLiteral("销售汇总表"), QStringLiteral("DN"),
                                          QStringLiteral("TRptStat6_F"),
                                          QStringLiteral("QuickRepIsAgentSale"), AgentSalesSummarySql);
    agentsalebranches::addAgentSaleBranch(QStringLiteral("销售明细表"), QStringLiteral("T1"),
                                          QStringLiteral("TRptStatJXC_F"),
                                          QStringLiteral("QuickRepAgentSaleMemo"), AgentSalesDetailSql);
}

} // namespace reports::stocksales
