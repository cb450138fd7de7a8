/*
 * Drives the main window's close sequence and its backup and restore menu commands against a real
 * database fixture. A fixed clock keeps the remembered backup times and the dated file names
 * predictable. The fixture makes this workstation a Firebird-embedded server with a current unit,
 * and turns the close-time backup question off so that each test enables only the questions it
 * checks. Answers for message boxes and file dialogs are queued before the call that shows them,
 * and the recorded boxes and dialogs are checked afterwards. The destructor resets the global
 * TSysPara and TDBVar state so that no test's settings reach the next one.
 */
#include "shell/Main/Main.h"
#include "shell/Main/MainSql.h"
#include "shell/Main/MenuCommands.h"

#include "core/controls/ComboSMEdit.h"
#include "core/dialogs/ChildForm.h"
#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/FirebirdSupport.h"
#include "core/sql/SqlExec.h"
#include "core/workstation/TextFiles.h"
#include "support/FixedClock.h"
#include "support/ScriptedFileDialogs.h"
#include "support/SqlFixture.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// A child window whose own close question keeps it open.
class RefusingChild final : public ChildForm {
  public:
    RefusingChild() : ChildForm("InMemo_F") {}

  protected:
    // Returning false vetoes the close. The last test uses this to show that one refusing window
    // stops the whole close before any backup question is asked.
    bool closeQuery() override { return false; }
};

// The program's own database, a server workstation with a unit, and the
// close questions switched off until a test asks for them.
class CloseSequenceTest : public SqlFixture {
  protected:
    // The fixed moment set here reappears below, both as the remembered automatic-backup time and
    // in the proposed backup file names.
    CloseSequenceTest() : clock(QDateTime(QDate(2006, 1, 20), QTime(18, 30, 5))) {
        // The sales table starts empty, so the automatic backup skips unless a test inserts a row.
        database.exec("create table aOutMemo (OutMemo_ID integer)");
        TrSetup.FbEmbedded = 'Y';
        TrSetup.ProductCode = "kestrix";
        TrSetup.Database = "kestrix";
        // A loopback server makes this workstation count as the server. Tests switch it to another
        // host to act as a client, which is refused the backup and restore commands.
        TrSetup.Server = "127.0.0.1";
        // The user folder is the folder proposed by the backup and restore file dialogs.
        TrSetup.UserFolder = ws.path("backups");
        // The extension appears in every expected backup file name and in the restore dialog's
        // filter.
        TPrnInfor.BackupExt = "datf";
        // The unit name is the prefix of the proposed manual-backup file names.
        TDBVar::state().CurComUnit_Name = "总店";
        // "Y" suppresses the close-time backup question; tests clear it to see the question.
        TSysPara.NotHintBakDB = "Y";
        // Maps the database alias set above to the fixture's own file in the Firebird alias
        // format.
        ws.write("aliases.conf", "kestrix = " + database.file().toUtf8() + "\n");
    }
    // TSysPara and the TDBVar state are global, so they are restored after each test.
    ~CloseSequenceTest() override {
        TSysPara = TSysParaRecord{};
        TDBVar::resetState();
    }

    // Opens a child window in the main window as the openers do.
    ChildForm* openChild(ChildForm* child) {
        main.showChild(child);
        TMVars::RegisterChildForm(child);
        return child;
    }

    // Declared before main, so the fixed time is in force while the window is built and outlives
    // it, because members are destroyed in reverse order.
    FixedClock clock;
    TMain_F main;
};

// Whether anything was ever sold is asked of the first row, not by counting
// every sale at each close (the Firebird text runs in the tests below).
TEST(CloseBackupCheck, ReadsTheFirstSaleOnly) {
    // The count runs over a one-row derived table, so the result is 0 or 1 however many sales
    // exist. SQL Server needs "top 1" and an alias for the derived table; Firebird uses "first 1".
    const struct {
        const char* kind;
        const char* sql;
    } cases[] = {
        {"FB", "select count(*) from (select first 1 1 as Found from aOutMemo) "},
        {"MS", "select count(*) from (select top 1 1 as Found from aOutMemo) T "},
    };
    for (const auto& c : cases) {
        TrSetup.DBKind = c.kind;
        EXPECT_EQ(shell::BuildOutMemoCountSql(), c.sql) << c.kind;
    }
    // TrSetup is global and this plain TEST has no fixture destructor, so the kind is put back by
    // hand.
    TrSetup.DBKind = "FB";
}

TEST_F(CloseSequenceTest, TheAutomaticBackupSkipsAnEmptyDatabase) {
    TSysPara.AutoBakDB = "Y";
    TrSetup.AutoBakFolder = ws.path("auto");
    QDir().mkpath(TrSetup.AutoBakFolder);
    // An earlier remembered time is planted so that, after the close, its unchanged value shows
    // that no backup was recorded.
    TMVars::WriteLineToFile("2006-01-01 08:00:00", TMVars::EmdPath("LastAutoBakDate"));

    EXPECT_TRUE(main.close());
    EXPECT_TRUE(QDir(TrSetup.AutoBakFolder).isEmpty());
    EXPECT_EQ(TMVars::ReadFirstLine(TMVars::EmdPath("LastAutoBakDate")), "2006-01-01 08:00:00");
    EXPECT_FALSE(QFile::exists(TMVars::EmdPath("LastAutoBakPath")));
}

