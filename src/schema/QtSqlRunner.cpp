#include "schema/QtSqlRunner.h"

#include <QSqlError>
#include <QSqlQuery>

namespace schema {

namespace {

QString errorText(const QSqlError& error) {
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

} // namespace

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
    // The query ends here, and with it the transaction it read in.
    QSqlQuery query(database_);
    query.setForwardOnly(true);
    if (query.exec(sql) && query.next())
        return query.value(0).toString();
    return {};
}

} // namespace schema
