#include "printing/Register.h"

void registerPrinting() {
    // The print routines bind here as they are built. The preview windows
    // need no binding: callers reach them through TMVars::PreviewReport,
    // TMVars::PreviewReportInChild and TQRSMPreRpt_F::Show, declared in this
    // library, and the exports and file rules are plain functions.
}
