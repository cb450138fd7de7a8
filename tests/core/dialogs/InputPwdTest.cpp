/*
 * Tests the password prompt in its cash drawer mode 'C' and its administrator mode 'S'. Each modal
 * run is driven from a zero-delay timer that fires after the modal loop has started. DrawerPrompt
 * puts the drawer password in the global TSysPara and resets it in its destructor. In drawer mode
 * ResultFlag starts true and only the right password turns it false; in mode S the right password
 * sets it true, is stored in TrSetup.DBPassword and creates a file in the workstation.
 */
#include "core/dialogs/InputPwd.h"
#include "core/controls/SMEdit.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "platform/ui/Application.h"
#include "support/ScriptedMessages.h"
#include "support/TempWorkstation.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Runs `act` on the prompt once its modal run has started.
void whenOpen(std::function<void(TInputPwd_F*)> act) {
    // A zero-delay timer fires inside the event loop that showModal starts, so at that moment the
    // prompt is the active modal widget.
    QTimer::singleShot(0, [act] {
        auto* prompt = qobject_cast<TInputPwd_F*>(QApplication::activeModalWidget());
        ASSERT_NE(prompt, nullptr);
        act(prompt);
    });
}

struct DrawerPrompt {
    TInputPwd_F form;
    DrawerPrompt() {
        TSysPara.PosB_DWP = "8888";
        form.Mode = 'C';
        form.ResultFlag = true;
        form.setWindowTitle(QStringLiteral("钱箱密码"));
    }
    ~DrawerPrompt() { TSysPara = {}; }
};

} // namespace

TEST(InputPwd, CashDrawerCancelLeavesTheDrawerShut) {
    DrawerPrompt p;
    whenOpen([](TInputPwd_F* prompt) { QTest::keyClick(prompt->EInPwd, Qt::Key_Escape); });
    p.form.showModal();
    EXPECT_TRUE(p.form.ResultFlag);
}

TEST(InputPwd, CashDrawerWrongPasswordStaysOpenAndTheRightOneCloses) {
    ScriptedMessagesScope scope;
    DrawerPrompt p;
    scope.port.answer(ui::AnswerOk);
    bool stayedOpen = false;
    whenOpen([&](TInputPwd_F* prompt) {
        QTest::keyClicks(prompt->EInPwd, "1234");
        QTest::keyClick(prompt->EInPwd, Qt::Key_Return);
        // Visibility is read while still inside the modal run, after the wrong password's error
        // box has been answered.
        stayedOpen = prompt->isVisible();
        prompt->EInPwd->clear();
        QTest::keyClicks(prompt->EInPwd, "8888");
        QTest::mouseClick(prompt->BtnInstall, Qt::LeftButton);
    });
    p.form.showModal();
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(scope.port.shown.size(), 1);
    EXPECT_EQ(scope.port.shown[0].kind, "Error");
    EXPECT_EQ(scope.port.shown[0].text, QStringLiteral("密码错误"));
    EXPECT_FALSE(p.form.ResultFlag);
    EXPECT_FALSE(p.form.isVisible());
}

TEST(InputPwd, AdministratorPasswordIsCheckedSavedAndLeavingAsksFirst) {
    TempWorkstation ws;
    ScriptedMessagesScope scope;
    TInputPwd_F form;
    form.Mode = 'S';
    // The administrator check is replaced with a fixed comparison against sa!.
    form.CheckSaPassword = [](const QString& password) { return password == "sa!"; };
    form.show();
    form.EInPwd->setText("bad");
    scope.port.answer(ui::AnswerOk);
    form.BtnInstallClick();
    EXPECT_EQ(scope.port.shown.last().text, QStringLiteral("密码不正确"));
    EXPECT_FALSE(form.ResultFlag);

    // Leaving without a password asks first; No keeps the prompt open and requests no termination.
    scope.port.answer(ui::AnswerNo);
    form.btn_ExitClick();
    EXPECT_TRUE(form.isVisible()) << "No keeps the prompt open";
    EXPECT_EQ(scope.port.shown.last().text, QStringLiteral("系统尚未登录，确实要退出吗？"));
    EXPECT_FALSE(ui::terminationRequested());

    form.EInPwd->setText("sa!");
    form.BtnInstallClick();
    EXPECT_TRUE(form.ResultFlag);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(TrSetup.DBPassword, "sa!");
    EXPECT_TRUE(QFileInfo::exists(ws.path("kes.dll")));
}

TEST(InputPwd, LeavingWithoutAPasswordEndsTheProgram) {
    ScriptedMessagesScope scope;
    TInputPwd_F form;
    form.show();
    scope.port.answer(ui::AnswerYes);
    form.btn_ExitClick();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(ui::terminationRequested());
    // The termination request is global, so it is cleared to keep later tests from inheriting it.
    ui::clearTerminationRequest();
}
