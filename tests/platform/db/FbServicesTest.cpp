#include "platform/db/FbServices.h"
#include "support/TempDatabase.h"

#include <QSqlDatabase>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(FbServices, BackupWhileConnectedThenRestoreUndoesLaterChanges) {
    TempDatabase database;
    const db::FbServiceLogin login{{}, TempDatabase::user, TempDatabase::password};
    database.exec("create table A (X varchar(10))");
    database.exec("insert into A values ('备份前')");

    ASSERT_EQ(db::backupFirebirdDatabase(login, database.file(), database.backupFile()), "");
    database.exec("update A set X = 'changed'");

    QSqlDatabase connection = database.connection();
    EXPECT_NE(db::restoreFirebirdDatabase(login, database.backupFile(), database.file()), "")
        << "a database in use is not replaced";
    connection.close();
    ASSERT_EQ(db::restoreFirebirdDatabase(login, database.backupFile(), database.file()), "");
    ASSERT_TRUE(connection.open());
    EXPECT_EQ(database.committedValue("select X from A").toString(), QStringLiteral("备份前"));
}

TEST(FbServices, ReportsTheEngineMessage) {
    const db::FbServiceLogin login{{}, TempDatabase::user, TempDatabase::password};
    const QString error = db::backupFirebirdDatabase(login, "/nonexistent/none.fdb", "/nonexistent/none.fbk");
    EXPECT_FALSE(error.isEmpty());
}
