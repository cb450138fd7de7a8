#include "printing/layouts/InNotes/InNotes.h"

#include "printing/engine/Routines.h"

void TZwVar::PrintInNotice(const printing::PrintCall&) {}
void TZwVar::PrintInStorageNotice(const printing::PrintCall&) {}
void TZwVar::PrintInLooseNote(const printing::PrintCall&) {}
void TZwVar::PrintInPriceAdjust(const printing::PrintCall&) {}
void TZwVar::PrintPurchaseNote(const printing::PrintCall&) {}

namespace printing::innotes {

void RegisterInNotes() {
    routines().add(QStringLiteral("TZwVar.PrintInNotice"), TZwVar::PrintInNotice);
    routines().add(QStringLiteral("TZwVar.PrintInStorageNotice"), TZwVar::PrintInStorageNotice);
    routines().add(QStringLiteral("TZwVar.PrintInLooseNote"), TZwVar::PrintInLooseNote);
    routines().add(QStringLiteral("TZwVar.PrintInPriceAdjust"), TZwVar::PrintInPriceAdjust);
    routines().add(QStringLiteral("TZwVar.PrintPurchaseNote"), TZwVar::PrintPurchaseNote);
}

} // namespace printing::innotes
