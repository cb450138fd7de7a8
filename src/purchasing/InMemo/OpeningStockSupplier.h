#pragma once

#include <QString>

// Opening stock is entered as a stock-in bill from the reserved supplier
// "qch001" "期初库存", which every unit needs before its first such bill.
namespace TDBVar {

// Makes the unit's "qch001" when it has none; an existing one is left as it
// is, whatever its name. Two workstations at once leave one row and neither
// sees an error. A failure is shown; the caller goes on.
void EnsureOpeningStockSupplier(const QString& unitId);

// The one guarded insert of the dialect.
QString BuildOpeningStockSupplierSql(const QString& unitId);

} // namespace TDBVar
