// The child windows in the real main window, with the navigation page open
// as after the first login: where they open, how they close, which one the
// caption names, and the main window's own place on the screen.

#include "shell/Main/Main.h"

#include "core/dialogs/ChildForm.h"
#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "shell/Menu/MainMenu.h"
#include "shell/Navi/Navi.h"
#include "shell/login/LoginSteps.h"
#include "support/ScriptedMessages.h"
#include "support/TempWorkstation.h"
#include "support/Waits.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// An entry window as the menu sees it: a first field at the top and 返回
// (also Escape) at the bottom, at its designed size.
class Sheet final : public ChildForm {
  public:
    // Builds a window at its designed size. eName sits at the top-left, where focus is expected
    // first. The exit button is placed 10 px from the right edge and 5 px from the bottom, and is
    // set as the cancel button, which the Escape test relies on.
    Sheet(const QString& name, QSize designed) : ChildForm(name) {
        resize(designed);
        eName = new QLineEdit(this);
        eName->setGeometry(10, 10, 120, 22);
        (new QPushButton("增加&A", this))->setObjectName("btnAdd");
        btnExit = new QPushButton("返回&X", this);
        btnExit->setGeometry(designed.width() - 90, designed.height() - 32, 80, 27);
        connect(btnExit, &QPushButton::clicked, this, [this] { close(); });
        setCancelButton(btnExit);
    }
    QLineEdit* eName;
    QPushButton* btnExit;
};

