/*
 * Tests the login form Tlog_F against a services database: the Enter and click flows, admin in
 * lower case, counts of wrong passwords, a newer program version, missing units, re-login, the
 * lock screen and the state with no connection. The fixture registers the shell and swaps the
 * password window for ForcedPasswordStandIn. Through bindings it counts structure checks, main
 * windows made and daily reports. It seeds group G1 with right P1, operator 001 with password
 * "right", and unit 02. Boxes are answered from a queue filled before each action and read back in
 * order from messages.port.shown.
 */
#include "shell/login/Login.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/ports/Bindings.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "shell/Main/Main.h"
#include "shell/Register.h"
#include "shell/login/CurrentUnit.h"
#include "shell/login/LoginForm.h"
#include "shell/rights/Passwords.h"

#include "support/FakeMainWindow.h"
#include "support/FixedClock.h"
#include "support/RecordingShell.h"
#include "support/ServicesFixture.h"

#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

// Keeps the log lines written while it lives.
class LoginLog {
  public:
    // Clears the shared list, then installs a handler that appends every message text. The handler
    // is a lambda without captures because qInstallMessageHandler takes a plain function pointer;
    // the previous handler is restored on destruction.
    LoginLog() {
        lines().clear();
        previous_ = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { lines() << text; });
    }
    ~LoginLog() { qInstallMessageHandler(previous_); }
    // The list is a function-local static shared by every LoginLog, so only one instance should be
    // alive at a time.
    static QStringList& lines() {
        static QStringList kept;
        return kept;
    }
    // Looks for the exact "not installed, skipped" log line that names the given hook.
    static bool has(const char* hook) {
        return lines().contains(QString("zuqsoft: %1 not installed, skipped").arg(hook));
    }

  private:
    QtMessageHandler previous_;
};

// The password window of the forced change, closing as soon as it shows;
// with `changedElsewhere` it reports a password another workstation set.
class ForcedPasswordStandIn final : public ui::Form {
  public:
    ForcedPasswordStandIn(QStringList& opened, bool changedElsewhere)
        : opened_(opened), changedElsewhere_(changedElsewhere) {}

  protected:
    // Records whether the Forced property was set when the window showed, sets ChangedElsewhere
    // for the caller to read back, and closes on the next event-loop turn so a modal show returns.
    void showEvent(QShowEvent* event) override {
        ui::Form::showEvent(event);
        opened_ << (property("Forced").toBool() ? "forced" : "normal");
        setProperty("ChangedElsewhere", changedElsewhere_);
        QTimer::singleShot(0, this, [this] { close(); });
    }

  private:
    QStringList& opened_;
    bool changedElsewhere_;
};

// The window the login makes, with the port the helpers write to.
class LoginTestMain : public QWidget {
  public:
    // The fake main window whose panels and child area the tests read.
    FakeMainWindow port;
};

const QString expiredPassword = QStringLiteral("密码已过期，您必须修改密码才能继续使用！");
const QString wrongPassword = QStringLiteral("密码错误！初始密码为空");
const QString unknownOperator = QStringLiteral("操作员编号输入错误！");

class LoginTest : public ServicesFixture {
  protected:
    LoginTest() {
        registerShell();
        bindings().forms.add({"TSetPassword_F"}, [this] {
            return std::make_unique<ForcedPasswordStandIn>(passwordWindows, passwordChangedElsewhere);
        });
        TrSetup.Version = "v7.6.0";
        // The fixed login date is a Friday, and the status panel is expected to show it.
        TMVars::SetLoginDate(QDate(2006, 1, 20));
        TDBVar::state().CurComUnit_ID.clear();
        // Counts structure checks and always reports them as passing.
        bindings().structureCheck = [this] {
            ++structureChecks;
            return true;
        };
        // When failMainWindow is set, the maker throws once and clears the flag so the next try
        // works. Each successful call replaces `main`, which owns the window.
        shell::setMainWindowMaker([this]() -> QWidget* {
            if (failMainWindow) {
                failMainWindow = false;
                throw std::runtime_error("no screen");
            }
            ++mainWindowsMade;
            main = std::make_unique<LoginTestMain>();
            return main.get();
        });
        database.exec("insert into sGroup (Group_ID, Group_Name) values ('G1', '收银')");
        database.exec("insert into sGroupPower (Group_ID, Function_ID) values ('G1', 'P1')");
        database.exec(
            "insert into sOperator (Operator_ID, Operator_Name, Pwd, Group_ID) values ('001', '张三', '" +
            shell::HashPassword("right") + "', 'G1')");
        // Leaves one unit, 02 at level 01, so a login picks 02 as the current unit.
        database.exec("delete from cComUnit");
        database.exec(
            "insert into cComUnit (ComUnit_ID, ComUnit_Name, ComUnit_Level) values ('02', '二店', '01')");
        // The daily report is the warning that shows whether the warnings ran.
        TSysPara.DayRptOnLog = "Y";
        // With DayRptOnLog set to Y, each daily report dialog counted here shows that the login's
        // warnings ran.
        bindings().salesDailyReportDialog = [this](const QString&, const QString&, int) { ++dailyReports; };
    }

