#include "sales/OutMemo/OutMemo.h"

bool TOutMemo_F::PosBeforeSave() {
    return true;
}

void TOutMemo_F::PosAfterSave() {}
