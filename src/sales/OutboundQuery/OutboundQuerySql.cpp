/*
 * Builds the where-clause fragments that the outbound queries append. Each fragment starts with "
 * and " and ends with a space, so fragments concatenate directly, and an empty result adds
 * nothing.
 */
#include "sales/OutboundQuery/OutboundQuerySql.h"

#include "platform/db/SqlText.h"

namespace sales {

QString BuildOutboundKindFilter(QChar outKind) {
    switch (outKind.unicode()) {
    case 'N':
        return QStringLiteral(" and oBillType_ID=1 ");
    case 'D':
        return QStringLiteral(" and oBillType_ID=5 ");
    case 'K':
        return QStringLiteral(" and oBillType_ID=2 ");
    case 'B':
        return QStringLiteral(" and oBillType_ID=3 ");
    case 'Y':
        return QStringLiteral(" and oBillType_ID=4 ");
    default:
        return {};
    }
}

// Both limits may be on at once, giving two conditions on the same operator name. With neither on,
// the result is an empty string.
QString BuildOutboundOwnDataLimits(bool ownRowsOnly, bool ownSalesOnly, const QString& operatorName) {
    QString sql;
    if (ownRowsOnly)
        sql += QStringLiteral(" and Input_Man=") + db::quote(operatorName) + QStringLiteral(" ");
    if (ownSalesOnly)
        sql += QStringLiteral(" and Co_Seller=") + db::quote(operatorName) + QStringLiteral(" ");
    return sql;
}

} // namespace sales
