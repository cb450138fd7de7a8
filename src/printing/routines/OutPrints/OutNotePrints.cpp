/*
 * Adds the supply note, subtotal list and pieces list routines to the shared routine table, each
 * under a TDBVar-prefixed name.
 */
#include "printing/routines/OutPrints/OutNotePrints.h"

#include "printing/engine/Routines.h"

#include "core/records/DBVarState.h"

namespace printing {

void RegisterOutNotePrints() {
    routines().add(QStringLiteral("TDBVar.PrintOutSupplyNote"), PrintOutSupplyNote);
    routines().add(QStringLiteral("TDBVar.PrintOutSubtotalList"), PrintOutSubtotalList);
    routines().add(QStringLiteral("TDBVar.PrintOutPiecesList"), PrintOutPiecesList);
}

} // namespace printing
