/*
 * Builds the statement texts the operator window sends: listing, counting, inserting, updating and
 * deleting operators, plus the super administrator check. Each value goes through db::quote before
 * it is joined into the text. The functions keep no state, so they may be called in any order.
 */
#include "shell/Operator/OperatorSql.h"

#include "platform/db/SqlText.h"
#include "platform/text/Trim.h"

namespace shell {

// The number is trimmed and upper-cased before comparing, so " admin " and "Admin" both match.
bool IsSuperAdministrator(const QString& operatorId) {
    return text::trim(operatorId).toUpper() == QLatin1String("ADMIN");
}

QString BuildOperatorListSql() {
    return QStringLiteral("select * from v_sOperator where 1=1 ");
}

QString BuildOperatorCountSql(const QString& operatorId) {
    return " select count(*) from sOperator where Operator_ID=" + db::quote(operatorId) + "  ";
}

QString BuildOperatorInsertSql(const QString& operatorId, const QString& name, const QString& storedPassword,
                               const QString& groupId) {
    return " insert into sOperator(Operator_ID,Operator_Name,Pwd,Group_ID )  values(" +
           db::quote(operatorId) + "," + db::quote(name) + "," + db::quote(storedPassword) + "," +
           db::quote(groupId) + " )";
}

QString BuildOperatorUpdateSql(const QString& operatorId, const QString& name, const QString& groupId,
                               const std::optional<QString>& storedPassword) {
    // With no stored password the Pwd assignment is left out, and the update touches only name and
    // group. With one, it sits between them: "set Operator_Name=…,Pwd=…,Group_ID=…".
    const QString password = storedPassword ? ",Pwd=" + db::quote(*storedPassword) : QString();
    return " update sOperator set Operator_Name=" + db::quote(name) + password +
           ",Group_ID=" + db::quote(groupId) + "  where Operator_ID=" + db::quote(operatorId) + "  ";
}

QString BuildOperatorDeleteSql(const QString& operatorId) {
    return " delete from sOperator where Operator_ID=" + db::quote(operatorId) + "  ";
}

} // namespace shell
