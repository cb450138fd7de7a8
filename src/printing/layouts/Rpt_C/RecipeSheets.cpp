// The prescription sheet (QuickRepReci_4), the injection sheet
// (QuickRepReci_5) and the prescription with the dispenser's signature
// (QuickRepReci_6).

#include "printing/layouts/Rpt_C/Rpt_C.h"

void TRpt_C_F::prepareRecipeSheet(rpt::Report&) {}

void TRpt_C_F::prepareInjectionSheet(rpt::Report&) {}

void TRpt_C_F::prepareRecipeWithDispenser(rpt::Report&) {}
