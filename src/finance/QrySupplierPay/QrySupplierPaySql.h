#pragma once

#include "documents/QueryWindow/QueryWindow.h"
#include "finance/MoneyQuery/MoneyQuerySql.h"

namespace finance {

// The payables and payments ledger, its bills and its three instances.
const LedgerQuerySide& PaymentLedgerSide();
// Its fields and their captions, in grid order.
QList<QueryField> PaymentLedgerFields();

} // namespace finance
