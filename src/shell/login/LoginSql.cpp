/*
 * Builds the SQL text the login runs: the operator lookup, the unit count and the default-unit
 * query.
 */
#include "shell/login/LoginSql.h"

#include "core/sql/SqlLang.h"
#include "platform/db/SqlText.h"

namespace shell {

QString BuildOperatorIdSql(const QString& operatorId) {
    return "select Operator_ID from sOperator  where Operator_ID=" + db::quote(operatorId) + " ";
}

QString BuildComUnitCountSql() {
    return QStringLiteral("select count(*) from cComUnit");
}

QString BuildDefaultComUnitSql() {
    // The dialect's first-rows word, followed by 1, keeps only the top row.
    return " select " + TSQLLang.FirstRowsWord +
           " 1 ComUnit_ID, ComUnit_Name from cComUnit "
           "order by case when ComUnit_Level='00' then 0 else 1 end, ComUnit_ID ";
}

} // namespace shell
