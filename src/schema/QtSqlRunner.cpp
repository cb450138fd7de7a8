#include "schema/QtSqlRunner.h"

#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/db/FbScript.h"

#include <QSqlError>
#include <QSqlQuery>

namespace schema {

using db::errorText;

bool QtSqlRunner::exec(const QString& sql) {
    if (!database_.transaction()) {
        lastError_ = errorText(database_.lastError());
        return false;
    }
    bool ok;
    {
        // The query must be gone before the commit: a live QIBASE statement
        // keeps its transaction open.
        QSqlQuery query(database_);
        ok = query.exec(sql);
        if (!ok)
            lastError_ = errorText(query.lastError()) + "\n" + sql;
    }
    if (!ok) {
        database_.rollback();
        return false;
    }
    if (!database_.commit()) {
        lastError_ = errorText(database_.lastError()) + "\n" + sql;
        return false;
    }
    return true;
}

QString QtSqlRunner::scalarText(const QString& sql) {
    // The dataset releases its statement, and with it the transaction it read in.
    db::Dataset dataset(database_);
    dataset.setSql(sql);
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
