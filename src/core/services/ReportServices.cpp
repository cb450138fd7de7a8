/*
 * Forwards the request to the bound report, else calls reportNotInstalled.
 */
#include "core/services/ReportServices.h"

#include "core/ports/Bindings.h"

namespace TZwVar {

void PrintSellerSalesDetail(const SellerSalesDetailRequest& request) {
    if (const auto& print = bindings().sellerSalesDetail)
        print(request);
    else
        reportNotInstalled();
}

} // namespace TZwVar
