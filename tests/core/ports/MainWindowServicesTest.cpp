/*
 * Tests the services that reach the main window and the login form through ports: the progress
 * bars, the function caption, the status bar panels, the navigator's company name and the list of
 * open child forms. Each fake binds itself to the shared bindings when it is built and unbinds
 * when it is destroyed, so a test's fakes only act inside that test's scope. Fresh resets the
 * TMVars and TDBVar state and the cursor on entry and on exit, so global state left by one test
 * cannot reach the next. ManualClock replaces the system clock, so repaint throttling can be
 * checked without real waiting.
 */
#include "core/dialogs/ChildForm.h"
#include "core/ports/Bindings.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/MainWindowPort.h"
#include "core/ports/Progress.h"
#include "core/ports/StatusBar.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "platform/sys/Clock.h"
#include "platform/ui/WaitCursor.h"
#include "support/FakeMainWindow.h"
#include "support/ScriptedMessages.h"
#include "support/Waits.h"

#include <QTest>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Keeps what the service writes (bar position, form height, hint text) in public fields that the
// test reads back. hintShown is true once any non-empty hint has been set.
class FakeLoginForm final : public TDBVar::LoginFormPort {
  public:
    // The login calls in TDBVar reach this object only while it is bound. The destructor clears
    // the binding, so later tests see no login form.
    FakeLoginForm() { bindings().loginForm = this; }
    ~FakeLoginForm() override { bindings().loginForm = nullptr; }
    bool isShown() const override { return true; }
    bool hintShown() const override { return !hint.isEmpty(); }
    int progressPosition() const override { return progress; }
    void setProgressPosition(int position) override { progress = position; }
    void setProgressVisible(bool) override {}
    void setFormHeight(int h) override { height = h; }
    void showHint(const QString& text) override { hint = text; }
    void repaintNow() override {}
    int progress = 0;
    int height = 0;
    QString hint;
};

// Declared first in each test, so its destructor runs after the fakes declared later. It resets
// both state objects and the wait cursor even when an expectation has failed.
struct Fresh {
    Fresh() {
        TMVars::resetState();
        TDBVar::resetState();
    }
    ~Fresh() {
        TMVars::resetState();
        TDBVar::resetState();
        ui::restoreCursor();
    }
};

// Names are collected in list order, so comparing them to a QStringList also checks their order.
QStringList openFormNames() {
    QStringList names;
    for (const TMVars::OpenForm& form : TMVars::state().OpenForms)
        names << form.name;
    return names;
}

} // namespace

// Each Step sets both bars to from, steps by delta and checks the result. The main bar wraps to 2
// once it would reach 100: 95 plus 10 and 99 plus 1 both give 2, while 97 plus 1 gives 98. The
// login bar holds at 99 from 98 on: 87 plus 10 gives 97, but 88 plus 10 gives 99.
TEST(Progress, MainBarStartsAgainAndLoginBarStaysAt99) {
    Fresh fresh;
    FakeMainWindow main;
    struct Step {
        int from, delta, main, login;
    } steps[] = {{0, 10, 10, 10}, {87, 10, 97, 97}, {88, 10, 98, 99},
                 {95, 10, 2, 99}, {99, 1, 2, 99},   {97, 1, 98, 99}};
    FakeLoginForm login;
    // The login bar moves only while LoginUpgrading is set, as the last block shows.
    TDBVar::state().LoginUpgrading = true;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.from);
        main.progress = s.from;
        TDBVar::StepProgress(s.delta);
        EXPECT_EQ(main.progress, s.main);
        EXPECT_EQ(main.percent, QString::number(s.main) + '%');
        login.progress = s.from;
        TDBVar::StepLoginProgress(s.delta);
        EXPECT_EQ(login.progress, s.login);
    }
    EXPECT_TRUE(main.progressShown);
    EXPECT_TRUE(ui::waitCursorShown());
    // Stepping the login bar also sets the form's height: 251 with no hint. Once a hint is shown
    // it is 272, and later steps keep 272.
    EXPECT_EQ(login.height, 251);

    // The given name is placed inside fixed text before and after it.
    TDBVar::ShowLoginUpdateHint(QStringLiteral("视图"));
    EXPECT_EQ(login.hint, QStringLiteral("正在更新 视图,请耐心等待..."));
    EXPECT_EQ(login.height, 272);
    TDBVar::StepLoginProgress(1);
    EXPECT_EQ(login.height, 272) << "the hint keeps its room";

    TDBVar::state().LoginUpgrading = false;
    login.progress = 5;
    TDBVar::StepLoginProgress(10);
    EXPECT_EQ(login.progress, 5) << "outside the upgrade nothing moves";

    // Hiding the bar also puts its position back to 0 and removes the wait cursor that stepping
    // turned on.
    TDBVar::HideProgress();
    EXPECT_FALSE(main.progressShown);
    EXPECT_EQ(main.progress, 0);
    EXPECT_FALSE(ui::waitCursorShown());
}

