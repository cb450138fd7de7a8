/*
 * Implements the runner over the db layer's Firebird helpers. exec and runScript record the error
 * text together with the failing SQL, and scalarText reads the first column of the first row.
 */
#include "schema/upgrade/QtSqlRunner.h"

#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/db/FbScript.h"
#include "platform/db/FbStatement.h"

namespace schema {

bool QtSqlRunner::exec(const QString& sql) {
    const QString error = db::execFirebirdStatement(database_, sql);
    if (!error.isEmpty())
        lastError_ = error + "\n" + sql;
    return error.isEmpty();
}

QString QtSqlRunner::scalarText(const QString& sql) {
    // The dataset releases its statement, and with it the transaction it read in.
    db::Dataset dataset(database_);
    dataset.setSql(sql);
    // A failed open, no rows or no columns all return an empty string, which callers' "0" tests
    // treat as not zero.
    if (!dataset.open() || dataset.eof() || dataset.fieldCount() == 0)
        return {};
    return dataset.text(0);
}

bool QtSqlRunner::runScript(const QString& script) {
    const auto failure = db::runFirebirdScript(database_, script);
    if (failure)
        lastError_ = failure->error + "\n" + failure->statement;
    return !failure;
}

} // namespace schema
