#include "sales/OutMemo/OutMemo.h"

void TOutMemo_F::SetPosFace() {}

void TOutMemo_F::ApplyPosFaceSet() {}

void TOutMemo_F::SetPosCursor() {}

void TOutMemo_F::PosNewBill() {}