namespace {

// A clock the test moves by hand.
class ManualClock final : public sys::Clock {
  public:
    // Passing this object to setClock makes it the clock that sys code reads. The destructor
    // unbinds it by passing nullptr.
    ManualClock() { sys::setClock(this); }
    ~ManualClock() override { sys::setClock(nullptr); }
    QDateTime now() const override { return at; }
    // Every run starts from the same fixed moment. Tests move time by assigning to at.
    QDateTime at{QDate(2024, 3, 5), QTime(9, 0)};
};

} // namespace

// Each run takes steps and moves the clock msPerStep after each one. A repaint is due once 100 ms
// have passed since the last repaint. With 0 ms the clock never moves, so only the first step
// paints. With 1 ms, 20000 steps cover 20 s, giving 200 repaints. With 99 ms the steps fall at 0,
// 99 and 198 ms, so the first and third paint. With 150 ms every step paints. Each expected count
// includes a paint at the run's first step.
TEST(Progress, MainWindowIsPaintedAtMostEvery100MsWhileTheBarTakesEveryStep) {
    Fresh fresh;
    FakeMainWindow main;
    ManualClock clock;
    const struct {
        int msPerStep, steps, repaints;
    } runs[] = {{0, 20000, 1}, {1, 20000, 200}, {99, 3, 2}, {150, 10, 10}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.msPerStep);
        main.repaints = 0;
        main.progressHistory.clear();
        for (int i = 0; i < run.steps; ++i) {
            TDBVar::StepProgress(1);
            clock.at = clock.at.addMSecs(run.msPerStep);
        }
        // progressHistory records every position that was set, so the bar gets every step even
        // when the window is not repainted.
        EXPECT_EQ(main.repaints, run.repaints);
        EXPECT_EQ(main.progressHistory.size(), run.steps) << "no step is left off the bar";
        EXPECT_EQ(main.percent, QString::number(main.progress) + '%') << "the text shows the last step";
        TDBVar::HideProgress();
    }

    // The first of these steps paints and the second, at the same moment, does not. The third
    // comes after the clock moved back an hour, and it paints, so a negative elapsed time counts
    // as due.
    main.repaints = 0;
    TDBVar::StepProgress(1);
    TDBVar::StepProgress(1);
    clock.at = clock.at.addSecs(-3600);
    TDBVar::StepProgress(1);
    EXPECT_EQ(main.repaints, 2) << "a clock set back does not hold the paint off";
}

// The shown caption has its blanks removed, but CurrentFunctionCaption keeps the raw text. The
// clear compares against that raw text, so only the version with blanks clears the caption. The
// progress bar is hidden whether or not the text matches.
TEST(FunctionCaption, ShownWithoutBlanksAndClearedOnlyWhileStillShown) {
    Fresh fresh;
    FakeMainWindow main;
    TDBVar::SetFunctionCaption(QStringLiteral("出    库"));
    EXPECT_EQ(main.function, QStringLiteral("出库"));
    EXPECT_EQ(TMVars::state().CurrentFunctionCaption, QStringLiteral("出    库"));

    main.progressShown = true;
    TDBVar::ClearFunctionCaptionIfEquals(QStringLiteral("入库"));
    EXPECT_EQ(main.function, QStringLiteral("出库"));
    EXPECT_FALSE(main.progressShown) << "the bar is hidden in any case";
    TDBVar::ClearFunctionCaptionIfEquals(QStringLiteral("出    库"));
    EXPECT_EQ(main.function, "");

    // Only the shown panel changes. The stored caption stays the same, so a later clear still
    // matches the earlier caption.
    TDBVar::ShowFunctionPanelText(QStringLiteral("打印预览"));
    EXPECT_EQ(main.function, QStringLiteral("打印预览"));
    EXPECT_EQ(TMVars::state().CurrentFunctionCaption, QStringLiteral("出    库"));

    TDBVar::LockMainFormRedraw();
    EXPECT_TRUE(main.redrawLocked);
    TDBVar::UnlockMainFormRedraw();
    EXPECT_FALSE(main.redrawLocked);
}

