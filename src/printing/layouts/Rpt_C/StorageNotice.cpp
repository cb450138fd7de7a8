// The stock-in notice with storage columns (QuickRep_RKD) and the purchase
// note (QuickRepIn_10).

#include "printing/layouts/Rpt_C/Rpt_C.h"

void TRpt_C_F::prepareStorageNotice(rpt::Report&) {}

void TRpt_C_F::preparePurchaseNote(rpt::Report&) {}
