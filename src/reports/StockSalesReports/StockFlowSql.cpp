#include "reports/StockSalesReports/StockSalesReportsSql.h"

#include "reports/BeginRpt/BeginRptSql.h"

namespace reports::stocksales {

QString StockFlowSql(const RunTexts&, const StockFlowConditions&) {
    return {};
}

} // namespace reports::stocksales
