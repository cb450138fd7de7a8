/*
 * Builds the statement texts of the rights check and of the operator load, with each value passed
 * through db::quote.
 */
#include "shell/rights/RightsSql.h"

#include "platform/db/SqlText.h"

namespace shell {

QString BuildGroupPowerCountSql(const QString& groupId, const QString& code) {
    return "select count(*) From sGroupPower where Group_ID=" + db::quote(groupId) +
           " and Function_ID=" + db::quote(code) + " ";
}

QString BuildOperatorViewSql(const QString& operatorId) {
    return " select * from V_sOperator where Operator_ID=" + db::quote(operatorId) + " ";
}

} // namespace shell
