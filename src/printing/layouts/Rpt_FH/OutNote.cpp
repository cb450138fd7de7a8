// The outbound notice on wide strip paper (QuickRepOut) and on 241 mm paper
// (QuickRepOut_6), and the totals of every outbound style tag.

#include "printing/layouts/Rpt_FH/Rpt_FH.h"

void TRpt_FH_F::prepareOutNote(rpt::Report&) {}

void TRpt_FH_F::prepareOutNote6(rpt::Report&) {}

void TRpt_FH_F::CacuOutTotals(const QString&) {}