    // The navigation pages in the main window the login made.
    int navigationPages() const {
        int pages = 0;
        for (const QMdiSubWindow* child : main->port.childArea.subWindowList())
            pages += child->widget()->objectName() == "Navi_F";
        return pages;
    }
    // Undoes the global changes: the daily report flag, the main window maker, the unit state and
    // any termination request.
    ~LoginTest() override {
        TSysPara.DayRptOnLog.clear();
        shell::setMainWindowMaker({});
        TDBVar::resetState();
        ui::clearTerminationRequest();
    }

    // Types the number and presses Enter in the number field.
    static void enterOperator(Tlog_F& form, const QString& id) {
        // Focus comes first so the typed keys reach the number field.
        form.eOperator_ID->setFocus();
        QTest::keyClicks(form.eOperator_ID, id);
        QTest::keyClick(form.eOperator_ID, Qt::Key_Return);
    }

    int structureChecks = 0;
    int dailyReports = 0;
    int mainWindowsMade = 0;
    bool failMainWindow = false;
    QStringList passwordWindows;
    bool passwordChangedElsewhere = false;
    std::unique_ptr<LoginTestMain> main;
    LoginLog log;
};

} // namespace

TEST_F(LoginTest, TheEnterFlowLogsInAndRunsTheFirstLoginStepsOnce) {
    Tlog_F form;
    form.show();
    // ADMIN with an empty password: Enter in the number field enables OK and moves to the
    // password.
    enterOperator(form, "ADMIN");
    EXPECT_TRUE(form.btnOK->isEnabled());
    EXPECT_EQ(form.focusWidget(), form.ePassWord);
    QTest::keyClick(form.ePassWord, Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), form.btnOK);
    // One answer, for the expired-password box that follows the login.
    messages.port.answer(ui::AnswerOk);
    QTest::keyClick(form.btnOK, Qt::Key_Return);

    EXPECT_TRUE(form.LoggedIn);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(TsOperator.Operator_ID, "ADMIN");
    // The structure is checked once, and the program's version is written to sPaEx.
    EXPECT_EQ(structureChecks, 1);
    EXPECT_EQ(committedText("select Para_Name from sPaEx where Para_ID='Cur_VersionNo'"), "v7.6.0");
    ASSERT_EQ(mainWindowsMade, 1);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->port.panels[2], "操作员：ADMIN 超级管理员");
    EXPECT_TRUE(main->port.panels[1].startsWith("星期五 2006-01-20 ")) << main->port.panels[1].toStdString();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, expiredPassword);
    // The empty password opens the password window once, in forced mode.
    EXPECT_EQ(passwordWindows, QStringList({"forced"}));
    EXPECT_EQ(TDBVar::state().CurComUnit_ID, "02");
    EXPECT_EQ(navigationPages(), 1);
    EXPECT_EQ(dailyReports, 1);
    // The NAA hook is present, so no skip line naming it should be logged.
    EXPECT_FALSE(LoginLog::has("NAA"));
}

