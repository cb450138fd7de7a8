#include "printing/engine/BeginPrint/BeginPrint.h"

// Placeholder bodies: preparing and saving the options are being built.

void TBeginPrint_F::Setup(const QString&, const QString&, const QString&, const QString&) {}
void TBeginPrint_F::LoadPrintMode() {}
void TBeginPrint_F::PrepareForKind() {}
void TBeginPrint_F::SaveOptions() {}
void TBeginPrint_F::LoadPageMargins() {}
void TBeginPrint_F::SavePageMargins() {}
