#include "reports/StockSalesReports/StockSalesReportsSql.h"

#include "reports/BeginRpt/BeginRptSql.h"

namespace reports::stocksales {

QString QtyHaving() {
    return {};
}

QString GoodsRankingSql(const RunTexts&, bool, bool) {
    return {};
}

QString SalesPerformanceSql(const RunTexts&, bool) {
    return {};
}

QString SalesDetailSql(const RunTexts&, bool) {
    return {};
}

QString SalesSummarySql(const RunTexts&, bool) {
    return {};
}

QString MonthlySalesSql(const RunTexts&, int, bool) {
    return {};
}

QString SalesReturnsSql(const RunTexts&) {
    return {};
}

QString OperatorSalesSql(const RunTexts&, bool) {
    return {};
}

QString SalesmanRankingSql(const RunTexts&, bool) {
    return {};
}

} // namespace reports::stocksales
