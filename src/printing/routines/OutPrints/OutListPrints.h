#pragma once

#include "printing/engine/Routines.h"

// The stock-out bill as a plain list: "样式一" (TQROut_F's QRaOutMemo), the
// list with the maker column (TQROut_F's QuickRepOut2) and the ruled list
// "样式二(含空白线)" (TQROut3_F's QuickRepOutLine). Each checks the right to
// print stock-out bills, fills its layout from the bill's first line and the
// print dialog, sizes the page for the print mode and previews or prints.
namespace printing {

void PrintOutList(const PrintCall& call);
void PrintOutOriginList(const PrintCall& call);
void PrintOutRuledList(const PrintCall& call);

// Adds the three under their routine names ("TDBVar.PrintOutList" …).
void RegisterOutListPrints();

} // namespace printing
