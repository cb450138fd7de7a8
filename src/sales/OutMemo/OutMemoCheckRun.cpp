#include "sales/OutMemo/OutMemo.h"

bool TOutMemo_F::CheckOutMemo() {
    return false;
}