TEST_F(LoginTest, AdminInLowerCaseLogsInAsAdminAndAFailedMainWindowKeepsTheFormOpen) {
    Tlog_F form;
    form.show();
    form.eOperator_ID->setText("admin");
    // The first main window throws; its message must appear and the form must stay open and not
    // logged in.
    failMainWindow = true;
    messages.port.answer(ui::AnswerOk);
    form.btnOKClick();
    EXPECT_FALSE(form.LoggedIn);
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_TRUE(messages.port.shown[0].text.contains("no screen"));

    messages.port.answer(ui::AnswerOk);
    // The retry succeeds, and the number is shown upper-cased.
    form.btnOKClick();
    EXPECT_TRUE(form.LoggedIn);
    EXPECT_EQ(form.eOperator_ID->text(), "ADMIN");
    EXPECT_EQ(TsOperator.Operator_ID, "ADMIN");
    EXPECT_TRUE(TsOperator.P1 && !TsOperator.VT);
    EXPECT_EQ(structureChecks, 1) << "the retry checks the structure no second time";
    EXPECT_EQ(mainWindowsMade, 1);
}

TEST_F(LoginTest, AdminInLowerCaseTakesTheEnterPathToo) {
    Tlog_F form;
    form.show();
    enterOperator(form, "admin");
    EXPECT_EQ(form.eOperator_ID->text(), "ADMIN");
    EXPECT_EQ(form.focusWidget(), form.ePassWord);
    QTest::keyClick(form.ePassWord, Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), form.btnOK);
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

TEST_F(LoginTest, WrongPasswordsCloseTheFirstLoginAtTheSixthAndNeverTheRelogin) {
    for (const bool relogin : {false, true}) {
        SCOPED_TRACE(relogin ? "re-login" : "first login");
        Tlog_F form;
        form.ReLogMode = relogin;
        form.show();
        form.eOperator_ID->setText("001");
        form.ePassWord->setText("wrong");
        // A first login closes at the sixth wrong attempt and the loop stops there; a re-login
        // stays open through all seven.
        for (int attempt = 1; attempt <= 7; ++attempt) {
            messages.port.answer(ui::AnswerOk);
            form.btnOKClick();
            EXPECT_EQ(form.isVisible(), relogin || attempt < 6) << attempt;
            if (!form.isVisible())
                break;
        }
        EXPECT_FALSE(form.LoggedIn);
        EXPECT_EQ(messages.port.shown.last().text, wrongPassword);
    }
    // Nobody logged in, so the structure was never checked.
    EXPECT_EQ(structureChecks, 0);
}

TEST_F(LoginTest, EnterAndAClickWithAWrongPasswordCountTwice) {
    Tlog_F form;
    form.show();
    enterOperator(form, "001");
    QTest::keyClicks(form.ePassWord, "wrong");
    messages.port.answer(ui::AnswerOk).answer(ui::AnswerOk);
    // Enter in the password field and a click on OK each count one failure.
    QTest::keyClick(form.ePassWord, Qt::Key_Return);
    form.btnOK->click();
    EXPECT_EQ(form.ErrCount, 2);
}

TEST_F(LoginTest, InjectedNumbersLogNobodyIn) {
    for (const QString& typed :
         {QStringLiteral("' or '1'='1"), QStringLiteral("x' union select Operator_ID from sOperator --")}) {
        SCOPED_TRACE(typed.toStdString());
        Tlog_F form;
        form.show();
        messages.port.shown.clear();
        messages.port.answer(ui::AnswerOk);
        // Each quoted text is an unknown number: a box on Enter and another on OK, with OK left
        // disabled.
        enterOperator(form, typed);
        EXPECT_FALSE(form.btnOK->isEnabled());
        messages.port.answer(ui::AnswerOk);
        form.btnOKClick();
        EXPECT_FALSE(form.LoggedIn);
        ASSERT_EQ(messages.port.shown.size(), 2);
        EXPECT_EQ(messages.port.shown[0].text, unknownOperator);
        EXPECT_EQ(messages.port.shown[1].text, unknownOperator);
    }
    // No operator was set and no main window was made.
    EXPECT_EQ(TsOperator.Operator_ID, "");
    EXPECT_EQ(mainWindowsMade, 0);
}

