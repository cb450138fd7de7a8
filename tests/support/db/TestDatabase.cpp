/*
 * Gives a test its own opened copy of a group's template database in a temporary folder, building
 * the templates first when needed. Any failure is kept as text in error_ rather than failing the
 * test. The destructor closes and removes the named connection.
 */
#include "support/db/TestDatabase.h"

#include <QFile>
#include <QSqlError>
#include <QUuid>

TestDatabase::TestDatabase(testdb::Group group)
    : connectionName_("test-" + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    error_ = testdb::ensureTemplates();
    if (!error_.isEmpty())
        return;
    if (!QFile::copy(testdb::templatePath(group), path())) {
        error_ = "cannot copy " + testdb::templatePath(group);
        return;
    }
    // QFile::copy carries over the template's permissions, so owner read and write are set here on
    // the copy.
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
    QSqlDatabase database = QSqlDatabase::addDatabase("QIBASE", connectionName_);
    database.setDatabaseName(path());
    database.setUserName("SYSDBA");
    database.setPassword("masterkey");
    if (!database.open())
        error_ = database.lastError().text();
}

TestDatabase::~TestDatabase() {
    connection().close();
    QSqlDatabase::removeDatabase(connectionName_);
}
