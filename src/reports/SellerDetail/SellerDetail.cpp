#include "reports/SellerDetail/SellerDetail.h"

namespace reports {

void PrintSellerSalesDetail(const TZwVar::SellerSalesDetailRequest& request) {
    Q_UNUSED(request);
}

} // namespace reports
