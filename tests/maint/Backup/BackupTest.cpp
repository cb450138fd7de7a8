/*
 * Runs backup and restore of the embedded Firebird database end to end, with a fixed clock and a
 * shell that only records restart requests. The fixture points the alias kestrix at the test
 * database copy and adds a one-row table BK_T, so each test can change that row and see whether a
 * restore put the old value back. Interactive backups show messages and record the last backup
 * date and path; silent ones do neither. A successful restore asks for a restart and leaves the
 * connection closed, while a bad or cut file leaves the live database unchanged and usable.
 */
#include "maint/Backup/Backup.h"

#include "core/records/PrnInfor.h"
#include "core/sql/SqlExec.h"
#include "core/workstation/TextFiles.h"
#include "support/FixedClock.h"
#include "support/RecordingShell.h"
#include "support/ServicesFixture.h"

#include <QCoreApplication>
#include <QFile>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The program's embedded database as the settings find it, on the database
// server, with one row of a table of the test's own.
class BackupTest : public ServicesFixture {
  protected:
    // The clock is fixed at 2006-01-20 18:30:05, so the LastBakDate file has a known text.
    BackupTest() : clock(QDateTime(QDate(2006, 1, 20), QTime(18, 30, 5))) {
        TrSetup.DBKind = "FB";
        TrSetup.FbEmbedded = 'Y';
        TrSetup.Database = "kestrix";
        TrSetup.Server = "127.0.0.1";
        TPrnInfor.BackupExt = "datf";
        TPrnInfor.AccountSetExt = "ztf";
        // Firebird's aliases.conf maps the name kestrix to the database copy's path.
        ws.write("aliases.conf", "kestrix = " + database.copy.path().toUtf8() + "\n");
        database.exec("create table BK_T (ID integer)");
        database.exec("insert into BK_T values (1)");
    }
    // TPrnInfor is reset so the extensions set here do not carry into other tests.
    ~BackupTest() override { TPrnInfor = TPrnInforRecord{}; }

    QString rowValue() { return TMVars::QueryScalarText("select ID from BK_T"); }
    QString restartRequest() const {
        // The restart names the program beside the test binary with --restarted; the shell only
        // records the request.
        return "start " + QCoreApplication::applicationDirPath() + "/kestrix --restarted";
    }

    FixedClock clock;
    RecordingShell shell;
};

TEST_F(BackupTest, ABackupMadeWhileConnectedPutsTheDataBackAndRestartsTheProgram) {
    const QString file = ws.path("mine.datf");
    messages.port.answer(ui::AnswerOk);
    ASSERT_TRUE(TDBVar::BackupDatabase(file, true));
    EXPECT_EQ(messages.port.shown.value(0).text, "备份成功！");
    EXPECT_EQ(TMVars::ReadFirstLine(TMVars::EmdPath("LastBakDate")), "2006-01-20 18:30:05");
    EXPECT_EQ(TMVars::ReadFirstLine(TMVars::EmdPath("LastBakPath")), file);
    // The backup file must be unreadable to group and others.
    EXPECT_EQ(QFile::permissions(file) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());

    // The row changes after the backup, so reading 1 afterwards shows the restore put the
    // backed-up data back.
    database.exec("update BK_T set ID = 2");
    messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(TDBVar::RestoreDatabase(file, true)) << "a Firebird restore ends this run";
    EXPECT_EQ(messages.port.shown.value(1).kind, "Info");
    EXPECT_EQ(messages.port.shown.value(1).text, "恢复成功，需要重新登录，请点击确定");
    // Exactly one restart is asked for, and committedText reads the restored file rather than the
    // old connection.
    EXPECT_EQ(shell.requests, QStringList{restartRequest()});
    EXPECT_FALSE(TMVars::state().Connection.isOpen()) << "the new run opens the database at once";
    EXPECT_EQ(committedText("select ID from BK_T"), "1");
}

// The account sets back up silently: nothing is shown and the last manual
// backup stays as it was; the restore's message tells a switch of sets from
// a restore.
TEST_F(BackupTest, SilentBackupsAndTheMessageOfEachKindOfFile) {
    // ztf is the account-set extension set in the fixture, so restoring it reads as a switch of
    // sets; datf, the backup extension, reads as a restore.
    for (const auto& [name, message] : {std::pair{"总店.ztf", "切换成功，需要重新登录，请点击确定"},
                                        std::pair{"总店2006.datf", "恢复成功，需要重新登录，请点击确定"}}) {
        const QString file = ws.path(name);
        ASSERT_TRUE(TDBVar::BackupDatabase(file, false)) << name;
        EXPECT_TRUE(messages.port.shown.isEmpty()) << name;
        EXPECT_FALSE(QFile::exists(TMVars::EmdPath("LastBakDate")));
        EXPECT_FALSE(QFile::exists(TMVars::EmdPath("LastBakPath")));
        messages.port.answer(ui::AnswerOk);
        EXPECT_FALSE(TDBVar::RestoreDatabase(file, false));
        EXPECT_EQ(messages.port.shown.value(0).text, message) << name;
        messages.port.shown.clear();
    }
    // Each silent restore still asks for its own restart, two in all.
    EXPECT_EQ(shell.requests.size(), 2);
}

