/*
 * Exercises the main window without a database: its status-bar panels, the unit picker and the
 * unit guard on menu items, the skin and lock-screen commands, relogin, the MDI background, and
 * the links and folders opened through the shell. Most tests set the global TrSetup and TSysPara
 * records first and then build a TMain_F. The fixture destructor resets TSysPara, TsOperator and
 * TCodeResult so that settings do not leak between tests. Message boxes and file dialogs are
 * answered from queues filled before the triggering call, and shell requests are recorded instead
 * of being run.
 */
#include "shell/Main/Main.h"

#include "core/controls/ComboSMEdit.h"
#include "core/dialogs/ChildForm.h"
#include "core/ports/Bindings.h"
#include "core/ports/StatusBar.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "shell/Main/MenuCommands.h"
#include "support/EventLoops.h"
#include "support/RecordingShell.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessages.h"
#include "support/TempWorkstation.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include "support/QtPrinters.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

namespace {

class MainWindowTest : public testing::Test {
  protected:
    ~MainWindowTest() override {
        TSysPara = TSysParaRecord{};
        TsOperator = TsOperatorRecord{};
        TCodeResult = TCodeResultRecord{};
    }

    // Temporary workstation folder holding files such as APara.ini that the commands read and
    // write.
    TempWorkstation ws;
    // Queues answers for message boxes and records every box shown.
    ScriptedMessagesScope messages;
};

TEST_F(MainWindowTest, StatusPanelsShowWorkstationModeOperatorAndServer) {
    struct Case {
        const char* name;
        QChar remote;
        int concise;
        QString workstation;
        QString mode;
    };
    // RemoteClient 'Y' selects the client text in panel 3, and SysModel 1 selects the concise mode
    // text in panel 5.
    const Case cases[] = {
        {"client, concise", 'Y', 1, "客户端", "简明型"},
        {"server, standard", 'N', 0, "服务器", "标准型"},
    };
    for (const Case& c : cases) {
        TrSetup.RemoteClient = c.remote;
        TSysPara.SysModel = c.concise;
        TrSetup.Server = "db1";
        TrSetup.Database = "kestrix";
        TMain_F main;
        EXPECT_EQ(main.statusPanel(3), c.workstation) << c.name;
        EXPECT_EQ(main.statusPanel(5), c.mode) << c.name;
        // Panel 6 stays empty until panel 4 is double-clicked, which fills it with the server and
        // database joined by a dash.
        EXPECT_EQ(main.statusPanel(6), "") << c.name;

        main.setStatusPanel(1, "星期五 2006-01-20 腊月廿一");
        TsOperator = {"007", "王五", "01", "收银"};
        // The operator text is built from the first, second and fourth fields of TsOperator, with
        // the fourth in brackets. Only panel 2 is written, so the hand-set panel 1 survives.
        TDBVar::ShowOperatorInStatusBar();
        EXPECT_EQ(main.statusPanel(1), "星期五 2006-01-20 腊月廿一");
        EXPECT_EQ(main.statusPanel(2), "操作员：007 王五[收银]");

        // A hidden action with this object name is made visible by the panel-4 double-click, as
        // checked at the end of the loop.
        auto* console = new QAction("查询分析器", &main);
        console->setObjectName("NQryAnalyZer");
        console->setVisible(false);
        main.show();
        // Narrower than the seven panels, the window still shows them side by
        // side: the busy ones keep their widths.
        for (int i = 0; i + 1 < 7; ++i) {
            const QRect left =
                main.statusBar()->findChild<QLabel*>(QString("StatusPanel%1").arg(i))->geometry();
            const QRect right =
                main.statusBar()->findChild<QLabel*>(QString("StatusPanel%1").arg(i + 1))->geometry();
            EXPECT_LT(left.right(), right.left()) << c.name << " panel " << i;
        }
        EXPECT_EQ(main.statusBar()->findChild<QLabel*>("StatusPanel1")->width(), 252);
        QTest::mouseDClick(static_cast<QWidget*>(main.statusBar()->findChild<QLabel*>("StatusPanel4")),
                           Qt::LeftButton);
        EXPECT_EQ(main.statusPanel(6), "db1-kestrix") << c.name;
        EXPECT_TRUE(console->isVisible()) << c.name;
    }
}

TEST_F(MainWindowTest, TheUnitPickerWaitsUntilOnlyTheSettingsWindowIsOpen) {
    struct Case {
        const char* name;
        QString openWindow;
        bool picks;
    };
    const Case cases[] = {
        {"a stock-in window", "InMemo_F", false},
        {"the settings window", "SysIni_F", true},
        {"nothing open", "", true},
    };
    for (const Case& c : cases) {
        TDBVar::state().CurComUnit_ID = "01";
        int picks = 0;
        // The stub checks that the picker is called with an empty text and condition, then returns
        // the picked ID "02" in the first result field.
        bindings().companyUnitPicker = [&](const QString& text, const QString& condition) {
            EXPECT_EQ(text + condition, "");
            ++picks;
            TCodeResult.crFields[0] = "02";
        };
        // Stands in for the reload that follows a pick: it derives the unit name from the current
        // ID, so the name edit shows which unit was taken.
        bindings().companyNumberFormats = [] {
            TDBVar::state().CurComUnit_Name = TDBVar::state().CurComUnit_ID == "02" ? "二店" : "总店";
        };
        TMain_F main;
        EXPECT_EQ(main.eCurComUnit_Name->text(), "总店") << c.name;
        ChildForm* open = nullptr;
        if (!c.openWindow.isEmpty()) {
            open = new ChildForm(c.openWindow);
            main.showChild(open);
            TMVars::RegisterChildForm(open);
        }
        // A blocked pick shows one refusal box, so an Ok is queued for it.
        if (!c.picks)
            messages.port.answer(ui::AnswerOk);
        main.eCurComUnit_ID->BtnClick();
        EXPECT_EQ(picks, c.picks ? 1 : 0) << c.name;
        EXPECT_EQ(TDBVar::state().CurComUnit_ID, c.picks ? "02" : "01") << c.name;
        EXPECT_EQ(main.eCurComUnit_Name->text(), c.picks ? "二店" : "总店") << c.name;
        if (!c.picks) {
            EXPECT_EQ(messages.port.shown.takeLast().text, "请先关闭其它所有子窗体，然后再执行此功能！");
        }
        // Deleting the child and resetting both global states keeps each case independent of the
        // one before.
        delete open;
        TMVars::resetState();
        TDBVar::resetState();
    }
}

TEST_F(MainWindowTest, WithoutAUnitOnlyTheUnitItemPassesTheGuard) {
    TMain_F main;
    main.show();
    // The window has to be active for the focus check on the unit edit to hold.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main, patientWaitMs));
    QAction sale(" 出    库 ");
    sale.setObjectName("NBD");
    QAction unit(" 单位信息 ");
    unit.setObjectName("NAA0");

    messages.port.answer(ui::AnswerOk);
    // With no unit chosen, a non-unit item is refused, focus moves to the unit ID edit, and no
    // caption is left pending.
    EXPECT_FALSE(main.CheckCurrentUnit(&sale));
    EXPECT_EQ(messages.port.shown.value(0).text, "请先选择单位信息！");
    EXPECT_TRUE(main.eCurComUnit_ID->hasFocus());
    EXPECT_EQ(TMVars::state().PendingCaption, "");

    EXPECT_TRUE(main.CheckCurrentUnit(&unit));
    // The pending caption is the action text trimmed at both ends only, so inner spaces survive,
    // as the sale item shows.
    EXPECT_EQ(TMVars::state().PendingCaption, "单位信息");
    TDBVar::state().CurComUnit_ID = "01";
    EXPECT_TRUE(main.CheckCurrentUnit(&sale));
    EXPECT_EQ(TMVars::state().PendingCaption, "出    库");
    TMVars::resetState();
    TDBVar::resetState();
}

TEST_F(MainWindowTest, SkinCommandsActOnlyWithASkinAndRestartOnYes) {
    struct Case {
        const char* name;
        bool skin;
        QString style;
        QString command;
        QString question; // empty: nothing happens
        QString newStyle;
    };
    // In these cases XP is style 0 and classic is style 1. A command for the style already set, or
    // any command when no skin is loaded, changes nothing and asks nothing.
    const Case cases[] = {
        {"no skin, XP", false, "1", "NXPStyle", "", "1"},
        {"no skin, classic", false, "0", "NWindowsStyle", "", "0"},
        {"skin already on", true, "0", "NXPStyle", "", "0"},
        {"skin on", true, "1", "NXPStyle", "设置完毕，[XP风格] 需要重新启动才生效，重新启动吗？", "0"},
        {"skin off", true, "0", "NWindowsStyle",
         "设置完毕，[Windows经典风格] 需要重新启动才生效，重新启动吗？", "1"},
    };
    for (const Case& c : cases) {
        // Seeds the settings file with the current style under [Hold], so a rewrite can be seen in
        // the file.
        ws.write("APara.ini", "[Hold]\nSoftSkinStyle=" + c.style.toUtf8() + "\n");
        TrSetup.SkinLoaded = c.skin;
        TrSetup.ProductCode = "kestrix";
        TSysPara.SoftSkinStyle = c.style;
        RecordingShell shell;
        TMain_F main;
        if (!c.question.isEmpty())
            messages.port.answer(ui::AnswerYes);
        shell::RunMenuCommand(main, c.command);
        EXPECT_EQ(TSysPara.SoftSkinStyle, c.newStyle) << c.name;
        EXPECT_TRUE(QString::fromUtf8(ws.read("APara.ini")).contains("SoftSkinStyle=" + c.newStyle))
            << c.name;
        EXPECT_EQ(messages.port.shown.isEmpty() ? QString() : messages.port.shown.takeFirst().text,
                  c.question)
            << c.name;
        // Yes to the question requests a restart of the program with "--restarted"; no question
        // means no request.
        EXPECT_EQ(shell.requests.size(), c.question.isEmpty() ? 0 : 1) << c.name;
        if (!c.question.isEmpty()) {
            EXPECT_TRUE(shell.requests.value(0).endsWith("/kestrix --restarted"))
                << shell.requests.value(0).toStdString();
            // Event loops are reopened before the next case builds a window.
            reopenEventLoops();
        }
    }
}

TEST_F(MainWindowTest, TheLockScreenCoversTheWorkingAreaOrTheWholeScreen) {
    TMain_F main;
    main.show();
    const QSize screen = main.screen()->size();
    const QRect frame = main.frameGeometry();
    const int statusHeight = main.statusBar()->height();

    std::optional<shell::LockScreenPlace> seen;
    QString captionAtLock;
    main.RunLogin = [&](shell::LoginUse use, QWidget* parent) {
        EXPECT_EQ(use, shell::LoginUse::Lock);
        EXPECT_EQ(parent, &main);
        seen = main.lockScreenPlace();
        captionAtLock = main.functionText();
        return true;
    };

    TSysPara.LockAllScreen = "N";
    main.setFunctionText("出库");
    shell::RunMenuCommand(main, "NLockScreen");
    ASSERT_TRUE(seen);
    EXPECT_FALSE(seen->maximised);
    // For a partial lock the form is the frame inset 5 pixels on each side and 85 at the top, and
    // it ends above the status bar.
    EXPECT_EQ(seen->form, QRect(frame.left() + 5, frame.top() + 85, frame.width() - 10,
                                frame.height() - statusHeight - 85));
    // The anchors are the screen centre, rounded up. For a 1080-pixel height the vertical one is
    // (1081)/2 - 80 = 460.
    EXPECT_EQ(seen->horizontalAnchor, (screen.width() + 1) / 2);
    EXPECT_EQ(seen->verticalAnchor, (screen.height() + 1) / 2 - 80);
    // A partial lock clears the function caption while the login runs.
    EXPECT_EQ(captionAtLock, "");

    TSysPara.LockAllScreen = "Y";
    main.setFunctionText("出库");
    shell::RunMenuCommand(main, "NLockScreen");
    EXPECT_TRUE(seen->maximised);
    EXPECT_EQ(seen->form, QRect(QPoint(0, 0), screen));
    EXPECT_EQ(seen->verticalAnchor, (screen.height() + 1) / 2);
    // A full-screen lock keeps the caption and centres the vertical anchor without the 80-pixel
    // lift.
    EXPECT_EQ(captionAtLock, "出库") << "the whole screen is covered: the caption stays";
}

TEST_F(MainWindowTest, ReloginWaitsForTheChildWindowsToClose) {
    TMain_F main;
    int logins = 0;
    main.RunLogin = [&](shell::LoginUse use, QWidget*) {
        EXPECT_EQ(use, shell::LoginUse::Relogin);
        // The pre-increment makes every call succeed while counting the calls.
        return ++logins > 0;
    };
    auto* open = new ChildForm("InMemo_F");
    main.showChild(open);
    TMVars::RegisterChildForm(open);
    messages.port.answer(ui::AnswerOk);
    main.btnReLog->click();
    // With a child window open, relogin shows the refusal box and does not call the login.
    EXPECT_EQ(logins, 0);
    delete open;
    TMVars::resetState();
    main.btnReLog->click();
    EXPECT_EQ(logins, 1);
}

TEST_F(MainWindowTest, TheBackgroundFitsTheWindowNowAndTheScreenAtTheNextStart) {
    const QString picture = ws.path("back.bmp");
    QImage(16, 9, QImage::Format_RGB32).save(picture);
    {
        TMain_F main;
        main.resize(700, 500);
        ScriptedFileDialogsScope dialogs;
        dialogs.port.choose(picture);
        shell::RunMenuCommand(main, "NSelBack");
        // The picture is scaled to the current window size when chosen, and the path is stored in
        // TrSetup.BackPicture.
        EXPECT_EQ(main.childArea()->background().texture().size(), main.size());
        EXPECT_EQ(TrSetup.BackPicture, picture);
    }
    TMain_F next;
    // A window built later reads the stored path and scales the picture to the screen size
    // instead.
    EXPECT_EQ(next.childArea()->background().texture().size(), next.screen()->size());
    shell::RunMenuCommand(next, "NCancelBack");
    EXPECT_TRUE(next.childArea()->background().texture().isNull());
    EXPECT_EQ(TrSetup.BackPicture, "");

    // The login's colour of the client area reaches the child-window area only.
    const QColor bar = next.pButtons->palette().color(QPalette::Window);
    QPalette firebird = next.palette();
    firebird.setColor(QPalette::Window, QColor(94, 94, 94));
    next.setPalette(firebird);
    // Changing the main window's Window colour recolours the child-area background, while the
    // button bar keeps its own palette.
    EXPECT_EQ(next.childArea()->background().color(), QColor(94, 94, 94));
    EXPECT_EQ(next.pButtons->palette().color(QPalette::Window), bar);
}

TEST_F(MainWindowTest, HomePageHelpAndUserFolderGoThroughTheShell) {
    RecordingShell shell;
    TMain_F main;
    TrSetup.HomePageLink = "  ";
    // Answers the input prompt with a blank text, which the command replaces with the default home
    // page.
    messages.port.answer(1, "  ");
    shell::RunMenuCommand(main, "NSetHomePage");
    EXPECT_EQ(messages.port.shown.value(0).text, "请输入首页网址：           ");
    EXPECT_EQ(TrSetup.HomePageLink, shell::DefaultHomePage) << "a blank link falls back";
    TrSetup.HomePageLink = "https://shop.example/";
    shell::RunMenuCommand(main, "NLinkHome");

    TrSetup.UserFolder = ws.home() + "/1-zuq";
    shell::RunMenuCommand(main, "N21");
    // Opening the user folder first creates it if it is missing.
    EXPECT_TRUE(QFileInfo(TrSetup.UserFolder).isDir());
    EXPECT_EQ(shell.requests, QStringList({"open https://shop.example/", "open " + TrSetup.UserFolder}));

    messages.port.answer(ui::AnswerOk);
    shell::RunMenuCommand(main, "NShortHelp");
    EXPECT_EQ(messages.port.shown.value(1).caption, "快捷键帮助");
    // Index 1 is the help box, because index 0 is the home-page prompt. Three line breaks mean
    // four lines of shortcuts.
    EXPECT_EQ(messages.port.shown.value(1).text.count("\r\n"), 3);
}

TEST_F(MainWindowTest, WindowCommandsArrangeTheChildWindows) {
    TMain_F main;
    main.resize(900, 600);
    main.show();
    QList<ChildForm*> children;
    for (const char* name : {"A_F", "B_F"}) {
        children << new ChildForm(name);
        main.showChild(children.last());
    }
    const QList<QMdiSubWindow*> windows = main.childArea()->subWindowList();
    const int areaWidth = main.childArea()->viewport()->width();
    shell::RunMenuCommand(main, "NVertical");
    // Vertical tiling gives two windows half the viewport width each, side by side at full height.
    EXPECT_EQ(windows[0]->geometry(), QRect(0, 0, areaWidth / 2, main.childArea()->viewport()->height()));
    EXPECT_EQ(windows[1]->x(), areaWidth / 2);
    // The menu's own item reaches the window's command.
    main.menuBar()->findChild<QAction*>("NCascade")->trigger();
    EXPECT_LT(windows[0]->width(), areaWidth);
    EXPECT_NE(windows[0]->pos(), windows[1]->pos());
}

} // namespace
