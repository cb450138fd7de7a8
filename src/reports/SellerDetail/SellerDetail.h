#pragma once

#include "core/services/ReportServices.h"

// One salesman's outbound lines on the salesman's sales table, previewed.
namespace reports {

void PrintSellerSalesDetail(const TZwVar::SellerSalesDetailRequest& request);

} // namespace reports
