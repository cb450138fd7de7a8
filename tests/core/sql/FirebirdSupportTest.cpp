/*
 * Tests the Firebird support services: registering aliases, checking for the SQL driver, backing
 * up and restoring the database file, value lookups and running SQL script files. DatabaseFileTest
 * and ValueQueriesTest build on SqlFixture, which provides the workstation folder, the scripted
 * messages and a connected database file with table T. Restores replace the file and reopen the
 * connection. A failed restore must leave the database and its folder as they were.
 */
#include "core/sql/FirebirdSupport.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlScriptFile.h"
#include "core/sql/ValueQueries.h"
#include "platform/db/Connection.h"
#include "support/SqlFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

#include <sys/stat.h>

#include "support/FakeMainWindow.h"
#include "support/QtPrinters.h"

namespace {

// The alias line uses the lowercased database name and is written only once, however often the
// call is made. For a name whose file is missing, an error is shown but the line is still
// appended.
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

// With no QtSql driver to be found, the repair's check names the Debian
// package that brings the Firebird driver instead of failing silently.
TEST(FirebirdInstallation, AMissingDriverNamesItsPackage) {
    TempWorkstation ws;
    ScriptedMessagesScope messages;
    const QStringList plugins = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({ws.path("no-plugins")});
    messages.port.answer(ui::AnswerOk);
    const bool installed = TMVars::CopyFirebirdClientFiles();
    QCoreApplication::setLibraryPaths(plugins);
    EXPECT_FALSE(installed);
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_TRUE(messages.port.shown[0].text.contains("请安装软件包 libqt6sql6-ibase"))
        << messages.port.shown[0].text.toStdString();
}

class DatabaseFileTest : public SqlFixture {
  protected:
    // A restored copy counts as complete only with its structure version.
    void withVersionRow() {
        database.exec("create table sPaEx (Para_ID varchar(20), Para_Name varchar(40))");
        database.exec("insert into sPaEx values ('DBStruct_ID', '341')");
    }
};

// A backup taken while connected, then restored, undoes the later update and reopens the
// connection. Restoring into a folder that does not exist shows a message and creates nothing. A
// backup from a missing file fails. Two Ok answers are queued for the failures that follow.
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

// LookupFieldByKey takes the field to return, the key field, the table and the key. The key is
// quoted, so the injection-shaped text is matched as plain text and finds nothing. In aMaterial, a
// row is found only while Use_Flag is '使用'. The server date is read from the database and shown as
// yyyy-MM-dd.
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

// Each line runs on its own and empty lines are skipped. The semicolon inside quotes stays part of
// its statement. Running stops at the first failing line, the duplicate ID, which is written to
// sql.txt. The two earlier rows stay committed. After a failure or a missing file, no override
// cursor is left. A successful run starts the bar at 5, reaches 100, then resets and hides it.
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

namespace {

// The program reads no console (main redirects it); the engine's prompt for
// the rest of a cut backup must find an end of file, as there.
void readNoConsole() {
    // Redirects stdin to /dev/null so that any read from the console gets end of file immediately.
    ASSERT_NE(std::freopen("/dev/null", "r", stdin), nullptr);
}

// Returns an empty array when the file cannot be opened.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The 200 rows make the backup large enough to cut in half. For text that is not a backup, and for
// a half backup, the restore fails with one message made of the fixed prefix and a reason. The
// connection stays open with all 200 rows, and test.fdb is the only .fdb* file left in its folder.
TEST_F(DatabaseFileTest, ABadBackupNeitherReplacesTheDatabaseNorPassesForARestore) {
    readNoConsole();
    TrSetup.FbEmbedded = 'Y';
    withVersionRow();
    for (int id = 1; id <= 200; ++id)
        database.exec(QString("insert into T values (%1, 'row %1')").arg(id));
    const QString backup = ws.path("good.fbk");
    ASSERT_TRUE(TMVars::BackupDatabaseFile(database.file(), backup));
    const QByteArray whole = fileBytes(backup);
    struct Case {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"not a backup", "这不是备份文件"},
        {"cut in half", whole.left(whole.size() / 2)},
    };
    for (const Case& c : cases) {
        ws.write("bad.fbk", c.content);
        messages.port.shown.clear();
        messages.port.answer(ui::AnswerOk);
        EXPECT_FALSE(TMVars::RestoreDatabaseFile(ws.path("bad.fbk"), database.file())) << c.name;
        ASSERT_EQ(messages.port.shown.size(), 1) << c.name;
        EXPECT_TRUE(messages.port.shown[0].text.startsWith("恢复数据库失败，数据库保持原样！\r\n")) << c.name;
        EXPECT_GT(messages.port.shown[0].text.size(), QString("恢复数据库失败，数据库保持原样！\r\n").size())
            << c.name << ": the reason follows";
        EXPECT_TRUE(TMVars::state().Connection.isOpen()) << c.name;
        EXPECT_EQ(TMVars::QueryScalarText("select count(*) from T"), "200") << c.name;
        EXPECT_EQ(QFileInfo(database.file()).dir().entryList({"*.fdb*"}), QStringList({"test.fdb"}))
            << c.name;
    }
}

// The backup file's permission bits are 0600, for owner read and write only. A target inside a
// missing folder shows one Error whose text starts with a fixed prefix.
TEST_F(DatabaseFileTest, BackupIsPrivateAndAFailureSaysWhy) {
    TrSetup.FbEmbedded = 'Y';
    const QString backup = ws.path("private.fbk");
    ASSERT_TRUE(TMVars::BackupDatabaseFile(database.file(), backup));
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(backup).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(TMVars::BackupDatabaseFile(database.file(), ws.path("missing/folder.fbk")));
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind, "Error");
    EXPECT_TRUE(messages.port.shown[0].text.startsWith("备份数据库失败！\r\n"));
}

// FirebirdLocationOf resolves a database name through aliases.conf regardless of case. The backup
// is asked for Data/<name>.fdb, a file that was never created, and the restore still brings back
// "right one". So the file backed up is the one the alias points to.
TEST_F(DatabaseFileTest, TheDatabaseIsTheOneItsNameIsAliasedTo) {
    TrSetup.FbEmbedded = 'Y';
    TrSetup.ProductCode = "kestrix";
    TrSetup.Database = "Kestrix";
    withVersionRow();
    database.exec("insert into T values (1, 'right one')");
    // In the default workstation folder every path holds the product code.
    QDir().mkpath(ws.path("kestrix/Data"));
    ws.write("kestrix/Data/zentavo.fdb", "another product's database");
    ws.write("aliases.conf", "# aliases\nzentavo = " + ws.path("kestrix/Data/zentavo.fdb").toUtf8() +
                                 "\nkestrix = " + database.file().toUtf8() + "\n");
    EXPECT_EQ(TMVars::FirebirdLocationOf("Kestrix").database, database.file());
    EXPECT_EQ(TMVars::FirebirdLocationOf("zentavo").database, ws.path("kestrix/Data/zentavo.fdb"));

    ASSERT_TRUE(TMVars::BackupDatabaseFile(ws.path("Data/kestrix.fdb"), ws.path("k.fbk")));
    database.exec("delete from T");
    ASSERT_TRUE(TMVars::RestoreDatabaseFile(ws.path("k.fbk"), database.file()));
    EXPECT_EQ(TMVars::QueryScalarText("select NAME from T"), "right one");
}
