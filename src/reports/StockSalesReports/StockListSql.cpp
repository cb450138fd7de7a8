#include "reports/StockSalesReports/StockSalesReportsSql.h"

#include "reports/BeginRpt/BeginRptSql.h"

namespace reports::stocksales {

QString NotServiceId() {
    return {};
}

QString StockInDetailSql(const RunTexts&, bool) {
    return {};
}

QString PurchaseReturnsSql(const RunTexts&) {
    return {};
}

QString StockListSql(const RunTexts&) {
    return {};
}

QString StockCostSql(const RunTexts&, bool, bool) {
    return {};
}

QString StockSellSql(const RunTexts&, bool, bool) {
    return {};
}

} // namespace reports::stocksales
