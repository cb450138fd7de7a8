#include "schema/upgrade/CoreRunner.h"

#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "platform/db/FbStatement.h"

namespace schema {

// Each Firebird statement of the chain stands alone; it runs in a transaction
// that is rolled back when its commit fails, so a failed DDL statement leaves
// nothing open that a later one would wait on.
bool CoreRunner::exec(const QString& sql) {
    if (!IsFirebird())
        return TMVars::ExecSQL(sql);
    const QString error = db::execFirebirdStatement(TMVars::state().Connection, sql);
    if (!error.isEmpty())
        TMVars::ReportSqlError(sql, " " + error);
    return error.isEmpty();
}

QString CoreRunner::scalarText(const QString& sql) {
    return TMVars::QueryScalarText(sql);
}

// The script runner answers success when it cannot run at all (no client
// library); a procedure step must not take that for a creation, or the version
// would be written over missing procedures.
bool CoreRunner::runScript(const QString& script) {
    if (IsFirebird() && !TMVars::state().FbScriptReady)
        return false;
    return TMVars::RunIBScript(script);
}

bool CoreRunner::execNoTransaction(const QString& sql) {
    return TMVars::ExecSQLNoTransaction(sql);
}

} // namespace schema
