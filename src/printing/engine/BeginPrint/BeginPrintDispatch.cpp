#include "printing/engine/BeginPrint/BeginPrint.h"

// Placeholder bodies: the print dispatch and the template printing bind them.

void TBeginPrint_F::btnOKClick() {}
void TBeginPrint_F::btnPrintClick() {}
void TBeginPrint_F::NSelfRptClick() {}
