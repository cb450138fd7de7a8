#include "printing/Register.h"

#include "core/ports/Bindings.h"
#include "printing/designer/QRSMSave/QRSMSave.h"

void registerPrinting() {
    // The print routines bind here as they are built. The preview windows
    // need no binding: callers reach them through TMVars::PreviewReport,
    // TMVars::PreviewReportInChild and TQRSMPreRpt_F::Show, declared in this
    // library, and the exports and file rules are plain functions.

    // The template component asks for a template's save information by name.
    bindings().forms.add({"TQRSMSave_F"}, [] { return std::make_unique<TQRSMSave_F>(); });
}
