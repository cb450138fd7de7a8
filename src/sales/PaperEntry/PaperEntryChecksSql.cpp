/*
 * Builds the text of the two count queries run before a sales paper is saved. The client query
 * matches the code, type and given unit together, so a client of another unit also counts zero.
 */
#include "sales/PaperEntry/PaperEntryChecksSql.h"

#include "platform/db/SqlText.h"

namespace salesdoc {

QString BuildPaperClientTypeCountSql(const QString& clientTypeId) {
    return "select count(*) from cClientType where ClientType_ID=" + db::quote(clientTypeId) + " ";
}

QString BuildPaperClientCountSql(const QString& clientId, const QString& clientTypeId,
                                 const QString& unitId) {
    return "select count(*) from aClient where Client_ID=" + db::quote(clientId) +
           " and ClientType_ID=" + db::quote(clientTypeId) + " and ComUnit_ID=" + db::quote(unitId) + " ";
}

} // namespace salesdoc
