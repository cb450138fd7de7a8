/*
 * Puts the five outbound note routines into the routine table under their dispatch names, so they
 * can be found by name. Registration has to happen before any of these names is dispatched.
 */
#include "printing/layouts/OutNotes/OutNotes.h"

#include "printing/engine/Routines.h"

namespace printing::outnotes {

void RegisterOutNotes() {
    routines().add(QStringLiteral("TZwVar.PrintSaleOutNote"), TZwVar::PrintSaleOutNote);
    routines().add(QStringLiteral("TZwVar.PrintOutBatchNote"), TZwVar::PrintOutBatchNote);
    routines().add(QStringLiteral("TZwVar.PrintOutValidDateNote"), TZwVar::PrintOutValidDateNote);
    routines().add(QStringLiteral("TZwVar.PrintOutBatchRetailNote"), TZwVar::PrintOutBatchRetailNote);
    routines().add(QStringLiteral("TZwVar.PrintOutOtcNote"), TZwVar::PrintOutOtcNote);
}

} // namespace printing::outnotes
