/*
 * Builds the points query statements: a base select on V_aIntegral and, for one client of one
 * unit, the rows whose individual points are not zero.
 */
#include "partners/QryScore/QryScoreSql.h"

#include "platform/db/SqlText.h"

namespace partners {

QString PointsQueryBaseSql() {
    return QStringLiteral("select * from V_aIntegral where 1=1");
}

QString BuildClientPointsSql(const QString& clientId, const QString& unitId) {
    return PointsQueryBaseSql() + " and Client_ID2 = " + db::quote(clientId) +
           " and ComUnit_ID=" + db::quote(unitId) + " and Individual_Integral<>0 ";
}

} // namespace partners
