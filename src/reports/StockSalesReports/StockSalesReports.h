#pragma once

// The report centre's purchase, stock-listing, sales and staff reports: one
// branch per report name, each building its statement from the run's shared
// texts and showing it as a printed statistics table, or handing the run to
// the print routine that owns the report.
namespace reports {

// Adds every branch of these reports to the report centre's registry; a
// second call replaces them.
void registerStockSalesReports();

namespace stocksales {

// The stock-in detail, purchase returns and the three stock listings, and
// the stock quantity table and the two warnings handed to their routines.
void addStockListBranches();
// The purchases, sales and stock per goods item over a period.
void addStockFlowBranch();
// The goods and salesman rankings, the sales tables and returns, the
// operators' sales and the salesman's detail.
void addSalesBranches();
// The consignment sales summary and detail.
void addAgentSaleBranches();

} // namespace stocksales

} // namespace reports
