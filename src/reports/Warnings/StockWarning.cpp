#include "reports/Warnings/Warnings.h"

namespace TZwVar {

void PrintStockWarning(const QString& storeName, const QString& operatorName, const QString& reportDate,
                       const QString& extraWhere, QChar mode) {
    Q_UNUSED(storeName);
    Q_UNUSED(operatorName);
    Q_UNUSED(reportDate);
    Q_UNUSED(extraWhere);
    Q_UNUSED(mode);
}

} // namespace TZwVar
