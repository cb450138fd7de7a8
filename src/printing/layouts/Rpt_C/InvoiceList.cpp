// The invoice list of one or more outbound bills (QuickRepOut_6).

#include "printing/layouts/Rpt_C/Rpt_C.h"

void TRpt_C_F::prepareInvoiceList(rpt::Report&) {}

void TRpt_C_F::CacuInvoiceListTotals() {}
