#include "sales/OutMemo/OutMemoQuickAdd.h"

void outmemo::EnsureTypedGoods(OutMemoSnapshot&) {}
