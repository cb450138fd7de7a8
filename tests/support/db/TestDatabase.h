#pragma once

#include "support/db/TemplateDatabases.h"

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

// A test's own copy of a template database, opened through the embedded
// engine (one process per file), closed and deleted at the end of the test.
class TestDatabase {
  public:
    explicit TestDatabase(testdb::Group group = testdb::Group::General);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    // Empty when the copy is open, else why it is not.
    QString error() const { return error_; }
    QSqlDatabase connection() const { return QSqlDatabase::database(connectionName_, false); }
    QString path() const { return folder_.path() + "/test.fdb"; }

  private:
    QTemporaryDir folder_;
    QString connectionName_;
    QString error_;
};
