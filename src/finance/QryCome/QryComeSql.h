#pragma once

#include "documents/QueryWindow/QueryWindow.h"
#include "finance/MoneyQuery/MoneyQuerySql.h"

namespace finance {

// The client receipt heads: their view, type words and the limits that hold.
const HeadQuerySide& ReceiptHeadSide();
// The receipt fields and their captions, in grid order.
QList<QueryField> ReceiptHeadFields();

} // namespace finance
