#pragma once

#include "purchasing/PaperEntry/PaperToStockIn.h"

namespace purchasing {

// A supplier receipt received into stock from its '1' face: bills of type 6
// linked by Receipt_No.
inline bool ReceiptToStockIn(const PaperBill& receipt, TDBVar::BillSaveRefusal* refusal = nullptr) {
    Q_ASSERT(!receipt.isOrder());
    return PaperToStockIn(receipt, refusal);
}

} // namespace purchasing
