// The drug care record: bound to its rows (QuickRepCare) and with wrapped
// lines, 20 rows a page (QuickRepCareC3).

#include "printing/layouts/Rpt_FH1/Rpt_FH1.h"

void TRpt_FH1_F::prepareCare(rpt::Report&) {}

void TRpt_FH1_F::prepareCareWrapped(rpt::Report&) {}

void TRpt_FH1_F::CacuCareTotals() {}
