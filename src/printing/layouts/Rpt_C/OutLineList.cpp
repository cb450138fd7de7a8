// The outbound note with a line list (QuickRepOutLine) and the one-page
// sales summary (QuickRepOut_SaleSum).

#include "printing/layouts/Rpt_C/Rpt_C.h"

void TRpt_C_F::prepareOutLine(rpt::Report&) {}

void TRpt_C_F::prepareSalesSummary(rpt::Report&) {}

void TRpt_C_F::CacuOutLineTotals() {}
