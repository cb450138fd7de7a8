// The shipping voucher (QuickRep_FHPZ): one voucher block per goods line,
// built at run time, then the summary copy.

#include "printing/layouts/Rpt_FH/Rpt_FH.h"

void TRpt_FH_F::prepareShipVoucher(rpt::Report&) {}

void TRpt_FH_F::BuildShipVoucherGrid() {}
