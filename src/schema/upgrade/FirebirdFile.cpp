/*
 * Creates an empty Firebird file through the client library, then opens it with Qt's QIBASE driver
 * under a connection name unique to the call and runs the installed-base steps on it.
 */
#include "schema/upgrade/FirebirdFile.h"

#include "platform/db/FbClient.h"
#include "schema/upgrade/NewDatabase.h"
#include "schema/upgrade/QtSqlRunner.h"
#include "schema/upgrade/RunSteps.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QUuid>

namespace schema {

namespace {

// The embedded engine checks no password; the user becomes the owner.
const char* const embeddedUser = "SYSDBA";
const char* const embeddedPassword = "masterkey";

QString fill(QSqlDatabase database, const QString& productCode) {
    if (!database.open())
        return database.lastError().text();
    QtSqlRunner runner(database);
    const bool ok = runSteps(installedBaseSteps(DbKind::Firebird, productCode), runner);
    // Closed whether the steps succeeded or not, before the connection is removed.
    database.close();
    return ok ? QString() : runner.lastError();
}

} // namespace

QString createFirebirdFile(const QString& path, const QString& productCode) {
    if (QString error = db::createFirebirdDatabase(path, embeddedUser, embeddedPassword); !error.isEmpty())
        return error;
    const QString connectionName = "schema-create-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString error;
    {
        // The handle lives only in this block, so none is left when removeDatabase runs; Qt warns
        // when the connection is still in use.
        QSqlDatabase database = QSqlDatabase::addDatabase("QIBASE", connectionName);
        database.setDatabaseName(path);
        database.setUserName(embeddedUser);
        database.setPassword(embeddedPassword);
        error = fill(database, productCode);
    }
    QSqlDatabase::removeDatabase(connectionName);
    return error;
}

} // namespace schema
