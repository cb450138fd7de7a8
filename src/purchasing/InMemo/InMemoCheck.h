#pragma once

#include "documents/BillSave.h"
#include "purchasing/InMemo/InMemoBill.h"

// The checks of a stock-in bill before its save, in the order the user meets
// them: the header, then each named line. A check that fails tells or asks
// the user and puts the focus on the control or cell it names; the bill's
// numbers and dates come out normalised. The order and receipt forms run the
// same checks on their bills.
namespace purchasing {

// True when the bill is refused: the box has been shown, and refusal holds
// its text and the focus (a control's object name, or InMemoCellFocus(line,
// column)).
// Concise-interface goods and suppliers are made as the checks go and stay
// made after a refusal; a failure to make one ends the save (ui::Abort).
bool CheckBill(InMemoBill& bill, TDBVar::BillSaveRefusal* refusal = nullptr);

// The concise interface's lines: each named line gets the code of the goods
// of that name, model and maker, made in the quick class when none
// exists. A failure has been shown and throws ui::Abort.
void ResolveConciseGoods(InMemoBill& bill);

} // namespace purchasing
