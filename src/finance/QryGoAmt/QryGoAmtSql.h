#pragma once

#include "documents/QueryWindow/QueryWindow.h"
#include "finance/MoneyQuery/MoneyQuerySql.h"

namespace finance {

// The supplier payment heads: no salesman limit on this side.
const HeadQuerySide& PaymentHeadSide();
// The payment fields and their captions, in grid order.
QList<QueryField> PaymentHeadFields();

} // namespace finance
