#include "reports/StockSalesReports/StockSalesReports.h"

namespace reports::stocksales {

void addAgentSaleBranches() {}

} // namespace reports::stocksales
