#pragma once

#include <QString>

namespace TDBVar {

// Whether the operator may delete stock-in or outbound rows from a query
// window: while stock may be held for customers and negative stock is
// refused, only the super administrator (the information box for others);
// then the right of the code (its own box).
bool MayDeleteStockRows(const QString& rightCode);

// The last word before such a delete, for one line or a whole bill: true
// when answered Yes.
bool ConfirmStockRowsDelete(bool line);

} // namespace TDBVar
