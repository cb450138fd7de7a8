// Proves that the Firebird client library, the embedded engine and QtSql's
// QIBASE driver are installed and work together.

#include "platform/db/FbClient.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(FirebirdSmoke, CreatesAnEmbeddedDatabaseAndOpensItThroughQtSql) {
    QTemporaryDir temp;
    const QString file = temp.path() + "/smoke.fdb";
    // An empty QString means success and any other value is the error text, as the second create
    // on the same file shows.
    ASSERT_EQ(db::createFirebirdDatabase(file, "SYSDBA", "masterkey"), QString());
    EXPECT_NE(db::createFirebirdDatabase(file, "SYSDBA", "masterkey"), QString())
        << "a second create must fail";
    {
        // The connection gets its own name so that removeDatabase below drops it without touching
        // the default connection.
        QSqlDatabase database = QSqlDatabase::addDatabase("QIBASE", "smoke");
        database.setDatabaseName(file);
        database.setUserName("SYSDBA");
        database.setPassword("masterkey");
        ASSERT_TRUE(database.open()) << database.lastError().text().toStdString();
        QSqlQuery query(database);
        ASSERT_TRUE(query.exec("create table T (NAME varchar(20))"));
        ASSERT_TRUE(query.exec("insert into T values ('药品')"));
        ASSERT_TRUE(query.exec("select NAME from T"));
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toString(), QStringLiteral("药品"));
        // The query is finished and the connection closed inside the block, and the QSqlDatabase
        // handle leaves scope before removeDatabase, which Qt expects to be called with no handle
        // still in use.
        query.finish();
        database.close();
    }
    QSqlDatabase::removeDatabase("smoke");
}
