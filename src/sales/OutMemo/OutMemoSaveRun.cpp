#include "sales/OutMemo/OutMemo.h"

void TOutMemo_F::btnOKClick() {}
