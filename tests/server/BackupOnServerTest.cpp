// The backup and restore commands of a server workstation (FbEmbedded=N):
// the program's shared connection goes through a private Firebird server.

#include "core/records/MVarsState.h"
#include "core/records/PrnInfor.h"
#include "core/records/TrSetup.h"
#include "core/sql/FirebirdSupport.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "maint/Backup/Backup.h"
#include "platform/db/Connection.h"
#include "server/SharedDatabase.h"
#include "support/RecordingShell.h"
#include "support/ScriptedMessages.h"
#include "support/TempWorkstation.h"

#include <QFile>
#include <QSqlDatabase>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

const QString programConnection = QStringLiteral("server-program");

// The settings of a server workstation on the shared database, the program's
// connection open through the server beside the test's own, and one row of a
// table of the test's own.
class BackupOnServer : public testing::Test {
  protected:
    BackupOnServer() {
        TrSetup.DBKind = "FB";
        TrSetup.FbEmbedded = 'N';
        TrSetup.Server = db.server.host();
        TrSetup.Database = db.server.alias();
        TPrnInfor.BackupExt = "datf";
        TPrnInfor.AccountSetExt = "ztf";
        TDBVar::FillSqlLang();
        QSqlDatabase connection =
            db::firebirdConnection(programConnection, {db.server.host(), db.server.alias(),
                                                       FirebirdServer::user, TMVars::FirebirdPassword});
        EXPECT_TRUE(connection.open());
        TMVars::state().Connection = connection;
        TMVars::state().FbScriptReady = true;
        db.exec("create table BK_T (ID integer)");
        db.exec("insert into BK_T values (1)");
    }
    ~BackupOnServer() override {
        TPrnInfor = TPrnInforRecord{};
        TMVars::state().Connection.close();
        TMVars::resetState();
        QSqlDatabase::removeDatabase(programConnection);
    }

    SharedDatabase db;
    TempWorkstation ws;
    ScriptedMessagesScope messages;
    RecordingShell shell;
};

TEST_F(BackupOnServer, ABackupRestoresToTheRowsItSawWhenNobodyElseIsAttached) {
    const QString file = ws.path("mine.datf");
    messages.port.answer(ui::AnswerOk);
    ASSERT_TRUE(TDBVar::BackupDatabase(file, true));
    EXPECT_EQ(messages.port.shown.value(0).text, "备份成功！");
    EXPECT_EQ(QFile::permissions(file) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());

    db.exec("update BK_T set ID = 2");
    db.detach();
    messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(TDBVar::RestoreDatabase(file, true)) << "a Firebird restore ends this run";
    ASSERT_EQ(messages.port.shown.size(), 2);
    EXPECT_EQ(messages.port.shown[1].kind, "Info");
    EXPECT_EQ(messages.port.shown[1].text, "恢复成功，需要重新登录，请点击确定");
    ASSERT_EQ(shell.requests.size(), 1);
    EXPECT_TRUE(shell.requests[0].startsWith("start ")) << shell.requests[0].toStdString();
    EXPECT_EQ(db.scalar("select ID from BK_T"), "1");
    EXPECT_FALSE(QFile::exists(db.server.databaseFile() + ".restoring"));
}

// On the server a restore needs the database to itself: the test's own
// connection stands for another workstation.
TEST_F(BackupOnServer, ARestoreWhileAnotherConnectionIsAttachedIsRefused) {
    const QString file = ws.path("mine.datf");
    ASSERT_TRUE(TDBVar::BackupDatabase(file, false));
    db.exec("update BK_T set ID = 2");
    messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(TDBVar::RestoreDatabase(file, true));
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "数据库正被使用，请先关闭连接数据库的程序！");
    EXPECT_TRUE(shell.requests.isEmpty());
    EXPECT_EQ(TMVars::QueryScalarText("select ID from BK_T"), "2");
}

} // namespace
