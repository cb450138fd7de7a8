#include "sales/OutMemo/OutMemo.h"

// Filling a line with its goods: the picker's choice, a scan, a typed name.

void TOutMemo_F::FillRowFromPick(int, int) {}
bool TOutMemo_F::LookupByScanCode(int) {
    return false;
}
void TOutMemo_F::SearchTypedName(int) {}
void TOutMemo_F::SplitRowByStores(int) {}
void TOutMemo_F::ShowGoodsRemark(const QString&) {}