TEST_F(CloseSequenceTest, TheAutomaticBackupWritesARestorableFileAndRemembersIt) {
    TSysPara.AutoBakDB = "Y";
    // The trailing slash checks that the folder and file name are joined without a doubled
    // separator, as the expected target path shows.
    TrSetup.AutoBakFolder = ws.path("auto/");
    QDir().mkpath(TrSetup.AutoBakFolder);
    database.exec("insert into aOutMemo values (7)");
    // A restore counts as complete only with the structure version.
    database.exec("create table sPaEx (Para_ID varchar(20), Para_Name varchar(40))");
    // The structure-version row is needed for the restore below to count as complete.
    database.exec("insert into sPaEx values ('DBStruct_ID', '341')");

    EXPECT_TRUE(main.close());
    // The automatic name is a fixed prefix, the product code and the backup extension, with no
    // date, so each automatic backup replaces the last.
    const QString target = ws.path("auto/自动备份kestrix.datf");
    ASSERT_TRUE(QFile::exists(target));
    // The remembered time is the fixed clock in "yyyy-MM-dd HH:mm:ss" form.
    EXPECT_EQ(TMVars::ReadFirstLine(TMVars::EmdPath("LastAutoBakDate")), "2006-01-20 18:30:05");
    EXPECT_EQ(TMVars::ReadFirstLine(TMVars::EmdPath("LastAutoBakPath")), target);

    // Emptying the table before restoring proves that the row read back came from the backup file.
    database.exec("delete from aOutMemo");
    ASSERT_TRUE(TMVars::RestoreDatabaseFile(target, database.file()));
    EXPECT_EQ(TMVars::QueryScalarText("select OutMemo_ID from aOutMemo"), "7");
}

TEST_F(CloseSequenceTest, OnlyTheServerIsAskedAndCancelKeepsEveryWindow) {
    TSysPara.NotHintBakDB = "";
    ChildForm* child = openChild(new ChildForm("SysIni_F"));
    // This remembered manual-backup time is quoted in the question. The path line stays blank
    // because no last-path file was written.
    ws.write("LastBakDate.emd", "2006-01-19 17:00:00\n");

    TrSetup.Server = "far-away";
    // With any server other than the loopback one, the close skips the backup question entirely.
    EXPECT_TRUE(main.close()) << "a client workstation closes without a question";
    EXPECT_TRUE(messages.port.shown.isEmpty());

    TrSetup.Server = "127.0.0.1";
    // Cancel on the three-way question aborts the close, so the child window and its registration
    // stay.
    messages.port.answer(ui::AnswerCancel);
    EXPECT_FALSE(main.close());
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind, "YesNoCancel");
    EXPECT_TRUE(messages.port.shown[0].text.startsWith(
        "备份数据库吗？\r\n上次手工备份时间：2006-01-19 17:00:00\r\n上次手工备份路径：\r\n提示："));
    EXPECT_EQ(TMVars::FindChildForm("SysIni_F"), child);
    EXPECT_EQ(main.childArea()->subWindowList().size(), 1);
}

TEST_F(CloseSequenceTest, YesBacksUpUnlessTheOperatorMayNot) {
    TSysPara.NotHintBakDB = "";
    std::optional<std::pair<QString, bool>> backup;
    bindings().backupDatabase = [&](const QString& file, bool silent) {
        backup = {file, silent};
        return true;
    };
    bool forbidden = true;
    // Here a true answer for XU denies the backup; setting forbidden to false lets it through.
    bindings().rightCheck = [&](const QString& code) { return code == "XU" && forbidden; };

    // Yes is queued for the question and Ok for the refusal box that follows it. The close still
    // succeeds even though no backup is made.
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    EXPECT_TRUE(main.close());
    EXPECT_EQ(messages.port.shown.value(1).text, "没有备份权限，请与超级管理员联系！");
    EXPECT_FALSE(backup);

    forbidden = false;
    ScriptedFileDialogsScope dialogs;
    dialogs.port.choose(ws.path("backups/mine.datf"));
    messages.port.answer(ui::AnswerYes);
    EXPECT_TRUE(main.close());
    ASSERT_EQ(dialogs.port.asked.size(), 1);
    EXPECT_EQ(dialogs.port.asked[0].folder, ws.path("backups"));
    EXPECT_EQ(dialogs.port.asked[0].fileName, "总店(2006-01-20)备份.datf");
    // The close-time backup is run as not silent, with the file chosen in the dialog rather than
    // the proposed one.
    EXPECT_EQ(backup, std::make_pair(ws.path("backups/mine.datf"), false));
}