// Formats a rectangle as "(x,y wxh)" for failure messages.
std::string text(const QRect& r) {
    return QString("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// Null when the form is not hosted in an MDI frame.
QMdiSubWindow* frameOf(const QWidget* form) {
    return qobject_cast<QMdiSubWindow*>(form->parentWidget());
}

struct Opened {
    const char* item;
    const char* instance;
    QSize designed;
};

// Menu items of each way a window opens: the menu's maximised entry
// windows, the member query as wide as the area (and taller than it), an
// opener's query.
const Opened opened[] = {
    {"NAC", "CodeParent_F", {700, 420}},
    {"NBB", "SupplierComIn_F", {640, 400}},
    {"NInsiderQry", "InsiderQry_F", {760, 900}},
    {"NCC", "QryClientQry_F", {900, 460}},
};

class ChildWindowsTest : public testing::Test {
  protected:
    // The caption feeds the title test, and granting every right lets each menu item open. Each
    // listed instance name is bound to a factory that makes a Sheet of its designed size. The main
    // window must be active before the navigation page opens, as after a first login.
    ChildWindowsTest() {
        ws.write("APara.ini", "[Hold]\n");
        TrSetup.MainCaption = "进销存";
        TsOperator.Operator_ID = "ADMIN";
        TDBVar::state().CurComUnit_ID = "01";
        registerMenu();
        bindings().rightCheck = [](const QString&) { return true; };
        bindings().companyNumberFormats = [] {};
        for (const Opened& o : opened) {
            const QString name = o.instance;
            const QSize size = o.designed;
            bindings().forms.add({name}, [name, size] { return std::make_unique<Sheet>(name, size); });
        }
        main = std::make_unique<TMain_F>();
        main->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(main.get(), patientWaitMs));
        shell::OpenNavigationPage();
    }
    // The main window goes first and deferred deletes are flushed before the shared records are
    // reset. Otherwise closed forms could outlive the state they read, and the next test would
    // inherit it.
    ~ChildWindowsTest() override {
        main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TMVars::resetState();
        TDBVar::resetState();
        TSysPara = TSysParaRecord{};
        TsOperator = TsOperatorRecord{};
    }

    // The viewport rect and the frame geometries share the viewport's coordinates, so contains()
    // compares like with like.
    QRect area() const { return main->childArea()->viewport()->rect(); }
    QMdiSubWindow* naviFrame() const { return frameOf(shell::navigationPage()); }
    // Lets the openers finish and the window fit.
    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Null if the item opened nothing under that name or opened something that is not a Sheet.
    Sheet* open(const Opened& o) {
        EXPECT_TRUE(runMenuItem(o.item)) << o.item;
        settle();
        return dynamic_cast<Sheet*>(TMVars::FindChildForm(o.instance));
    }
    // raise() moves a widget to the end of its parent's children list, so a later index means
    // stacked higher. A missing widget has index -1.
    bool above(const QWidget* upper, const QWidget* lower) const {
        const QObjectList order = main->childArea()->viewport()->children();
        return order.indexOf(upper) > order.indexOf(lower);
    }

    TempWorkstation ws;
    ScriptedMessagesScope messages;
    std::unique_ptr<TMain_F> main;
};

TEST_F(ChildWindowsTest, WindowsOpenInFrontInsideTheAreaWithTheirFirstFieldFocused) {
    for (const Opened& o : opened) {
        SCOPED_TRACE(o.item);
        Sheet* form = open(o);
        ASSERT_NE(form, nullptr);
        QMdiSubWindow* frame = frameOf(form);
        EXPECT_EQ(main->childArea()->activeSubWindow(), frame);
        EXPECT_FALSE(frame->isMinimized());
        EXPECT_TRUE(area().contains(frame->geometry())) << text(frame->geometry()) << " in " << text(area());
        if (!frame->isMaximized()) {
            // The member query (900 tall) does not fit, so it must reach at least the area height
            // minus 40 instead of collapsing to a title bar.
            EXPECT_GE(form->height(), qMin(o.designed.height(), area().height() - 40))
                << "no bar of a title only";
        }
        EXPECT_TRUE(above(frame, naviFrame()));
        EXPECT_EQ(QApplication::focusWidget(), form->eName);
        // Each window is closed and settled before the next item, so only one sheet is open at a
        // time.
        form->close();
        settle();
    }

    // The set-up guide opens from the page at its own size, not as a bar.
    shell::navigationPage()->lSysIniClick();
    settle();
    ChildForm* guide = TMVars::FindChildForm("SysIni_F");
    ASSERT_NE(guide, nullptr);
    EXPECT_FALSE(frameOf(guide)->isMaximized());
    EXPECT_GT(guide->height(), 300);
    EXPECT_TRUE(area().contains(frameOf(guide)->geometry()));
    EXPECT_EQ(main->childArea()->activeSubWindow(), frameOf(guide));
}

TEST_F(ChildWindowsTest, ReturnAndEscapeCloseTheFrameWithItsForm) {
    // Both ways of closing are tried on every item, and after each close only the navigation frame
    // may remain.
    for (const bool escape : {false, true}) {
        for (const Opened& o : opened) {
            SCOPED_TRACE(std::string(o.item) + (escape ? " Esc" : " 返回"));
            Sheet* form = open(o);
            ASSERT_NE(form, nullptr);
            if (escape)
                QTest::keyClick(form->eName, Qt::Key_Escape);
            else
                form->btnExit->click();
            settle();
            EXPECT_EQ(main->childArea()->subWindowList(), QList<QMdiSubWindow*>{naviFrame()});
            EXPECT_FALSE(naviFrame()->isMaximized()) << "the page comes forward at its size";
            EXPECT_EQ(TMVars::FindChildForm(o.instance), nullptr);
        }
    }
    int logins = 0;
    // RunLogin always succeeds and counts calls. One call shows that re-login was not refused
    // because of the page or the closed windows.
    main->RunLogin = [&](shell::LoginUse, QWidget*) { return ++logins > 0; };
    main->NReLogClick();
    EXPECT_EQ(logins, 1) << "the page and the closed windows block nothing";
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

TEST_F(ChildWindowsTest, TheNavigationPageLiesInsideTheAreaAndBehindEveryWindow) {
    QMdiSubWindow* page = naviFrame();
    ASSERT_NE(page, nullptr);
    // First at the current width, then 60 px narrower; the page must stay inside the area and
    // centred within 1 px.
    for (const int narrower : {0, 60}) {
        main->resize(main->width() - narrower, main->height());
        settle();
        EXPECT_TRUE(area().contains(page->geometry())) << text(page->geometry()) << " in " << text(area());
        EXPECT_LE(qAbs(page->geometry().center().x() - area().center().x()), 1) << "centred across the area";
    }

    Sheet* form = open(opened[3]);
    // Shown normal so that its stacking, not maximisation, decides what covers the page.
    frameOf(form)->showNormal();
    main->childArea()->setActiveSubWindow(page);
    settle();
    EXPECT_TRUE(above(frameOf(form), page)) << "activating the page keeps it behind";
    // Clicking on the page must not raise it above the form either.
    QTest::mouseClick(shell::navigationPage()->lComName, Qt::LeftButton);
    settle();
    EXPECT_TRUE(above(frameOf(form), page));
}

TEST_F(ChildWindowsTest, TheCaptionAndTheTitleFollowTheActiveWindow) {
    Sheet* first = open(opened[0]);
    Sheet* second = open(opened[1]);
    EXPECT_EQ(main->functionText(), "供应商档案");
    main->childArea()->setActiveSubWindow(frameOf(first));
    EXPECT_EQ(main->functionText(), "代码维护");
    EXPECT_EQ(main->windowTitle(), "进销存 - [代码维护]");
    main->childArea()->setActiveSubWindow(frameOf(second));
    EXPECT_EQ(main->functionText(), "供应商档案");
    EXPECT_EQ(main->windowTitle(), "进销存 - [供应商档案]");
    // Once no frame is maximised, the title is the caption alone, with no bracketed function name.
    frameOf(second)->showNormal();
    frameOf(first)->showNormal();
    main->childArea()->setActiveSubWindow(frameOf(second));
    EXPECT_EQ(main->windowTitle(), "进销存");
}

TEST_F(ChildWindowsTest, F4LocksTheScreenWhereverTheFocusIs) {
    QList<shell::LoginUse> uses;
    main->RunLogin = [&](shell::LoginUse use, QWidget*) {
        uses << use;
        return true;
    };
    // F4 is sent once to the main window and once to a field inside a child, and both must request
    // a Lock login.
    QTest::keyClick(main.get(), Qt::Key_F4);
    Sheet* form = open(opened[0]);
    QTest::keyClick(form->eName, Qt::Key_F4);
    EXPECT_EQ(uses, QList<shell::LoginUse>({shell::LoginUse::Lock, shell::LoginUse::Lock}));
}

TEST_F(ChildWindowsTest, DialogsOpenCentredOnTheMainWindowAndInsideItsScreen) {
    const QRect free = main->screen()->availableGeometry();
    const int menuBottom = main->menuBar()->mapToGlobal(QPoint(0, main->menuBar()->height())).y();
    struct Case {
        const char* name;
        QSize size;
    };
    // The 3000-tall editor cannot fit below the menu, so for it only the check that it stays on
    // the screen applies.
    const Case cases[] = {{"the password dialog", {300, 180}}, {"a long editor", {600, 3000}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::Form dialog;
        dialog.resize(c.size);
        dialog.show();
        EXPECT_TRUE(free.contains(dialog.frameGeometry())) << text(dialog.frameGeometry());
        // Centring and the menu limit are checked only when the dialog fits between the menu bar
        // and the bottom of the free screen area.
        if (dialog.height() < free.bottom() - menuBottom) {
            const QPoint offCentre = dialog.frameGeometry().center() - main->frameGeometry().center();
            EXPECT_LE(offCentre.manhattanLength(), 2) << text(dialog.frameGeometry());
            EXPECT_GE(dialog.y(), menuBottom) << "never above the menu";
        }
    }
}

TEST(MainWindowPlace, TheMainWindowKeepsItsPlaceAndStateInsideTheScreen) {
    TempWorkstation ws;
    ScriptedMessagesScope messages;
    ws.write("APara.ini", "[Hold]\n");
    TSysPara.NotHintBakDB = "Y";
    TrSetup.DBKind = "FB";
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    {
        TMain_F main;
        // At its design size the tallest entry window, maximised, keeps its
        // bottom row above the status bar.
        main.show();
        // Uses the tallest entry window at 780x580 to check that, maximised at the main window's
        // design size, its exit button ends above the status bar.
        auto* child = new Sheet("cComUnitInB_F", {780, 580});
        main.showChild(child);
        frameOf(child)->showMaximized();
        EXPECT_LE(child->btnExit->mapTo(&main, QPoint(0, child->btnExit->height())).y(),
                  main.statusBar()->y());
        // The normal geometry is set before maximising, so closing must keep both that place and
        // the maximised state.
        main.setGeometry(free.left() + 20, free.top() + 30, 700, 450);
        main.showMaximized();
        EXPECT_TRUE(main.close());
    }
    {
        // A new main window must reopen maximised, and showNormal must return exactly to the
        // geometry set before.
        TMain_F main;
        EXPECT_TRUE(main.isMaximized() || main.windowState() & Qt::WindowMaximized);
        main.showNormal();
        EXPECT_EQ(main.geometry(), QRect(free.left() + 20, free.top() + 30, 700, 450));
    }
    // Place values far outside the screen must be brought back so the whole frame lies within the
    // free area.
    ws.write("APara.ini", "[MainWindow]\nLeft=-500\nTop=-900\nWidth=9000\nHeight=7000\n");
    TMain_F huge;
    EXPECT_TRUE(free.contains(huge.frameGeometry())) << text(huge.frameGeometry());
    TSysPara = TSysParaRecord{};
}

} // namespace