TEST_F(LoginTest, ANewerProgramOnTheDatabaseEndsTheLogin) {
    // The update followed by an insert-if-missing leaves one Cur_VersionNo row holding v9.0.0
    // whether or not it existed. rdb$database is Firebird's single-row table.
    database.exec("update sPaEx set Para_Name='v9.0.0' where Para_ID='Cur_VersionNo'");
    database.exec("insert into sPaEx (Para_ID, Para_Name) select 'Cur_VersionNo', 'v9.0.0' from rdb$database "
                  "where not exists (select 1 from sPaEx where Para_ID='Cur_VersionNo')");
    Tlog_F form;
    form.show();
    form.eOperator_ID->setText("ADMIN");
    // Answering No to the version box ends the login before the structure check or main window,
    // and asks the application to terminate.
    messages.port.answer(ui::AnswerNo);
    form.btnOKClick();
    EXPECT_FALSE(form.LoggedIn);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(ui::terminationRequested());
    EXPECT_EQ(structureChecks, 0);
    EXPECT_EQ(mainWindowsMade, 0);
}

TEST_F(LoginTest, WithoutACompanyUnitTheUnitCommandRunsAndTheLaterStepsStillFollow) {
    database.exec("delete from cComUnit");
    // Giving ADMIN a password avoids the forced change, so this test sees only the unit message
    // and the unit form.
    database.exec("update sOperator set Pwd='" + shell::HashPassword("x") + "' where Operator_ID='ADMIN'");
    int unitForms = 0;
    bindings().forms.add({"cComUnitInB_F"}, [&unitForms] {
        ++unitForms;
        return std::make_unique<ui::Form>();
    });
    Tlog_F form;
    form.show();
    form.eOperator_ID->setText("ADMIN");
    form.ePassWord->setText("x");
    messages.port.answer(ui::AnswerOk);
    form.btnOKClick();
    EXPECT_TRUE(form.LoggedIn);
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "请先新建单位信息！");
    // The later steps still run: one navigation page and one daily report, with the current unit
    // left empty.
    EXPECT_EQ(unitForms, 1); // the unit command's form
    EXPECT_TRUE(passwordWindows.isEmpty());
    EXPECT_EQ(navigationPages(), 1);
    EXPECT_EQ(dailyReports, 1);
    EXPECT_EQ(TDBVar::state().CurComUnit_ID, "");
}

TEST_F(LoginTest, AReloginAsAnotherOperatorShowsThatOperatorOnly) {
    {
        Tlog_F first;
        first.eOperator_ID->setText("ADMIN");
        messages.port.answer(ui::AnswerOk);
        first.btnOKClick();
        ASSERT_TRUE(first.LoggedIn);
    }
    LoginLog::lines().clear();
    Tlog_F again;
    again.ReLogMode = true;
    again.eOperator_ID->setText("001");
    again.ePassWord->setText("right");
    // No answer is queued because no box is expected.
    again.btnOKClick();
    EXPECT_TRUE(again.LoggedIn);
    EXPECT_EQ(TsOperator.Operator_ID, "001");
    // Rights come from group G1, which grants only P1, and the panel shows the group's name.
    EXPECT_TRUE(TsOperator.P1);
    EXPECT_FALSE(TsOperator.P2);
    EXPECT_EQ(main->port.panels[2], "操作员：001 张三[收银]");
    // Every count stays at one: the re-login makes no new main window, structure check, navigation
    // page or daily report.
    EXPECT_EQ(structureChecks, 1);
    EXPECT_EQ(mainWindowsMade, 1);
    EXPECT_EQ(navigationPages(), 1);
    EXPECT_EQ(dailyReports, 1);
}

