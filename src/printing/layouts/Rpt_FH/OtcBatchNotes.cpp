// The outbound note with the OTC column (QuickRep_ODC) and with batch and
// permit columns (QuickRep_BatNo).

#include "printing/layouts/Rpt_FH/Rpt_FH.h"

void TRpt_FH_F::prepareOtcNote(rpt::Report&) {}

void TRpt_FH_F::prepareBatchNote(rpt::Report&) {}
