#pragma once

#include "documents/BillSave.h"
#include "purchasing/InMemo/InMemoBill.h"

// The save of a checked stock-in bill: every line, the back quantities, the
// linked paper, the catalogue fill, the totals and the payable in one
// transaction under the unit's lock, or nothing. The caller runs CheckBill
// first. True when the bill was stored; its number is then in
// TCodeResult.crNewNo. A refusal found under the lock (a lot or a store the
// save would leave short) is shown after the rollback and handed back in
// refusal for the focus.
bool SaveInMemo(const InMemoBill& bill, TDBVar::BillSaveRefusal* refusal = nullptr);
