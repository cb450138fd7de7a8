/*
 * Builds the query window's statements by joining text pieces in a fixed order. The unit test is
 * glued on with a leading " and ", so baseSql must already end inside a where clause. Conditions
 * are joined with no separator, so each fragment must bring its own spacing and connective.
 */
#include "documents/QueryWindow/QueryWindowSql.h"

#include "platform/db/SqlText.h"

QString BuildQueryWindowSql(const QString& baseSql, const QString& unit, const QStringList& conditions,
                            const QString& rightsLimits, const QString& formFilters) {
    return baseSql + QStringLiteral(" and ComUnit_ID=") + db::quote(unit) + QLatin1Char(' ') +
           conditions.join(QString()) + rightsLimits + formFilters;
}

QString BuildAllUnitsQueryWindowSql(const QString& baseSql, const QStringList& conditions,
                                    const QString& rightsLimits, const QString& formFilters) {
    return baseSql + conditions.join(QString()) + rightsLimits + formFilters;
}

QString BuildShowAllSql(const QString& baseSql, const QString& rightsLimits) {
    return baseSql + rightsLimits;
}
