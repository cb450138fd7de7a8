/*
 * Builds the SQL text of the four lookups run by the save-time checks, quoting every value through
 * db::quote and appending TDBVar::UnitFilter to the client and repair-order queries.
 */
#include "sales/OutMemo/OutMemoChecksSql.h"

#include "documents/Lookups.h"
#include "platform/db/SqlText.h"

namespace outmemo {

QString BuildRepairOrderStateSql(const QString& fixNo) {
    return "select CurState from bCarFix where Fix_No=" + db::quote(fixNo) + TDBVar::UnitFilter();
}

QString BuildClientTypeCountSql(const QString& clientTypeId) {
    // Unlike the other three, this count appends no unit filter.
    return "select count(*) from cClientType where ClientType_ID=" + db::quote(clientTypeId) + " ";
}

QString BuildClientTypeOfClientSql(const QString& clientId, const QString& clientTypeId) {
    // The CASE compares the client's stored type with the entered one inside the query, so a
    // single row answers both what the type is and whether it matches.
    return "select ClientType_ID,case when ClientType_ID=" + db::quote(clientTypeId) +
           " then 'Y' else 'N' end from aClient where Client_ID=" + db::quote(clientId) +
           TDBVar::UnitFilter();
}

QString BuildClientCardSql(const QString& clientId, const QString& card) {
    return "select Card_Status,CardRemain_Amt from aClient where Client_ID=" + db::quote(clientId) +
           " and Leaguer_Card=" + db::quote(card) + TDBVar::UnitFilter();
}

} // namespace outmemo
