/*
 * Registers the five inbound note prints in the routine table under their dispatch names. A print
 * call naming, for example, "TZwVar.PrintInNotice" then reaches that function.
 */
#include "printing/layouts/InNotes/InNotes.h"

#include "printing/engine/Routines.h"

namespace printing::innotes {

void RegisterInNotes() {
    routines().add(QStringLiteral("TZwVar.PrintInNotice"), TZwVar::PrintInNotice);
    routines().add(QStringLiteral("TZwVar.PrintInStorageNotice"), TZwVar::PrintInStorageNotice);
    routines().add(QStringLiteral("TZwVar.PrintInLooseNote"), TZwVar::PrintInLooseNote);
    routines().add(QStringLiteral("TZwVar.PrintInPriceAdjust"), TZwVar::PrintInPriceAdjust);
    routines().add(QStringLiteral("TZwVar.PrintPurchaseNote"), TZwVar::PrintPurchaseNote);
}

} // namespace printing::innotes
