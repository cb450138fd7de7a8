/*
 * Implements the schema runner on the application's database helpers: each call is forwarded
 * unchanged and its result returned as is.
 */
#include "schema/CoreRunner.h"

#include "core/SqlExec.h"

namespace schema {

bool CoreRunner::exec(const QString& sql) {
    return TMVars::ExecSQL(sql);
}

QString CoreRunner::scalarText(const QString& sql) {
    return TMVars::QueryScalarText(sql);
}

bool CoreRunner::runScript(const QString& script) {
    return TMVars::RunIBScript(script);
}

bool CoreRunner::execNoTransaction(const QString& sql) {
    return TMVars::ExecSQLNoTransaction(sql);
}

} // namespace schema
