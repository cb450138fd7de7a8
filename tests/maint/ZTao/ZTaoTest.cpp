/*
 * Tests of the TZTao_F window's backup, new-set and switch actions, run against a copy of the
 * embedded database that the alias file points at. The fixture makes this workstation the server,
 * sets the set and backup extensions and the current unit, and inserts unit '01'. Its destructor
 * clears TPrnInfor again. Each test queues its message answers and dialog choices before clicking,
 * because every box and dialog takes the next queued answer in order. It then checks the shown
 * texts, the dialogs asked, the files in the workstation and what the shell was asked to run.
 */
#include "maint/ZTao/ZTao.h"
#include "maint/ZTao/ZTaoSql.h"

#include "core/records/PrnInfor.h"
#include "core/sql/SqlExec.h"
#include "support/CutOff.h"
#include "support/FixedClock.h"
#include "support/RecordingShell.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ServicesFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The account sets of the embedded database on the server; the current set
// is the unit "总店".
class ZTaoTest : public ServicesFixture {
  protected:
    // The clock is fixed so that anything the window takes from the current time is the same on
    // every run.
    ZTaoTest() : clock(QDateTime(QDate(2006, 1, 20), QTime(18, 30, 5))) {
        TrSetup.FbEmbedded = 'Y';
        TrSetup.Database = "kestrix";
        TrSetup.Server = "127.0.0.1";
        TrSetup.UserFolder = ws.home();
        TPrnInfor.BackupExt = "datf";
        TPrnInfor.AccountSetExt = "ztf";
        TDBVar::state().CurComUnit_Name = "总店";
        // The alias kestrix names the copied database file, so backups and restores act on the
        // test copy.
        ws.write("aliases.conf", "kestrix = " + database.copy.path().toUtf8() + "\n");
        database.exec("insert into cComUnit(ComUnit_ID,ComUnit_Name) values('01','总店')");
    }
    // TPrnInfor is global; resetting it keeps the extensions set above from reaching later tests.
    ~ZTaoTest() override { TPrnInfor = TPrnInforRecord{}; }

    QString unitName() {
        return TMVars::QueryScalarText("select ComUnit_Name from cComUnit where ComUnit_ID='01'");
    }

    FixedClock clock;
    RecordingShell shell;
    ScriptedFileDialogsScope dialogs;
};

// The set folder's path is as long as the workstation folder's; the advice
// is for this system's disks.
TEST_F(ZTaoTest, ItsTextsShowWholeAndAdviseAnotherDisk) {
    // A program folder under a non-ASCII name gives the set folder a long path, which the path
    // label must still show whole.
    TrSetup.ProgramFolder = ws.folder() + "工作站/.local/share/zuqsoft/kestrix/";
    TZTao_F form;
    form.show();
    const QStringList cut = cutOffTexts(form);
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    EXPECT_TRUE(form.lZTPath->text().startsWith(TrSetup.ProgramFolder));
    for (const QLabel* text : form.findChildren<QLabel*>())
        EXPECT_FALSE(text->text().contains("D盘")) << text->text().toStdString();
}

