/*
 * Books one cash-book row on the current unit, stamped with the clock's current time, through the
 * unit's bill save.
 */
#include "sales/CashFlow/CashFlow.h"

#include "core/records/DBVarState.h"
#include "documents/BillSave.h"
#include "platform/sys/Clock.h"
#include "sales/CashFlow/CashFlowSql.h"

namespace TZwVar {

bool BookCashFlow(const CashFlowBooking& booking) {
    return TDBVar::SaveBill(CashFlowSaveRequest(TDBVar::state().CurComUnit_ID, booking, sys::clock().now()));
}

} // namespace TZwVar
