// The delivery note with tax (QuickRep_FHD): a three-row block per goods line
// with wholesale, tax and retail figures, built at run time.

#include "printing/layouts/Rpt_FH/Rpt_FH.h"

void TRpt_FH_F::prepareTaxDelivery(rpt::Report&) {}

void TRpt_FH_F::BuildTaxDeliveryGrid() {}
