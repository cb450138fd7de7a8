/*
 * Checks how the main menu dispatches its commands. Each command goes through the fixture's
 * runMenuItem and is judged by the rights it asked, the message boxes shown, the fake forms
 * created and the open child forms in TMVars. The tests cover refusals and the unit check, reuse
 * and re-maximising of an open window, the outbound kind set before a form is built, the presets
 * of the bill rows, placeholders and the actions in the menu bar. A box is answered by queuing an
 * answer on the message port before the run that shows it.
 */
#include "core/dialogs/ChildForm.h"
#include "shell/Menu/MenuPlaceholder.h"
#include "shell/Menu/MenuTable.h"
#include "shell/menu/MenuFixture.h"

#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QPrinterInfo>
#include <QScreen>

namespace {

// Collects each Qt log line while recordMenuLog is installed as the message handler; the test
// clears it before use.
QStringList menuLogLines;

void recordMenuLog(QtMsgType, const QMessageLogContext&, const QString& text) {
    menuLogLines << text;
}

// Child forms sit inside an MDI frame; the cast gives null when the parent is not a QMdiSubWindow.
QMdiSubWindow* frameOf(QWidget* form) {
    return qobject_cast<QMdiSubWindow*>(form->parentWidget());
}

} // namespace

TEST_F(MenuFixture, RefusalsStopTheCommandAndTheUnitItemsOpenWithoutAUnit) {
    // One row per case; an empty box or opened string means no box is shown or no window opens.
    struct Case {
        const char* name;
        const char* item;
        bool refuseRight;
        const char* unit;
        const char* box;    // empty: none
        const char* opened; // empty: nothing
    };
    const Case cases[] = {
        {"refused right, asked before the unit", "NBC", true, "", "", ""},
        {"no current unit", "NBC", false, "", "请先选择单位信息！", ""},
        {"unit information", "NAA", false, "", "", "cComUnitInB_F"},
        {"own unit", "NA1", false, "", "", "cComUnitInB_F"},
        {"subordinate units need a unit", "NA2", false, "", "请先选择单位信息！", ""},
        {"code maintenance has no unit check", "NAC", false, "", "", "CodeParent_F"},
        {"with a unit", "NBC", false, "01", "", "InMemoNew_F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no open window, no shown box and no right asked, so the checks
        // refer to this run alone.
        closeAll();
        messages.port.shown.clear();
        rightsAsked.clear();
        refusedRights = c.refuseRight ? QStringList{"BC"} : QStringList{};
        TDBVar::state().CurComUnit_ID = c.unit;
        if (*c.box)
            messages.port.answer(ui::AnswerOk);
        const qsizetype before = created.size();

        EXPECT_EQ(runMenuItem(c.item), *c.opened != 0);

        // Exactly one right is asked per run. In the first case the unit is also empty yet no box
        // shows, so the right is checked before the unit.
        EXPECT_EQ(rightsAsked, QStringList{QString::fromUtf8(findMenuCommand(c.item)->right)});
        ASSERT_EQ(messages.port.shown.size(), *c.box ? 1 : 0);
        if (*c.box) {
            EXPECT_EQ(messages.port.shown[0].text, c.box);
        }
        const QList<TMVars::OpenForm>& open = TMVars::state().OpenForms;
        ASSERT_EQ(open.size(), *c.opened ? 1 : 0);
        if (*c.opened) {
            EXPECT_EQ(open[0].name, c.opened);
        } else {
            EXPECT_EQ(created.size(), before);
        }
    }
}

TEST_F(MenuFixture, ARepeatedCommandBringsBackTheSameWindowMaximised) {
    ASSERT_TRUE(runMenuItem("NBC"));
    ASSERT_EQ(created.size(), 1);
    FakeBillForm* form = created[0];
    // Put back to normal size, so the second run has to maximise it again.
    frameOf(form)->showNormal();

    ASSERT_TRUE(runMenuItem("NBC"));

    EXPECT_EQ(created.size(), 1);
    EXPECT_TRUE(frameOf(form)->isMaximized());
    EXPECT_EQ(form->calls, QStringList{"btnAdd"}) << "no second new record";
    EXPECT_EQ(form->windowTitle(), "入库");
    EXPECT_EQ(form->kindsAtCreation.InKind, QChar('N'));
    EXPECT_EQ(form->BillType, "1");
    EXPECT_TRUE(form->findChild<QLabel*>("lRetireHint")->isHidden());
    EXPECT_FALSE(main.redrawLocked);

    frameOf(form)->close();
    // close only schedules the deletion; flushing DeferredDelete deletes the form, so its pointer
    // in created goes null and its registration is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(created[0].isNull());
    EXPECT_EQ(TMVars::FindChildForm("InMemoNew_F"), nullptr);
    ASSERT_TRUE(runMenuItem("NBC"));
    EXPECT_EQ(created.size(), 2);
}

TEST_F(MenuFixture, TheOutboundKindIsSetBeforeTheFormIsBuilt) {
    // NBL builds with outbound kind K and also gets the transfer face, while NBD builds with N;
    // each kind is seen at construction and again in SetOutGrid.
    ASSERT_TRUE(runMenuItem("NBL"));
    ASSERT_TRUE(runMenuItem("NBD"));

    ASSERT_EQ(created.size(), 2);
    EXPECT_EQ(created[0]->kindsAtCreation.OutKind, QChar('K'));
    EXPECT_EQ(created[0]->calls, (QStringList{"SetOutGrid:K", "SetTransferFace", "btnAdd"}));
    EXPECT_EQ(created[1]->kindsAtCreation.OutKind, QChar('N'));
    EXPECT_EQ(created[1]->calls, (QStringList{"SetOutGrid:N", "btnAdd"}));
    EXPECT_EQ(created[1]->windowTitle(), "销售出库");
}

TEST_F(MenuFixture, EveryPresetOfTheBillRowsResolvesAndAMisspeltOneIsLogged) {
    // Set before the presets run, so the NED tooltip built with it can be checked.
    TSysPara.GoodsWord = "药品";
    int rows = 0;
    for (const MenuCommand& row : mainMenuCommands()) {
        const QString formClass = row.formClass;
        if (row.action != MenuAction::Open || (formClass != "TInMemo_F" && formClass != "TOutMemo_F"))
            continue;
        SCOPED_TRACE(row.item);
        ++rows;
        FakeBillForm form(row.instance);
        // An empty result means every object name that the row's presets refer to was found.
        EXPECT_EQ(applyMenuPresets(&form, row.presets), QStringList());
        if (QString(row.item) == "NED") {
            EXPECT_EQ(form.findChild<QPushButton*>("btnAllIni")->toolTip(), "录入全部药品的期初库存");
        }
        if (QString(row.item) == "NBI") {
            EXPECT_EQ(form.DefaultQty, "-1");
        }
    }
    EXPECT_EQ(rows, 8);

    FakeBillForm form("InMemoNew_F");
    menuLogLines.clear();
    // Installed only around this call and restored right after, so menuLogLines holds only the
    // lines this call logged.
    const QtMessageHandler previous = qInstallMessageHandler(recordMenuLog);
    const QStringList unresolved =
        applyMenuPresets(&form, {{MenuPreset::Hide, "lRetireHnt"}, {MenuPreset::Property, "BillType", "2"}});
    qInstallMessageHandler(previous);
    // The misspelt name is returned and logged once, while the valid property preset in the same
    // list still applies.
    EXPECT_EQ(unresolved, QStringList{"lRetireHnt"});
    EXPECT_EQ(form.BillType, "2");
    ASSERT_EQ(menuLogLines.size(), 1);
    EXPECT_TRUE(menuLogLines[0].contains("lRetireHnt"));
}

TEST_F(MenuFixture, EveryOpeningRowOpensItsWindowOrAPlaceholderUnderItsInstanceName) {
    for (const MenuCommand& row : mainMenuCommands()) {
        if (row.action != MenuAction::Open)
            continue;
        SCOPED_TRACE(row.item);
        closeAll();
        if (QString(row.item) == "NIA")
            messages.port.answer(ui::AnswerOk);
        ASSERT_TRUE(runMenuItem(row.item));
        ChildForm* form = TMVars::FindChildForm(row.instance);
        ASSERT_NE(form, nullptr);
        // The unit items open under the caption of the unit submenu.
        const QString unit = row.unit;
        // An empty unit uses the row's pendingCaption, "self" uses its own caption, and any other
        // value uses the caption of the row that it names.
        const char* caption = unit.isEmpty()   ? row.pendingCaption
                              : unit == "self" ? row.caption
                                               : findMenuCommand(unit)->caption;
        EXPECT_EQ(form->windowTitle(), caption);
        EXPECT_TRUE(frameOf(form)->isMaximized());
    }
}

TEST_F(MenuFixture, APlaceholderKeepsTheDutiesOfAChildWindow) {
    ASSERT_TRUE(runMenuItem("NDA"));

    QPointer<ChildForm> form = TMVars::FindChildForm("Chart1_F");
    ASSERT_TRUE(qobject_cast<MenuPlaceholder_F*>(form));
    EXPECT_EQ(form->windowTitle(), "分析图表");
    EXPECT_EQ(form->findChild<QLabel*>("lNotYet")->text(), "此功能尚未提供");
    messages.port.answer(ui::AnswerOk);
    // The placeholder counts as an open child window, so the check returns true once its box is
    // answered.
    EXPECT_TRUE(TDBVar::WarnOtherChildFormsOpen());

    frameOf(form)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(TMVars::state().OpenForms.isEmpty());
}

TEST_F(MenuFixture, AModalFormOfAnUnbuiltSubsystemShowsOneBoxAndNothingElse) {
    messages.port.answer(ui::AnswerOk);

    EXPECT_FALSE(runMenuItem("NGA"));

    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind, "Info");
    EXPECT_EQ(rightsAsked, QStringList{"V9"});
    EXPECT_TRUE(TMVars::state().OpenForms.isEmpty());
}

