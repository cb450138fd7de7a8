#pragma once

#include <QString>

// The statements of the two warning reports.
namespace reports::warnings {

// The goods below their lower limit (grouped per store when byStore).
QString BuildStockWarningSql(const QString& extraWhere, bool byStore);

} // namespace reports::warnings