// The backup command of the menu and the bar: on the server only, with a
// dated name or, when backups rotate over a month, the day of the month.
TEST_F(CloseSequenceTest, TheBackupCommandRunsOnTheServerWithItsOwnFileName) {
    QStringList backups;
    bindings().backupDatabase = [&](const QString& file, bool) {
        backups << file;
        return true;
    };
    struct Case {
        const char* rotate;
        const char* proposed;
    };
    // Without rotation the name carries the full date; with Bak31Day set it carries only the day
    // of the month, for example 20, so a file is reused a month later.
    for (const Case& c : {Case{"", "总店2006-01-20备份.datf"}, Case{"Y", "总店20备份.datf"}}) {
        SCOPED_TRACE(c.rotate);
        TSysPara.Bak31Day = c.rotate;
        ScriptedFileDialogsScope dialogs;
        dialogs.port.choose(ws.path("backups/mine.datf"));
        shell::RunMenuCommand(main, "NBak");
        ASSERT_EQ(dialogs.port.asked.size(), 1);
        EXPECT_EQ(dialogs.port.asked[0].fileName, c.proposed);
        EXPECT_EQ(dialogs.port.asked[0].folder, ws.path("backups"));
    }
    EXPECT_EQ(backups, QStringList({ws.path("backups/mine.datf"), ws.path("backups/mine.datf")}));

    // A client gets the refusal box, and the backup binding is not called: the count stays at two.
    TrSetup.Server = "far-away";
    messages.port.answer(ui::AnswerOk);
    shell::RunMenuCommand(main, "NBak");
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "对不起，客户端不能执行此操作，请在服务器上进行备份！");
    EXPECT_EQ(backups.size(), 2);
}

// The restore command: on the server only, after both warnings, and the
// unit chosen again from the restored database.
TEST_F(CloseSequenceTest, TheRestoreCommandAsksTwiceAndTakesTheUnitAgain) {
    QStringList restored;
    bindings().restoreDatabase = [&](const QString& file) {
        restored << file;
        return true;
    };
    main.eCurComUnit_ID->setText("01");
    ScriptedFileDialogsScope dialogs;

    // Yes to the first warning and No to the second stops the restore before any file dialog
    // opens.
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerNo);
    shell::RunMenuCommand(main, "NRestore");
    ASSERT_EQ(messages.port.shown.size(), 2);
    EXPECT_EQ(messages.port.shown[1].text,
              "警告！此操作将会替换当前数据库中的数据，当前数据库中的数据将丢失！继续吗？");
    EXPECT_TRUE(dialogs.port.openAsked.isEmpty());

    dialogs.port.choose(ws.path("backups/old.datf"));
    // Both warnings are answered Yes, so the open dialog runs and restores the chosen file.
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerYes);
    shell::RunMenuCommand(main, "NRestore");
    EXPECT_EQ(restored, QStringList{ws.path("backups/old.datf")});
    ASSERT_EQ(dialogs.port.openAsked.size(), 1);
    EXPECT_EQ(dialogs.port.openAsked[0].folder, ws.path("backups"));
    EXPECT_EQ(dialogs.port.openAsked[0].filter, "datf文件(*.datf)");
    // After a restore the unit ID is cleared, so the unit has to be chosen again from the restored
    // data.
    EXPECT_EQ(main.eCurComUnit_ID->text(), "");

    TrSetup.Server = "far-away";
    messages.port.answer(ui::AnswerOk);
    shell::RunMenuCommand(main, "NRestore");
    EXPECT_EQ(messages.port.shown.last().text, "对不起，客户端不能执行此操作，请在服务器上进行恢复！");
    EXPECT_EQ(restored.size(), 1);
}

TEST_F(CloseSequenceTest, SqlServerShrinksItsLogAndTheAuditQuestionComesFirst) {
    int shrinks = 0;
    bindings().shrinkTransactionLog = [&] { ++shrinks; };
    // With the default Firebird kind the close does not call the log shrink.
    EXPECT_TRUE(main.close());
    EXPECT_EQ(shrinks, 0) << "Firebird has no log to shrink";

    TrSetup.DBKind = "MS";
    TSysPara.SupplierMustAudit = "Y";
    TSysPara.NotHintBakDB = "";
    // Two No answers are queued, one for the audit question and one for the backup question. The
    // recorded order shows the audit question comes first.
    messages.port.answer(ui::AnswerNo).answer(ui::AnswerNo);
    EXPECT_TRUE(main.close());
    EXPECT_EQ(shrinks, 1);
    ASSERT_EQ(messages.port.shown.size(), 2);
    EXPECT_TRUE(messages.port.shown[0].text.startsWith("刷新供应商及客户的审核状态吗？"));
    EXPECT_TRUE(messages.port.shown[1].text.startsWith("备份数据库吗？"));
}

TEST_F(CloseSequenceTest, AChildWindowThatRefusesKeepsEverythingOpen) {
    TSysPara.NotHintBakDB = "";
    openChild(new ChildForm("SysIni_F"));
    openChild(new RefusingChild);
    // The refusing child vetoes the close, so no backup question is shown. Both windows and both
    // registrations remain.
    EXPECT_FALSE(main.close());
    EXPECT_TRUE(messages.port.shown.isEmpty()) << "no backup question once a window refused";
    EXPECT_EQ(main.childArea()->subWindowList().size(), 2);
    EXPECT_EQ(TMVars::state().OpenForms.size(), 2);
}

} // namespace
