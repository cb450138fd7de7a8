#include "printing/engine/BeginPrint/BeginPrint.h"

// Placeholder bodies: the style lists, tails and logo settings are being built.

void TBeginPrint_F::PrepareStyleList() {}
void TBeginPrint_F::eStyleOutChange() {}
void TBeginPrint_F::eStyleInChange() {}
void TBeginPrint_F::eStyleSettleChange() {}
void TBeginPrint_F::eStyleCarFixChange() {}
void TBeginPrint_F::eStylePriceChange() {}
void TBeginPrint_F::eStyleRecipeChange() {}
void TBeginPrint_F::eStyleMediCareChange() {}
void TBeginPrint_F::ApplyOutStyleOptions() {}
void TBeginPrint_F::ApplyInStyleOptions() {}
void TBeginPrint_F::ApplySettleStyle() {}
void TBeginPrint_F::ApplyCarFixStyle() {}
void TBeginPrint_F::ApplyPriceStyle() {}
void TBeginPrint_F::ApplyRecipeStyle() {}
void TBeginPrint_F::ApplyMediCareStyle() {}
void TBeginPrint_F::ApplyClinicReceiptOptions() {}
void TBeginPrint_F::LoadOutStyleTail() {}
void TBeginPrint_F::LoadInStyleTail() {}
void TBeginPrint_F::SaveTail() {}
void TBeginPrint_F::LoadLogoSettings() {}
void TBeginPrint_F::SaveLogoSettings() {}
