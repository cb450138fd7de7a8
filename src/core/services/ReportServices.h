#pragma once

#include <QString>

// The report entries the statistics reports provide to the document windows.
// Until they bind them (bindings()), a user's request is answered with one
// information box.
namespace TZwVar {

// One salesman's outbound lines grouped by goods, client, date and prices:
// dateRangeText names the period on the report (empty: every date),
// reportMan and reportDate sign it, nonZeroOnly leaves out zero
// quantities, extraWhere narrows the lines further. The report checks the
// right "DS".
struct SellerSalesDetailRequest {
    QString dateRangeText;
    QString reportMan;
    bool nonZeroOnly;
    QString salesman;
    QString extraWhere;
    QString reportDate;
};
void PrintSellerSalesDetail(const SellerSalesDetailRequest& request);

} // namespace TZwVar
