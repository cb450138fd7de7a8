// The outbound styles 21 to 27 (QuickRepOut_21 .. QuickRepOut_27).

#include "printing/layouts/Rpt_FH/Rpt_FH.h"

void TRpt_FH_F::prepareOutStyleNote(rpt::Report&) {}
