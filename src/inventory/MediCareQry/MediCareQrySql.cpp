/*
 * Builds the drug maintenance query's base statement over the V_gMediCare view and the request
 * that prints a record using the list's own statement.
 */
#include "inventory/MediCareQry/MediCareQrySql.h"

namespace inventory {

QString MediCareBaseSql() {
    return QStringLiteral("select * from V_gMediCare where 1=1");
}

TDBVar::PrintRequest BuildCareListPrint(const QString& listSql, const QString& careNo) {
    return {QStringLiteral("养护单"), listSql, careNo, QString(), QLatin1Char('V')};
}

} // namespace inventory
