// The prescription with the fee row (QuickRepReci_1, styles one and two) and
// the outpatient record with its prescription form (QuickRepReci_3).

#include "printing/layouts/Rpt_C/Rpt_C.h"

void TRpt_C_F::prepareRecipeWithFees(rpt::Report&) {}

void TRpt_C_F::prepareOutpatientRecord(rpt::Report&) {}

void TRpt_C_F::CacuRecipeFeeTotals() {}