// Another workstation set the empty first password while the forced change
// was open: the operator logs in again with it before anything of the
// session can be used, and a re-login cannot be left without a login.
TEST_F(LoginTest, APasswordSetElsewhereDuringTheForcedChangeSendsBackToTheLogin) {
    passwordChangedElsewhere = true;
    for (const bool relogin : {false, true}) {
        SCOPED_TRACE(relogin ? "re-login" : "first login");
        Tlog_F form;
        form.ReLogMode = relogin;
        form.show();
        form.eOperator_ID->setText("ADMIN");
        messages.port.answer(ui::AnswerOk);
        form.btnOKClick();
        EXPECT_FALSE(form.LoggedIn);
        EXPECT_TRUE(form.LoginAgain);
        // The password field is emptied so the operator can type the one set elsewhere.
        EXPECT_EQ(form.ePassWord->text(), "");
        ASSERT_EQ(mainWindowsMade, 1);
        // The first login hides the main window it showed; a re-login leaves it visible.
        EXPECT_EQ(main->isVisible(), relogin) << "the first login hides the window it showed";
        form.show();
        // close() succeeds only for the first login; a re-login form refuses, so it cannot be left
        // without logging in.
        EXPECT_EQ(form.close(), !relogin);
    }
    // The forced window opened in both passes, but no navigation page or daily report followed.
    EXPECT_EQ(passwordWindows, QStringList({"forced", "forced"}));
    EXPECT_EQ(navigationPages(), 0);
    EXPECT_EQ(dailyReports, 0);

    // Once the password set elsewhere is stored, an ordinary login with it completes and shows one
    // navigation page.
    database.exec("update sOperator set Pwd='" + shell::HashPassword("set elsewhere") +
                  "' where Operator_ID='ADMIN'");
    Tlog_F form;
    form.show();
    form.eOperator_ID->setText("ADMIN");
    form.ePassWord->setText("set elsewhere");
    form.btnOKClick();
    EXPECT_TRUE(form.LoggedIn);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(navigationPages(), 1);
}

TEST_F(LoginTest, TheLockScreenOpensOnlyToTheOperatorsPassword) {
    TsOperator.Operator_ID = "001";
    TsOperator.Operator_Name = "张三";
    Tlog_F form;
    form.ReLogMode = true;
    // PrepareLockScreen is called before show; the form then ignores close.
    form.PrepareLockScreen();
    form.show();
    EXPECT_EQ(form.btnOK->text(), "解锁&O");
    EXPECT_FALSE(form.lDBErr->isHidden());
    form.close();
    EXPECT_TRUE(form.isVisible());
    form.ePassWord->setText("right");
    form.btnOKClick();
    EXPECT_TRUE(form.LoggedIn);
    EXPECT_FALSE(form.isVisible());
}

