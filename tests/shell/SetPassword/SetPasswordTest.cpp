// The password window: its refusals, the count of wrong old passwords, and
// the forced mode the login opens, which only a successful change closes.

#include "shell/SetPassword/SetPassword.h"

#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "shell/Register.h"
#include "shell/login/LoginSteps.h"
#include "shell/rights/Passwords.h"

#include "support/QtPrinters.h"
#include "support/ServicesFixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Operator 001 is current and its stored password is the hash of "old". stored() reads Pwd back
// from committed data, and texts() lists every box shown so far, in order.
class SetPasswordTest : public ServicesFixture {
  protected:
    SetPasswordTest() {
        TsOperator.Operator_ID = "001";
        // The column gets HashPassword's output, so later checks go through CheckOperatorPassword
        // instead of comparing raw text.
        database.exec("insert into sOperator (Operator_ID, Operator_Name, Pwd) values ('001', '张三', '" +
                      shell::HashPassword("old") + "')");
    }
    QString stored() { return committedText("select Pwd from sOperator where Operator_ID='001'"); }
    // Sets all three fields at once; each test then triggers OK by a click or by Enter.
    static void fill(TSetPassword_F& form, const QString& old, const QString& next,
                     const QString& confirmation) {
        form.ePassword_Old->setText(old);
        form.ePassword_New->setText(next);
        form.ePassword_Confirm->setText(confirmation);
    }
    QStringList texts() const {
        QStringList all;
        for (const auto& box : messages.port.shown)
            all << box.text;
        return all;
    }
};

} // namespace

TEST_F(SetPasswordTest, EmptyAndMismatchedNewPasswordsAreRefused) {
    const QString before = stored();
    TSetPassword_F form;
    form.show();
    // One answer is queued for each of the two refusal boxes.
    messages.port.answer(ui::AnswerOk).answer(ui::AnswerOk);
    fill(form, "old", "", "");
    form.btnOKClick();
    fill(form, "old", "n1", "n2");
    form.btnOKClick();
    EXPECT_EQ(texts(), QStringList({"不能设置空密码！", "两次输入的密码不一致！"}));
    // Both refusals leave the window open and the stored hash as it was.
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(stored(), before);
}

TEST_F(SetPasswordTest, TheThirdWrongOldPasswordClosesTheNormalMode) {
    TSetPassword_F form;
    form.show();
    messages.port.answer(ui::AnswerOk).answer(ui::AnswerOk);
    // The three wrong texts are a quoted SQL condition, a case change and a trailing space; each
    // one must fail the comparison.
    for (const char* wrong : {"' or '1'='1", "OLD", "old "}) {
        form.ePassword_Old->setText(wrong);
        form.ePassword_Old->setFocus();
        // Enter in the old-password field checks it straight away.
        QTest::keyClick(form.ePassword_Old, Qt::Key_Return);
    }
    // Only two boxes appear: the third wrong attempt closes the window without one.
    EXPECT_EQ(texts(), QStringList({"原密码错误", "原密码错误"}));
    EXPECT_FALSE(form.isVisible());

    // A new window starts its count afresh; the right old password on Enter moves focus to the new
    // field.
    TSetPassword_F again;
    again.show();
    again.ePassword_Old->setText("old");
    again.ePassword_Old->setFocus();
    QTest::keyClick(again.ePassword_Old, Qt::Key_Return);
    EXPECT_EQ(again.focusWidget(), again.ePassword_New);
    messages.port.answer(ui::AnswerOk);
    // The new password holds a quote and a semicolon.
    fill(again, "old", "n'1;", "n'1;");
    QTest::keyClick(again.ePassword_Confirm, Qt::Key_Return);
    EXPECT_EQ(texts().last(), "密码修改成功");
    EXPECT_FALSE(again.isVisible());
    // The column does not hold the plain text, yet the password check accepts it.
    EXPECT_NE(stored(), "n'1;");
    EXPECT_TRUE(shell::CheckOperatorPassword("001", "n'1;"));
}

TEST_F(SetPasswordTest, TheForcedModeClosesOnlyAfterASuccessfulChange) {
    // An empty stored password is what makes the login ask for the forced change.
    database.exec("update sOperator set Pwd='' where Operator_ID='001'");
    registerShell();
    bool driven = false;
    // A zero-time single shot runs once ForcePasswordChange's modal loop is going, so the form can
    // be found as the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TSetPassword_F*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        driven = true;
        // Both the close box and Cancel are tried first; the forced window must ignore them.
        form->close();
        form->btnCancel->click();
        messages.port.answer(ui::AnswerOk).answer(ui::AnswerOk).answer(ui::AnswerOk);
        for (int i = 0; i < 3; ++i) {
            // "wrong" never matches the empty stored password, so each pass adds an error box.
            fill(*form, "wrong", "n", "n");
            form->btnOKClick();
        }
        EXPECT_TRUE(form->isVisible()) << "neither cancel, the close box nor wrong passwords end it";
        messages.port.answer(ui::AnswerOk);
        // An empty old password now matches, so it is the empty new password that is refused.
        fill(*form, "", "", "");
        form->btnOKClick();
        EXPECT_TRUE(form->isVisible());
        messages.port.answer(ui::AnswerOk);
        fill(*form, "", "新的", "新的");
        form->btnOKClick();
        // If the window stays open, Forced is cleared and the window closed, so the modal call
        // returns and the test can end.
        if (form->isVisible()) {
            ADD_FAILURE() << "still open after the change";
            form->Forced = false;
            form->close();
        }
    });
    // Blocks until the timer's steps close the window.
    shell::ForcePasswordChange();
    EXPECT_TRUE(driven);
    EXPECT_EQ(texts(),
              QStringList({"原密码错误", "原密码错误", "原密码错误", "不能设置空密码！", "密码修改成功"}));
    EXPECT_TRUE(shell::CheckOperatorPassword("001", "新的"));
}

// The forced mode follows a login with the empty password; another
// workstation that sets the first password meanwhile ends it without a
// store, and the login has the operator log in again.
TEST_F(SetPasswordTest, AFirstPasswordSetElsewhereEndsTheForcedModeWithoutAStore) {
    database.exec("update sOperator set Pwd='' where Operator_ID='001'");
    registerShell();
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TSetPassword_F*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        // The other workstation's store happens while the window is open, before this one's OK.
        database.exec("update sOperator set Pwd='" + shell::HashPassword("elsewhere") +
                      "' where Operator_ID='001'");
        messages.port.answer(ui::AnswerOk);
        fill(*form, "", "mine", "mine");
        form->btnOKClick();
        if (form->isVisible()) {
            ADD_FAILURE() << "still open";
            form->Forced = false;
            form->close();
        }
    });
    // The change reports failure, the only box is the "changed on another workstation" message,
    // and the password set elsewhere survives.
    EXPECT_FALSE(shell::ForcePasswordChange());
    EXPECT_EQ(texts(), QStringList({"该操作员的密码已在其他工作站修改，请用新密码重新登录！"}));
    EXPECT_TRUE(shell::CheckOperatorPassword("001", "elsewhere"));
}
