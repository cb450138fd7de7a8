#pragma once

#include "printing/engine/Routines.h"

// The stock-out bill prints of the supply note, the subtotal list with the
// ware position and the pieces list.
namespace printing {

// "样式三(含大类)": the call's extra holds the sub-title and the remittance
// account text.
void PrintOutSupplyNote(const PrintCall& call);
// "样式十八(同二)".
void PrintOutSubtotalList(const PrintCall& call);
// "样式十九(件数)".
void PrintOutPiecesList(const PrintCall& call);

// Adds the three under their dispatch names.
void RegisterOutNotePrints();

} // namespace printing
