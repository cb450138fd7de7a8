#include "core/sql/FirebirdSupport.h"
#include "support/SqlFixture.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlScriptFile.h"
#include "core/sql/ValueQueries.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include "support/FakeMainWindow.h"
#include "support/QtPrinters.h"

namespace {

TEST(FirebirdAlias, AddsItsLineOnceAndWarnsOfAMissingFile) {
    TempWorkstation ws;
    ScriptedMessagesScope messages;
    TrSetup.Database = "Kestrix";
    QDir().mkpath(ws.path("Data"));
    ws.write("Data/kestrix.fdb", "");
    TMVars::RegisterFirebirdAlias();
    TMVars::RegisterFirebirdAlias();
    const QString line = "kestrix = " + ws.path("Data/kestrix.fdb");
    EXPECT_EQ(QString::fromUtf8(ws.read("aliases.conf")), "# aliases\n" + line + "\n");
    EXPECT_EQ(TMVars::ReadFirebirdAliasPath(), ws.path("Data/kestrix.fdb"));

    TrSetup.Database = "gone";
    messages.port.answer(ui::AnswerOk);
    TMVars::RegisterFirebirdAlias();
    EXPECT_TRUE(messages.port.shown[0].text.startsWith("严重错误：数据库文件 " + ws.path("Data/gone.fdb") +
                                                       " 丢失！"));
    EXPECT_TRUE(
        QString::fromUtf8(ws.read("aliases.conf")).endsWith("gone = " + ws.path("Data/gone.fdb") + "\n"));
}

class DatabaseFileTest : public SqlFixture {
  protected:
    // A restored copy counts as complete only with its structure version.
    void withVersionRow() {
        database.exec("create table sPaEx (Para_ID varchar(20), Para_Name varchar(40))");
        database.exec("insert into sPaEx values ('DBStruct_ID', '341')");
    }
};

TEST_F(DatabaseFileTest, BackupWhileConnectedAndRestoreUndoLaterChanges) {
    TrSetup.FbEmbedded = 'Y';
    withVersionRow();
    EXPECT_TRUE(TMVars::ExecSQL("insert into T values (1, 'before')"));
    const QString backup = ws.path("copy.fbk");
    ASSERT_TRUE(TMVars::BackupDatabaseFile(database.file(), backup));
    EXPECT_TRUE(TMVars::ExecSQL("update T set NAME = 'after'"));

    ASSERT_TRUE(TMVars::RestoreDatabaseFile(backup, database.file()));
    EXPECT_TRUE(TMVars::state().Connection.isOpen()) << "opened again after the restore";
    EXPECT_EQ(TMVars::QueryScalarText("select NAME from T"), "before");

    messages.port.answer(ui::AnswerOk).answer(ui::AnswerOk);
    EXPECT_FALSE(TMVars::RestoreDatabaseFile(backup, ws.path("none.fdb")));
    EXPECT_EQ(messages.port.shown[0].text,
              QStringLiteral("数据库目标路径不存在，请检查当前软件执行位置是否正确？"));
    EXPECT_FALSE(QFile::exists(ws.path("none.fdb")));
    EXPECT_FALSE(TMVars::BackupDatabaseFile(ws.path("none.fdb"), backup));
}

using ValueQueriesTest = SqlFixture;

TEST_F(ValueQueriesTest, LookupQuotesItsKeyAndGoodsMustBeInUse) {
    database.exec("insert into T values (1, 'O''Brien')");
    database.exec(
        "create table aMaterial (Material_ID varchar(10), Material_Name varchar(20), Use_Flag varchar(4))");
    database.exec("insert into aMaterial values ('M1', '阿司匹林', '使用')");
    database.exec("insert into aMaterial values ('M2', 'old', 'N')");
    EXPECT_EQ(TMVars::LookupFieldByKey("NAME", "ID", "T", "O'Brien"), "1");
    EXPECT_EQ(TMVars::LookupFieldByKey("NAME", "ID", "T", "x' or '1'='1"), "");
    EXPECT_EQ(TMVars::LookupFieldByKey("ID", "NAME", "T", ""), "") << "an empty key is sent as 0";
    EXPECT_EQ(TMVars::LookupFieldByKey("Material_ID", "Material_Name", "aMaterial", "M1"),
              QStringLiteral("阿司匹林"));
    EXPECT_EQ(TMVars::LookupFieldByKey("Material_ID", "Material_Name", "aMaterial", "M2"), "");

    database.exec("create table SOPERATOR (Operator_ID varchar(10))");
    database.exec("insert into SOPERATOR values ('ADMIN')");
    EXPECT_EQ(TMVars::GetServerDateText(), QDate::currentDate().toString("yyyy-MM-dd"));
}

TEST_F(ValueQueriesTest, ScriptFileRunsLineByLineAndStopsAtTheFirstFailure) {
    ws.write("import.sql", "insert into T values (1, 'a')\r\n\r\ninsert into T values (2, 'b;c')\r\n"
                           "insert into T values (1, 'dup')\r\ninsert into T values (4, 'd')\r\n");
    messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(TDBVar::RunSqlScriptFile(ws.path("import.sql")));
    EXPECT_EQ(committedRows(), 2);
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_TRUE(QString::fromUtf8(ws.read("sql.txt")).startsWith("insert into T values (1, 'dup') "));
    EXPECT_FALSE(TDBVar::RunSqlScriptFile(ws.path("none.sql")));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    FakeMainWindow mainWindow;
    ws.write("ok.sql", "delete from T\ninsert into T values (7, 'x')\n");
    EXPECT_TRUE(TDBVar::RunSqlScriptFile(ws.path("ok.sql")));
    EXPECT_EQ(committedRows(), 1);
    EXPECT_EQ(mainWindow.progressHistory.first(), 5);
    EXPECT_TRUE(mainWindow.progressHistory.contains(100));
    EXPECT_EQ(mainWindow.progress, 0);
    EXPECT_FALSE(mainWindow.progressShown);
}

} // namespace
