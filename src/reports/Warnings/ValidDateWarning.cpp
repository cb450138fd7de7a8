#include "reports/Warnings/Warnings.h"

namespace TZwVar {

void PrintValidDateWarning(const QString& storeId, const QString& storeName, const QString& operatorName,
                           const QString& reportDate, const QString& extraWhere, const QDate& limit,
                           QChar mode) {
    Q_UNUSED(storeId);
    Q_UNUSED(storeName);
    Q_UNUSED(operatorName);
    Q_UNUSED(reportDate);
    Q_UNUSED(extraWhere);
    Q_UNUSED(limit);
    Q_UNUSED(mode);
}

} // namespace TZwVar
