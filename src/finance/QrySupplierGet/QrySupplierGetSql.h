#pragma once

#include "documents/QueryWindow/QueryWindow.h"
#include "finance/MoneyQuery/MoneyQuerySql.h"

namespace finance {

// The receivables and receipts ledger, its bills and its three instances.
const LedgerQuerySide& ReceiptLedgerSide();
// Its fields and their captions, in grid order.
QList<QueryField> ReceiptLedgerFields();
// The bill number as the list shows it: the stored "-1" of a row without a
// bill is blank.
QString ReceiptBillText(const QString& stored);

} // namespace finance