// The lock screen over a real main window: the form takes its place and
// anchors from the window, its clock ticks, and only the locked operator's
// password closes it.
TEST_F(LoginTest, TheLockScreenLiesOverTheMainWindowOrTheScreenWithItsClock) {
    struct Case {
        const char* lockAllScreen;
        bool maximised;
        int anchorRise;
        const char* captionLeft;
    };
    // "N" lays the form over the main window's lock place with the anchor raised 80 and the
    // caption cleared. "Y" maximises it over the screen with the anchor at the centre and the
    // caption kept.
    const Case cases[] = {
        {"N", false, 80, ""},
        {"Y", true, 0, "出库"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lockAllScreen);
        TSysPara.LockAllScreen = c.lockAllScreen;
        TsOperator.Operator_ID = "001";
        TsOperator.Operator_Name = "张三";
        TMain_F window;
        window.show();
        window.setFunctionText("出库");
        QString captionAtLock;
        // RunLogin is replaced so NLockScreenClick only records the caption at that moment and
        // returns.
        window.RunLogin = [&](shell::LoginUse, QWidget*) {
            captionAtLock = window.functionText();
            return true;
        };
        window.NLockScreenClick();
        EXPECT_EQ(captionAtLock, c.captionLeft);

        const QSize screen = window.screen()->size();
        // h and a are the half screen width and height, rounded up, with a lowered by the rise.
        // For example a 1024x768 screen with "N" gives h=512 and a=384-80=304.
        const int h = (screen.width() + 1) / 2;
        const int a = (screen.height() + 1) / 2 - c.anchorRise;
        FixedClock locked(QDateTime(QDate(2006, 1, 20), QTime(9, 5, 7)));
        Tlog_F form(&window);
        form.ReLogMode = true;
        form.PrepareLockScreen();
        form.show();
        EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(form.geometry(), c.maximised ? QRect(QPoint(0, 0), screen) : window.lockScreenPlace().form);
        EXPECT_EQ(form.isMaximized(), c.maximised);

        // The picture sits 80 left of h and 20 above a, measured from its own size; the other
        // controls are placed as offsets from it.
        const QPoint picture(h - form.Image1->width() - 80, a - form.Image1->height() - 20);
        EXPECT_EQ(form.Image1->pos(), picture);
        EXPECT_EQ(form.lDBErr->pos(), QPoint(h - form.lDBErr->width() - 100, picture.y() + 100));
        const QPoint operatorLabel = picture + QPoint(60, 0);
        EXPECT_EQ(form.lOperator_ID->pos(), operatorLabel);
        const QPoint name(operatorLabel.x() + form.lOperator_ID->width() + 5, operatorLabel.y() - 5);
        EXPECT_EQ(form.eOperator_Name->pos(), name);
        EXPECT_EQ(form.lPassWord->pos(), operatorLabel + QPoint(0, 28));
        EXPECT_EQ(form.ePassWord->pos(), name + QPoint(0, 28));
        EXPECT_EQ(form.btnOK->pos(), name + QPoint(20, 58));
        EXPECT_EQ(form.lHint->pos(), picture - QPoint(0, 30));

        EXPECT_EQ(form.lHint->text(), "屏幕已锁定，解锁请输入张三密码");
        EXPECT_EQ(form.eOperator_Name->Text(), "张三");
        EXPECT_EQ(form.eOperator_Name->frameShape(), QFrame::NoFrame);
        EXPECT_FALSE(form.eOperator_ID->isVisible() || form.eOperator_ID->isEnabled());
        EXPECT_FALSE(form.btnCancel->isVisible() || form.btnSetServer->isVisible() ||
                     form.lLogDate->isVisible() || form.eLogDate->isVisible());
        EXPECT_EQ(form.lDBErr->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        EXPECT_EQ(form.lDBErr->font().pointSize(), 72);
        EXPECT_TRUE(form.lDBErr->font().bold());
        // The fixed clock sets the time shown, and the time label uses a 72-point bold green font.
        EXPECT_EQ(form.lDBErr->text(), "09:05:07");
        EXPECT_TRUE(form.Timer1->isActive());
        {
            // A later clock in a nested scope, with Timer1Timer called directly, stands for one
            // tick.
            FixedClock later(QDateTime(QDate(2006, 1, 20), QTime(9, 5, 8)));
            form.Timer1Timer();
        }
        EXPECT_EQ(form.lDBErr->text(), "09:05:08");

        messages.port.answer(ui::AnswerOk);
        form.ePassWord->setText("wrong");
        form.btnOK->click();
        EXPECT_TRUE(form.isVisible());
        ASSERT_FALSE(messages.port.shown.isEmpty());
        EXPECT_EQ(messages.port.shown.last().text, wrongPassword);
        // A wrong password on the lock screen shows the box but adds nothing to ErrCount, and
        // Escape does not close the form.
        EXPECT_EQ(form.ErrCount, 0);
        QTest::keyClick(&form, Qt::Key_Escape);
        EXPECT_TRUE(form.isVisible());

        form.ePassWord->setText("right");
        form.btnOK->click();
        EXPECT_TRUE(form.LoggedIn);
        EXPECT_FALSE(form.isVisible());
    }
    TSysPara.LockAllScreen.clear();
}

TEST_F(LoginTest, WithoutAConnectionOnlyTheToolsThatBringOneAreOffered) {
    RecordingShell shell;
    TrSetup.Database = "kestrix";
    struct Case {
        const char* kind;
        const char* failKind;
        bool setServer;
        bool repair;
        bool error;
    };
    // A DS failure offers the server settings. An SVR failure shows the error label. Firebird with
    // SVR also runs the repair, which answers three boxes and asks to terminate.
    const QList<Case> cases = {
        {"FB", "DS", true, false, false},
        {"MS", "DS", true, false, false},
        {"MS", "SVR", false, false, true},
        {"FB", "SVR", false, true, true},
    };
    // The open connection is swapped for an empty QSqlDatabase so the form sees none, and it is
    // restored at the end.
    const QSqlDatabase open = TMVars::state().Connection;
    TMVars::state().Connection = QSqlDatabase();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.failKind);
        TrSetup.DBKind = c.kind;
        TrSetup.FailKind = c.failKind;
        messages.port.shown.clear();
        if (c.repair) // the repair, the missing database file, the restart question
            messages.port.answer(ui::AnswerOk).answer(ui::AnswerOk).answer(ui::AnswerYes);
        Tlog_F form;
        EXPECT_EQ(!form.btnSetServer->isHidden(), c.setServer);
        EXPECT_EQ(!form.btnReSetup->isHidden(), c.repair);
        EXPECT_TRUE(form.btnTool->isHidden());
        EXPECT_TRUE(form.btnOK->isHidden());
        EXPECT_FALSE(form.eOperator_ID->BtnVisible());
        EXPECT_EQ(!form.lDBErr->isHidden(), c.error);
        EXPECT_EQ(ui::terminationRequested(), c.repair);
        ui::clearTerminationRequest();
    }
    // Only the repair case sends a request to the shell, a start command.
    EXPECT_EQ(shell.requests.size(), 1);
    EXPECT_TRUE(shell.requests.value(0).startsWith("start ")) << shell.requests.value(0).toStdString();
    TMVars::state().Connection = open;
}

