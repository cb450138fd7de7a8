#pragma once

#include "purchasing/PaperEntry/PaperToStockIn.h"

namespace purchasing {

// A purchase order received into stock from its '1' face: bills of type 5
// linked by Indent_No.
inline bool InDentToStockIn(const PaperBill& order, TDBVar::BillSaveRefusal* refusal = nullptr) {
    Q_ASSERT(order.isOrder());
    return PaperToStockIn(order, refusal);
}

} // namespace purchasing
