#include "reports/StockSalesReports/StockSalesReports.h"

namespace reports::stocksales {

void addStockFlowBranch() {}

} // namespace reports::stocksales
