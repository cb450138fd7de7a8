/*
 * Builds the header look-ups of the sales papers as SQL text, and every passed value goes through
 * db::quote. The filter results begin with " and", so they can be added after a picker's existing
 * where condition.
 */
#include "sales/PaperEntry/PaperEntryHeaderSql.h"

#include "platform/db/SqlText.h"

namespace salesdoc {

QString BuildClientSql(const QString& unit, const QString& clientId) {
    return " select Client_Name,Leaguer_Card,Agio_Rate from aClient where Client_ID=" + db::quote(clientId) +
           " and ComUnit_ID=" + db::quote(unit) + " ";
}

QString BuildCardClientSql(const QString& unit, const QString& card) {
    // The "1=1" lets every following condition begin with "and".
    return "select ClientType_ID,Client_ID from aClient where 1=1  and ComUnit_ID=" + db::quote(unit) +
           " and Leaguer_Card=" + db::quote(card) + " ";
}

QString BuildBizTypeNameSql(const QString& bizTypeId) {
    return " select oBizType_Name from coBizType where oBizType_ID=" + db::quote(bizTypeId) + " ";
}

QString BuildClientPickFilter(const QString& unit, const QString& clientType) {
    return "  and ComUnit_ID=" + db::quote(unit) + " and ClientType_ID=" + db::quote(clientType) + " ";
}

QString ClientTypePickFilter() {
    return QStringLiteral(" and ClientType_ID<>'00' ");
}

QString BizTypePickFilter() {
    return QStringLiteral(" and oBizType_ID<>'5' ");
}

} // namespace salesdoc
