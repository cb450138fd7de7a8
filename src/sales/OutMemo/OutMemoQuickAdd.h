#pragma once

#include "sales/OutMemo/OutMemoChecks.h"

// The goods typed by name in the concise interface.
namespace outmemo {

// Each named row of the snapshot gets the code of the goods of that name,
// made in the quick class when none exists. A failure has been shown and
// throws ui::Abort; what was made stays.
void EnsureTypedGoods(OutMemoSnapshot& s);

} // namespace outmemo
