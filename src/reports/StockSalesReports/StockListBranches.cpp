#include "reports/StockSalesReports/StockSalesReports.h"

namespace reports::stocksales {

void addStockListBranches() {}

} // namespace reports::stocksales
