#include "sales/OutMemo/OutMemo.h"

bool TOutMemo_F::PopChargeForm() {
    return true;
}
