#include "sales/OutPrice/OutPrice.h"

TDBVar::BillSaveRequest TOutPrice_F::BuildSaveRequest() {
    return {};
}

void TOutPrice_F::btnOutPriceClick() {}
