/*
 * Adds the stock listing, stock flow, sales and consignment sales report branches, in that order.
 */
#include "reports/StockSalesReports/StockSalesReports.h"

namespace reports {

void registerStockSalesReports() {
    stocksales::addStockListBranches();
    stocksales::addStockFlowBranch();
    stocksales::addSalesBranches();
    stocksales::addAgentSaleBranches();
}

} // namespace reports