TEST_F(MenuFixture, TheMedicalRecordTemplatesRunTheirHook) {
    int runs = 0;
    bindings().medicalRecordTemplates = [&runs] { ++runs; };
    EXPECT_TRUE(runMenuItem("NRecModal"));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

TEST_F(MenuFixture, EveryItemIsAnActionNamedAfterItThatRunsIt) {
    for (const MenuCommand& row : mainMenuCommands()) {
        if (row.action == MenuAction::Separator)
            continue;
        SCOPED_TRACE(row.item);
        QAction* action = bar.findChild<QAction*>(row.item);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), row.caption);
    }
    for (const char* hidden : {"NAA0", "NQryAnalyZer", "N32"})
        EXPECT_FALSE(bar.findChild<QAction*>(hidden)->isVisible()) << hidden;

    // Triggering the action takes the same path as runMenuItem: right BD is asked and OutMemoNew_F
    // opens.
    bar.findChild<QAction*>("NBD")->trigger();
    EXPECT_EQ(rightsAsked, QStringList{"BD"});
    EXPECT_NE(TMVars::FindChildForm("OutMemoNew_F"), nullptr);
}

TEST_F(MenuFixture, AQueryWindowWithoutTheOpeningStepsIsLeftAsItIsWhenOpenedAgain) {
    ASSERT_TRUE(runMenuItem("NVQ"));
    ChildForm* form = TMVars::FindChildForm("sLogQry_F");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "日志查询");
    QMdiSubWindow* frame = frameOf(form);
    // On an 800-wide screen the log query opens maximised; otherwise it opens at normal size, two
    // pixels narrower than the MDI area. Either way it is at normal size before the second run.
    if (QGuiApplication::primaryScreen()->size().width() == 800) {
        EXPECT_TRUE(frame->isMaximized());
        frame->showNormal();
    } else {
        EXPECT_FALSE(frame->isMaximized());
        EXPECT_EQ(frame->width(), frame->parentWidget()->width() - 2);
    }
    const QRect placed = frame->geometry();

    ASSERT_TRUE(runMenuItem("NVQ"));

    EXPECT_EQ(rightsAsked, (QStringList{"VQ", "VQ"}));
    EXPECT_FALSE(frame->isMaximized());
    EXPECT_EQ(frame->geometry(), placed);
    EXPECT_EQ(TMVars::state().OpenForms.size(), 1);
}

TEST_F(MenuFixture, AccountSetsWaitUntilEveryOtherChildWindowIsClosed) {
    ASSERT_TRUE(runMenuItem("NBC"));
    messages.port.answer(ui::AnswerOk);

    EXPECT_FALSE(runMenuItem("NZTao"));

    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "请先关闭其它所有子窗体，然后再执行此功能！");
    // NZTao's right VX is asked before it refuses, after BC from the bill window that is still
    // open.
    EXPECT_EQ(rightsAsked, (QStringList{"BC", "VX"}));
}

TEST_F(MenuFixture, PrinterSetUpWithoutAPrinterAsksForTheDriver) {
    // The driver box can only come up when no printer is installed, so the test is skipped
    // otherwise.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    messages.port.answer(ui::AnswerOk);

    EXPECT_FALSE(runMenuItem("NPrinterSetup"));

    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "请先安装好打印机的驱动程序");
}
