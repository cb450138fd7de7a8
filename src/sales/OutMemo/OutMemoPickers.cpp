#include "sales/OutMemo/OutMemo.h"

// The pickers a line's goods and store are chosen from.

void TOutMemo_F::PickGoodsForRow() {}
void TOutMemo_F::PickRowStore(int) {}
