// The inbound notice (QuickRep_RKD): its detail line built under the
// header's column rules, fed from ADOQueryIn.

#include "printing/layouts/Rpt_FH/Rpt_FH.h"

void TRpt_FH_F::prepareInNotice(rpt::Report&) {}

void TRpt_FH_F::CacuInTotals() {}

void TRpt_FH_F::BuildInNoticeLine() {}
