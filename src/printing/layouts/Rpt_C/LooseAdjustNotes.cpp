// The stock-in note with loose quantities (QuickRepIn_11) and the stock-in
// price-adjustment note (QuickRepIn_TJ).

#include "printing/layouts/Rpt_C/Rpt_C.h"

void TRpt_C_F::prepareLooseNote(rpt::Report&) {}

void TRpt_C_F::prepareAdjustNote(rpt::Report&) {}
