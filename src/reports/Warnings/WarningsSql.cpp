#include "reports/Warnings/WarningsSql.h"

namespace reports::warnings {

QString BuildStockWarningSql(const QString& extraWhere, bool byStore) {
    Q_UNUSED(extraWhere);
    Q_UNUSED(byStore);
    return {};
}

} // namespace reports::warnings
