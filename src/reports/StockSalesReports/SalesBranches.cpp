#include "reports/StockSalesReports/StockSalesReports.h"

namespace reports::stocksales {

void addSalesBranches() {}

} // namespace reports::stocksales
