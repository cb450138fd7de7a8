// The purchase and sale contract (QuickRepaPact): its detail line built
// under the header's column rules, fed line by line from QaPact.

#include "printing/layouts/QRPact/QRPact.h"

void TQRPact_F::preparePact(rpt::Report&) {}

void TQRPact_F::BuildPactLine() {}
