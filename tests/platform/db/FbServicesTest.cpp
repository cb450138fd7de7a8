/*
 * Tests the Firebird backup and restore service calls on the embedded engine: each returns an
 * empty string on success and the engine's message otherwise, and backup hands each line of output
 * to a callback. A restore onto an existing database file is refused, open or closed, and a
 * restore to a new path brings back the data as it was at backup time.
 */
#include "platform/db/FbServices.h"
#include "support/TempDatabase.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(FbServices, BackupWhileConnectedThenRestoreIntoANewFileOnly) {
    TempDatabase database;
    const db::FbServiceLogin login{{}, TempDatabase::user, TempDatabase::password};
    database.exec("create table A (X varchar(10))");
    database.exec("insert into A values ('备份前')");

    QStringList lines;
    ASSERT_EQ(db::backupFirebirdDatabase(login, database.file(), database.backupFile(),
                                         [&lines](const QString& line) { lines << line; }),
              "");
    EXPECT_FALSE(lines.isEmpty()) << "every line of the engine's output is passed on";
    // Changing the row after the backup lets a later read tell a replaced database, with the old
    // text back, from an untouched one, with 'changed'.
    database.exec("update A set X = 'changed'");

    QSqlDatabase connection = database.connection();
    EXPECT_NE(db::restoreFirebirdDatabase(login, database.backupFile(), database.file()), "")
        << "a database in use is not replaced";
    connection.close();
    EXPECT_NE(db::restoreFirebirdDatabase(login, database.backupFile(), database.file()), "")
        << "nor one that is closed";
    ASSERT_TRUE(connection.open());
    EXPECT_EQ(database.committedValue("select X from A").toString(), "changed");

    // Restoring to a path that holds no database succeeds, and reopening the same connection on
    // that file finds the row as it was backed up.
    const QString copy = database.file() + ".copy";
    ASSERT_EQ(db::restoreFirebirdDatabase(login, database.backupFile(), copy), "");
    connection.close();
    connection.setDatabaseName(copy);
    ASSERT_TRUE(connection.open());
    QSqlQuery query(connection);
    ASSERT_TRUE(query.exec("select X from A") && query.next());
    EXPECT_EQ(query.value(0).toString(), QStringLiteral("备份前"));
}

TEST(FbServices, ReportsTheEngineMessage) {
    const db::FbServiceLogin login{{}, TempDatabase::user, TempDatabase::password};
    const QString error = db::backupFirebirdDatabase(login, "/nonexistent/none.fdb", "/nonexistent/none.fbk");
    EXPECT_FALSE(error.isEmpty());
}
