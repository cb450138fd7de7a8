/*
 * Supplies the snapshot view's base statement and the tail each search appends: non-zero quantity,
 * BuildNoServiceFilter applied to Material_ID's first two characters, and the current unit only.
 */
#include "inventory/QryRemainNum/QryRemainNumSql.h"

#include "core/sql/SqlLang.h"
#include "platform/db/SqlText.h"
#include "purchasing/InMemo/InMemoEntrySql.h"

namespace inventory {

QString RemainNumBaseSql() {
    return QStringLiteral("select * from V_aRemainNum where 1=1");
}

QString BuildRemainNumTail(const QString& unit) {
    return QStringLiteral(" and Remain_Num<>0") +
           inmemo::BuildNoServiceFilter(TDBVar::BuildSubstringArgs(QStringLiteral("Material_ID"), 1, 2)) +
           QStringLiteral(" and ComUnit_ID=") + db::quote(unit) + QStringLiteral(" ");
}

} // namespace inventory
