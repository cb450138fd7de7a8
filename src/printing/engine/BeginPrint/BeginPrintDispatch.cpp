#include "printing/engine/BeginPrint/BeginPrint.h"

#include "core/ports/Bindings.h"

// The print buttons and the custom-format item answer that printing is not
// installed until the print dispatch and the template printing are bound.

void TBeginPrint_F::btnOKClick() {
    reportNotInstalled();
}

void TBeginPrint_F::btnPrintClick() {
    reportNotInstalled();
}

void TBeginPrint_F::NSelfRptClick() {
    RunCustomFormat('V');
}
