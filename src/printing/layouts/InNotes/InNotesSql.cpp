/*
 * Appends the bill, company-unit and non-zero-quantity filters and the goods ordering to the base
 * selection. Each filter starts with " and", so the base must end inside a where clause.
 */
#include "printing/layouts/InNotes/InNotesSql.h"

#include "platform/db/SqlText.h"

namespace printing {

QString InNoteSql(const QString& baseSql, const QString& billNo, const QString& comUnitId) {
    return baseSql + " and InWare_No=" + db::quote(billNo) + " and ComUnit_ID=" + db::quote(comUnitId) +
           "  and In_Num<>0 order by Material_ID";
}

} // namespace printing
