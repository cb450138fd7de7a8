// The freight list (QuickRepHYFS): its detail line built under the header's
// column rules, fed line by line from ADOQOut.

#include "printing/layouts/QRPact/QRPact.h"

void TQRPact_F::prepareFreightList(rpt::Report&) {}

void TQRPact_F::CacuOutListTotals() {}

void TQRPact_F::BuildOutListLine() {}