TEST_F(BackupTest, AFailedInteractiveBackupStillRemembersTheAttempt) {
    // The folder does not exist, so the backup fails; two boxes are answered, the failure detail
    // and then 备份失败！.
    const QString file = ws.path("no-such-folder/mine.datf");
    messages.port.answer(ui::AnswerOk).answer(ui::AnswerOk);
    EXPECT_FALSE(TDBVar::BackupDatabase(file, true));
    ASSERT_EQ(messages.port.shown.size(), 2);
    EXPECT_TRUE(messages.port.shown[0].text.startsWith("备份数据库失败！"));
    EXPECT_EQ(messages.port.shown[1].text, "备份失败！");
    // The date and path are written even though the backup failed.
    EXPECT_EQ(TMVars::ReadFirstLine(TMVars::EmdPath("LastBakDate")), "2006-01-20 18:30:05");
    EXPECT_EQ(TMVars::ReadFirstLine(TMVars::EmdPath("LastBakPath")), file);
}

// A file that is no backup, and a backup cut short, leave the live database
// as it was and working; the program goes on.
TEST_F(BackupTest, AGarbageFileOrACutBackupLeavesTheDatabaseAsItWas) {
    // A real backup is made first, so the cut cases are true prefixes of a valid file: half of it,
    // and its first 200 bytes.
    const QString whole = ws.path("whole.datf");
    ASSERT_TRUE(TDBVar::BackupDatabase(whole, false));
    QFile source(whole);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    source.close();
    struct Case {
        const char* name;
        QByteArray content;
        QStringList boxes;
    };
    const Case cases[] = {
        {"garbage", "this is no backup\n", {"Warning"}},
        {"cut in half", bytes.left(bytes.size() / 2), {"Error", "Warning"}},
        {"cut after the header", bytes.left(200), {"Error", "Warning"}},
    };
    // The row is set to 3 after that backup, so any restore that reached the data would change it
    // back to 1.
    database.exec("update BK_T set ID = 3");
    for (const Case& c : cases) {
        const QString file = ws.path(QString(c.name) + ".datf");
        ws.write(QString(c.name) + ".datf", c.content);
        // One answer is queued per expected box, and the kinds of the boxes shown are then
        // compared with the list.
        for (int i = 0; i < c.boxes.size(); ++i)
            messages.port.answer(ui::AnswerOk);
        EXPECT_FALSE(TDBVar::RestoreDatabase(file, true)) << c.name;
        QStringList kinds;
        for (const auto& box : messages.port.shown)
            kinds << box.kind;
        EXPECT_EQ(kinds, c.boxes) << c.name;
        // A garbage file is refused with one warning before anything runs; a cut backup fails with
        // an error followed by the 操作失败！ warning.
        if (c.boxes.size() == 1)
            EXPECT_TRUE(messages.port.shown[0].text.startsWith("所选文件不是数据库备份文件")) << c.name;
        else
            EXPECT_EQ(messages.port.shown[1].text, "操作失败！") << c.name;
        messages.port.shown.clear();
        // After each failure the row still reads 3 and an insert goes through, so the connection
        // works; that row is deleted to keep the next case alike.
        EXPECT_EQ(rowValue(), "3") << c.name;
        EXPECT_TRUE(TMVars::ExecSQL("insert into BK_T values (4)")) << c.name;
        database.exec("delete from BK_T where ID = 4");
    }
    // No failed restore asks for a restart.
    EXPECT_TRUE(shell.requests.isEmpty());
}

// The default store goes only to a unit with no store, and a second call adds nothing: unit 01
// keeps just its store 3, and 0'2 gets store 1 主仓库 ZCK once.
TEST_F(BackupTest, AUnitWithAnyStoreGetsNoSecondOne) {
    database.exec("delete from aStorePos");
    database.exec("insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',3,'后仓')");
    struct Case {
        const char* unit;
        QString stores;
    };
    for (const Case& c : {Case{"01", "3 后仓"}, Case{"0'2", "1 主仓库 ZCK"}}) {
        TDBVar::EnsureDefaultStore(c.unit);
        TDBVar::EnsureDefaultStore(c.unit);
        const QStringList rows = TMVars::QueryRow("select count(*), max(StorePos_ID), max(StorePos_Name), "
                                                  "max(coalesce(StorePos_Abbr, '')) from aStorePos "
                                                  "where ComUnit_ID = " +
                                                  QString(c.unit == QString("01") ? "'01'" : "'0''2'"));
        EXPECT_EQ(rows.value(0), "1") << c.unit;
        // The count is dropped and the rest joined; for 01 the empty abbreviation leaves a
        // trailing space that trimmed() removes.
        EXPECT_EQ(QStringList(rows.mid(1)).join(' ').trimmed(), c.stores) << c.unit;
    }
}

} // namespace