// Runs in a process of its own with a screen narrower than 800 pixels; on the
// usual test screen it checks that no warning comes.
TEST_F(LoginTest, ANarrowDesktopIsWarnedAbout) {
    // The expected box depends on the width of the real primary screen.
    const bool narrow = QGuiApplication::primaryScreen()->geometry().width() < 800;
    if (narrow)
        messages.port.answer(ui::AnswerOk);
    Tlog_F form;
    ASSERT_EQ(messages.port.shown.size(), narrow ? 1 : 0);
    if (narrow) {
        EXPECT_EQ(messages.port.shown[0].text, "为了达到最佳显示效果，请将显示器分辨率设为800*600或更高！");
    }
}

TEST_F(LoginTest, TheDefaultUnitIsTheOwnUnitThenTheLowestId) {
    FakeMainWindow port;
    struct Case {
        QStringList units; // id:level
        QString expected;
    };
    // A unit at level 00 wins over lower ids; without one, the lowest id is taken; with no units,
    // the id stays empty.
    const QList<Case> cases = {
        {{"03:01", "02:01"}, "02"},
        {{"03:01", "09:00", "02:01"}, "09"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        database.exec("delete from cComUnit");
        for (const QString& unit : c.units)
            database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name, ComUnit_Level) values ('" +
                          unit.section(':', 0, 0) + "', '单位" + unit.section(':', 0, 0) + "', '" +
                          unit.section(':', 1) + "')");
        TDBVar::state().CurComUnit_ID.clear();
        TDBVar::state().CurComUnit_Name.clear();
        TDBVar::SelectDefaultCurrentUnit();
        EXPECT_EQ(TDBVar::state().CurComUnit_ID, c.expected);
    }
    // A unit already chosen, with its name set, is kept as it is.
    TDBVar::state().CurComUnit_Name = "已选";
    TDBVar::state().CurComUnit_ID = "03";
    TDBVar::SelectDefaultCurrentUnit();
    EXPECT_EQ(TDBVar::state().CurComUnit_ID, "03");
}

TEST_F(LoginTest, TheOperatorLookupFillsTheNumberAndRunsTheEnterPath) {
    Tlog_F form;
    form.show();
    messages.port.answer(ui::AnswerOk);
    // Without an operatorPicker, the lookup reports that the function is not installed and OK
    // stays disabled.
    form.eOperator_ID->BtnClick();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "此功能尚未安装");
    EXPECT_FALSE(form.btnOK->isEnabled());

    // The picker fills TCodeResult fields 0 and 1 with the number and name; pending events are
    // processed before the checks.
    bindings().operatorPicker = [](const QString&) {
        TCodeResult.crFields[0] = "001";
        TCodeResult.crFields[1] = "张三";
    };
    form.eOperator_ID->BtnClick();
    QCoreApplication::processEvents();
    EXPECT_EQ(form.eOperator_ID->text(), "001");
    EXPECT_EQ(form.eOperator_Name->Text(), "张三");
    EXPECT_TRUE(form.btnOK->isEnabled());
    EXPECT_EQ(form.focusWidget(), form.ePassWord);
}