// Panel indexes used here: 2 holds the operator, 5 the interface mode and 6 the server and
// database joined by a dash.
TEST(StatusBar, PanelsAndTheCompanyNameCut) {
    Fresh fresh;
    TDBVar::ShowOperatorInStatusBar(); // no main window yet: nothing happens
    FakeMainWindow main;
    // The group name, in brackets, is added only when it is non-empty, as the next call shows
    // after it is cleared.
    TsOperator = {"ADMIN", QStringLiteral("张三"), "1", QStringLiteral("管理组")};
    TDBVar::ShowOperatorInStatusBar();
    EXPECT_EQ(main.panels[2], QStringLiteral("操作员：ADMIN 张三[管理组]"));
    TsOperator.Group_Name.clear();
    TDBVar::ShowOperatorInStatusBar();
    EXPECT_EQ(main.panels[2], QStringLiteral("操作员：ADMIN 张三"));
    TsOperator = {};

    // SysModel 1 selects the first label. The default record selects the second.
    TSysPara.SysModel = 1;
    TDBVar::ShowInterfaceModeInStatusBar();
    EXPECT_EQ(main.panels[5], QStringLiteral("简明型"));
    TSysPara = {};
    TDBVar::ShowInterfaceModeInStatusBar();
    EXPECT_EQ(main.panels[5], QStringLiteral("标准型"));

    TrSetup.Server = "srv";
    TrSetup.Database = "zq";
    TDBVar::ShowServerInStatusBar();
    EXPECT_EQ(main.panels[6], "srv-zq");
    TrSetup = {};

    // A name of 15 characters is shown whole. A longer name keeps its first 15 characters and ends
    // with "...". For example, "A" plus the fifteen becomes "A", the first 14 of the fifteen, then
    // "...".
    const QString fifteen = QStringLiteral("一二三四五六七八九十一二三四五");
    struct Case {
        QString name;
        QString shown;
    } cases[] = {
        {fifteen, fifteen},
        {fifteen + "A", fifteen + "..."},
        {"A" + fifteen, "A" + fifteen.left(14) + "..."},
    };
    for (const Case& c : cases) {
        TDBVar::state().CurComUnit_Name = c.name;
        TDBVar::ShowCompanyNameOnNavigator();
        EXPECT_EQ(main.companyName, c.shown);
    }
}

// The caption comes from PendingCaption when the form is constructed; changing it afterwards has
// no effect. FindChildForm matches names regardless of case. Activating the form makes its caption
// the function caption. Closing it removes its entry, clears the caption and hides the bar.
TEST(ChildForm, RegistersShowsItsCaptionWhenActivatedAndLeavesOnClose) {
    Fresh fresh;
    ScriptedMessagesScope scope;
    FakeMainWindow main;
    TMVars::state().PendingCaption = QStringLiteral("采购订单查询");
    QPointer<ChildForm> form = new ChildForm("InDentQry_F");
    TMVars::state().PendingCaption = QStringLiteral("其它");
    TMVars::RegisterChildForm(form);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("采购订单查询"));
    EXPECT_EQ(openFormNames(), QStringList({"InDentQry_F"}));
    EXPECT_EQ(TMVars::FindChildForm("indentqry_f"), form);

    form->show();
    form->activateWindow();
    // Window activation happens asynchronously, so the test waits up to patientWaitMs before
    // reading the caption.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form, patientWaitMs));
    EXPECT_EQ(main.function, QStringLiteral("采购订单查询"));

    // The scripted port answers the warning's box with Ok. The call returns true because a form
    // other than the settings window is open.
    scope.port.answer(ui::AnswerOk);
    EXPECT_TRUE(TDBVar::WarnOtherChildFormsOpen());
    EXPECT_EQ(scope.port.shown[0].text, QStringLiteral("请先关闭其它所有子窗体，然后再执行此功能！"));

    main.progressShown = true;
    form->close();
    EXPECT_TRUE(TMVars::state().OpenForms.isEmpty());
    EXPECT_EQ(main.function, "");
    EXPECT_FALSE(main.progressShown);
    EXPECT_EQ(TMVars::FindChildForm("InDentQry_F"), nullptr);
    // Deletion after close is deferred. Sending the DeferredDelete events makes it run, so the
    // QPointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull()) << "a closed child window frees itself";
}

// Returns false both for an empty list and for a list holding only SysIni_F. RemoveOpenFormName
// matches names regardless of case and ignores a name that is not in the list.
TEST(ChildForm, OnlyTheSettingsWindowOpenNeedsNoWarning) {
    Fresh fresh;
    EXPECT_FALSE(TDBVar::WarnOtherChildFormsOpen());
    TMVars::state().OpenForms = {{"SysIni_F", nullptr}};
    EXPECT_FALSE(TDBVar::WarnOtherChildFormsOpen());
    TMVars::state().OpenForms = {{"SysIni_F", nullptr}, {"Stuff_F", nullptr}};
    TMVars::RemoveOpenFormName("stuff_f");
    TMVars::RemoveOpenFormName("missing");
    EXPECT_EQ(openFormNames(), QStringList({"SysIni_F"}));
}
