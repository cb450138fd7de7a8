#include "reports/StockSalesReports/StockSalesReportsSql.h"

#include "reports/BeginRpt/BeginRptSql.h"

namespace reports::stocksales {

QString AgentSalesSummarySql(const RunTexts&) {
    return {};
}

QString AgentSalesDetailSql(const RunTexts&) {
    return {};
}

} // namespace reports::stocksales