TEST_F(ZTaoTest, ANewSetNameMustBeAFreeFileNameInTheSetFolder) {
    TZTao_F form;
    ASSERT_TRUE(QDir(ws.path("ZT")).exists()) << "the window makes the set folder";
    // A set file with the set extension makes 老店 a taken name.
    ws.write("ZT/老店.ztf", "set");
    struct Case {
        const char* name;
        QString refusal;
    };
    const QString unfit = "帐套名不能为空，也不能包含“/”、“\\”或控制字符";
    // Empty names and names with a slash, backslash or tab get the general refusal. A name with a
    // dot gets its own refusal. A name whose .ztf file exists is taken. A free name gets an empty
    // text.
    const Case cases[] = {
        {"", unfit},
        {".", "帐套名中不能包含小数点"},
        {"..", "帐套名中不能包含小数点"},
        {"a/b", unfit},
        {"a\\b", unfit},
        {"a\tb", unfit},
        {"老店", "此帐套名已存在！请另起帐套名"},
        {"新店", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(maint::AccountSetNameRefusal(c.name, "ztf"), c.refusal) << c.name;
}

TEST_F(ZTaoTest, AClientWorkstationIsRefusedEachAction) {
    TrSetup.Server = "far-away";
    TZTao_F form;
    for (const auto& [button, text] :
         {std::pair{form.btnBak, "对不起，客户端不能执行此操作，请在服务器上进行备份！"},
          std::pair{form.btnNew, "对不起，客户端不能执行此操作，请在服务器上进行新建！"},
          std::pair{form.btnChange, "对不起，客户端不能执行此操作，请在服务器上进行切换！"}}) {
        // Each refusal is one box, so one OK is queued per button and the latest box is read.
        messages.port.answer(ui::AnswerOk);
        button->click();
        EXPECT_EQ(messages.port.shown.takeLast().text, text);
    }
    EXPECT_TRUE(dialogs.port.asked.isEmpty() && dialogs.port.openAsked.isEmpty());
    EXPECT_TRUE(QDir(ws.path("ZT")).isEmpty());
}

TEST_F(ZTaoTest, TheBackupButtonProposesTheSetNameInTheUserFolder) {
    TZTao_F form;
    // The save dialog returns the file it proposes: the unit name with the set extension, in the
    // user folder.
    dialogs.port.choose(ws.home() + "/总店.ztf");
    messages.port.answer(ui::AnswerOk);
    form.btnBak->click();
    ASSERT_EQ(dialogs.port.asked.size(), 1);
    EXPECT_EQ(dialogs.port.asked[0].folder, ws.home());
    EXPECT_EQ(dialogs.port.asked[0].fileName, "总店.ztf");
    EXPECT_EQ(messages.port.shown.value(0).text, "备份成功！");
    EXPECT_TRUE(QFile::exists(ws.home() + "/总店.ztf"));
}

// Switching to the set in use restores the file just written: the data stay,
// and the program starts anew.
TEST_F(ZTaoTest, SwitchingToTheSetInUseKeepsTheDataAndRestarts) {
    // The row is added after the window opened. The switch first backs the current set up to
    // ZT/总店.ztf, and choosing that same file restores it.
    TZTao_F form;
    database.exec("insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',77,'后仓')");
    dialogs.port.choose(ws.path("ZT/总店.ztf"));
    // Yes confirms the switch and OK closes the success box, which is therefore the second box
    // shown.
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    form.btnChange->click();
    ASSERT_EQ(dialogs.port.openAsked.size(), 1);
    EXPECT_EQ(dialogs.port.openAsked[0].folder, ws.path("ZT/"));
    EXPECT_EQ(messages.port.shown.value(1).text, "切换成功，需要重新登录，请点击确定");
    // After the restore the program asks the shell to start itself again with --restarted.
    EXPECT_EQ(shell.requests,
              QStringList{"start " + QCoreApplication::applicationDirPath() + "/kestrix --restarted"});
    EXPECT_EQ(committedText("select StorePos_Name from aStorePos where StorePos_ID=77"), "后仓");
}

// Without a copy of the current set the switch would lose it.
TEST_F(ZTaoTest, AFailedBackupOfTheCurrentSetStopsTheSwitch) {
    TZTao_F form;
    // A folder in place of the backup file makes the write fail.
    QDir().mkpath(ws.path("ZT/总店.ztf")); // no file can be written there
    // Yes confirms; the two OKs close the database error and then the general failure box.
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk).answer(ui::AnswerOk);
    form.btnChange->click();
    ASSERT_EQ(messages.port.shown.size(), 3);
    EXPECT_TRUE(messages.port.shown[1].text.startsWith("备份数据库失败！"));
    EXPECT_EQ(messages.port.shown[2].text, "备份失败！");
    EXPECT_TRUE(dialogs.port.openAsked.isEmpty());
    EXPECT_TRUE(shell.requests.isEmpty());
}

// A new set: the current one is saved, unfit names are asked again, the unit
// takes the name (quoted) and the new set is written under it.
TEST_F(ZTaoTest, ANewSetRenamesTheUnitAndKeepsTheOldSetAsItsFile) {
    TZTao_F form;
    // The boxes alternate: the confirmation, a name prompt answered with button 1 and a name, then
    // a refusal or the success box. a/b is unfit, 总店 is taken because the current set was saved
    // under it first, and 新'店 passes, giving seven boxes.
    messages.port.answer(ui::AnswerYes)
        .answer(1, "a/b")
        .answer(ui::AnswerOk)
        .answer(1, "总店")
        .answer(ui::AnswerOk)
        .answer(1, "新'店")
        .answer(ui::AnswerOk);
    form.btnNew->click();
    const auto& shown = messages.port.shown;
    ASSERT_EQ(shown.size(), 7);
    EXPECT_EQ(shown[1].text, "帐套名");
    EXPECT_EQ(shown[2].text, "帐套名不能为空，也不能包含“/”、“\\”或控制字符");
    EXPECT_EQ(shown[4].text, "此帐套名已存在！请另起帐套名") << "the current set's file was just written";
    EXPECT_EQ(shown[6].text, "新建成功！为了区分各帐套，单位信息中的单位名已改为：新'店");
    // The apostrophe survives into the stored unit name.
    EXPECT_EQ(unitName(), "新'店");
    // The old set stays as 总店.ztf beside the new set's file.
    EXPECT_TRUE(QFile::exists(ws.path("ZT/总店.ztf")));
    EXPECT_TRUE(QFile::exists(ws.path("ZT/新'店.ztf")));
}

} // namespace
