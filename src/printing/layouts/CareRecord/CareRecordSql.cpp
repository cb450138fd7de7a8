/*
 * Narrows the caller's selection to one record of one unit, both values quoted, and orders the
 * rows by RowNo.
 */
#include "printing/layouts/CareRecord/CareRecordSql.h"

#include "platform/db/SqlText.h"

namespace TZwVar {

QString DrugCareRecordSql(const QString& baseSql, const QString& careNo, const QString& comUnitId) {
    // Text is appended with " and", so `baseSql` must already end inside a where clause.
    return baseSql + " and Care_No=" + db::quote(careNo) + " and ComUnit_ID=" + db::quote(comUnitId) + " " +
           " order by RowNo ";
}

} // namespace TZwVar
