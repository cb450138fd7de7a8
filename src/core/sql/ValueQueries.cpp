/*
 * Reads single values with scalar queries, choosing the text for Firebird or SQL Server.
 */
#include "core/sql/ValueQueries.h"

#include "core/records/DBVarState.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "platform/db/SqlText.h"

namespace TMVars {

QString LookupFieldByKey(const QString& keyField, const QString& resultField, const QString& table,
                         const QString& keyValue) {
    // An empty key would not compare with a numeric column on Firebird.
    const QString value = keyValue.isEmpty() && IsFirebird() ? QStringLiteral("0") : keyValue;
    QString sql =
        " select " + resultField + " from " + table + " where " + keyField + "=" + db::quote(value) + " ";
    if (keyField == "Material_ID")
        sql += TDBVar::state().InUseFilter;
    return QueryScalarText(sql);
}

QString GetServerDateText() {
    return QueryScalarText(IsFirebird() ? QStringLiteral(" select first 1 CURRENT_DATE from SOPERATOR ")
                                        : QStringLiteral(" select convert(char(10),GETDATE(),21) "));
}

} // namespace TMVars
