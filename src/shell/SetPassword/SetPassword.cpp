/*
 * Changes the logged-in operator's password through the old, new and confirmation boxes, with
 * Enter moving to the next step. The old password is checked when Enter leaves its box and again
 * on OK. Three wrong tries close the window, except in the forced mode that follows a login with
 * no password. In that mode closing is refused until a password is stored, or until another
 * workstation is found to have set one. ChangedElsewhere tells the caller that this happened.
 */
#include "shell/SetPassword/SetPassword.h"

#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Messages.h"
#include "core/records/Operator.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "shell/rights/Passwords.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

// As many bytes as the operator window and the login take.
constexpr int setPasswordBytes = 12;

} // namespace

TSetPassword_F::TSetPassword_F(QWidget* parent) : ui::Form(parent) {
    setObjectName("SetPassword_F");
    setWindowTitle(QStringLiteral("设置密码"));
    resize(300, 190);
    ui::place(this,
              {
                  {"lPassword_Old", ui::make<QLabel>(lPassword_Old), "原密码", {24, 20, 70, 18}},
                  {"ePassword_Old", ui::make<TSMEdit>(ePassword_Old), {}, {100, 17, 170, 23}},
                  {"lPassword_New", ui::make<QLabel>(lPassword_New), "新密码", {24, 52, 70, 18}},
                  {"ePassword_New", ui::make<TSMEdit>(ePassword_New), {}, {100, 49, 170, 23}},
                  {"lPassword_Confirm", ui::make<QLabel>(lPassword_Confirm), "确认新密码", {24, 84, 70, 18}},
                  {"ePassword_Confirm", ui::make<TSMEdit>(ePassword_Confirm), {}, {100, 81, 170, 23}},
                  {"lHint", ui::make<QLabel>(lHint), "输入密码后请回车确认!", {24, 114, 240, 18}},
                  {"btnOK", ui::make<TSMBitBtn>(btnOK), "确定&O", {60, 144, 80, 27}},
                  {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "取消&C", {160, 144, 80, 27}},
              });
    for (TSMEdit* edit : {ePassword_Old, ePassword_New, ePassword_Confirm}) {
        // Each box hides its text and is capped at the same length.
        edit->MaxLength = setPasswordBytes;
        edit->setEchoMode(QLineEdit::Password);
    }
    setCancelButton(btnCancel);
    connect(btnOK, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnOKClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnCancelClick(); }); });
    // Enter is swallowed in each box and moves on one step; in the last box it presses OK, which
    // checks everything again.
    const auto onEnter = [](TSMEdit* edit, std::function<void()> step) {
        edit->OnKeyPress = [step](QChar& key) {
            if (key != QChar(13))
                return;
            key = QChar();
            step();
        };
    };
    onEnter(ePassword_Old, [this] { ePassword_OldKeyPress(); });
    onEnter(ePassword_New, [this] { TMVars::FocusVisibleControl(ePassword_Confirm, true); });
    onEnter(ePassword_Confirm, [this] { btnOK->click(); });
}

void TSetPassword_F::ePassword_OldKeyPress() {
    if (oldPasswordAccepted())
        TMVars::FocusVisibleControl(ePassword_New, true);
}

// False once the refusal is told; the third wrong old password closes the
// normal mode.
bool TSetPassword_F::oldPasswordAccepted() {
    if (shell::CheckOperatorPassword(TsOperator.Operator_ID, ePassword_Old->text()))
        return true;
    // The forced mode follows a login with the empty password: when that no
    // longer opens the operator, another workstation has set one meanwhile.
    if (Forced && !shell::CheckOperatorPassword(TsOperator.Operator_ID, QString())) {
        passwordChangedElsewhere();
        return false;
    }
    // close() returns false while Forced is set, so in the forced mode a third wrong try shows the
    // error like the others instead of closing.
    if (++WrongCount >= 3 && close())
        return false;
    TMVars::ShowError(QStringLiteral("原密码错误"));
    TMVars::FocusVisibleControl(ePassword_Old, true);
    return false;
}

// The operator who was forced here must log in again with the password
// the other workstation set; in the normal mode the session goes on.
void TSetPassword_F::passwordChangedElsewhere() {
    TMVars::ShowInfo(Forced ? QStringLiteral("该操作员的密码已在其他工作站修改，请用新密码重新登录！")
                            : QStringLiteral("该操作员的密码已在其他工作站修改，新密码未保存！"));
    ChangedElsewhere = true;
    // Forced is cleared before closing because closeQuery refuses to close while it is set.
    Forced = false;
    close();
}

void TSetPassword_F::btnOKClick() {
    // The old password is checked again here, since OK can be pressed without pressing Enter in
    // the old box.
    if (!oldPasswordAccepted())
        return;
    if (ePassword_New->text().isEmpty()) {
        TMVars::ShowInfo(QStringLiteral("不能设置空密码！"));
        TMVars::FocusVisibleControl(ePassword_New, true);
        return;
    }
    if (ePassword_Confirm->text() != ePassword_New->text()) {
        TMVars::ShowInfo(QStringLiteral("两次输入的密码不一致！"));
        TMVars::FocusVisibleControl(ePassword_Confirm, true);
        return;
    }
    // On Stored, Forced is cleared so the close is allowed. On Failed the window stays open as it
    // is.
    switch (
        shell::ChangeOperatorPassword(TsOperator.Operator_ID, ePassword_Old->text(), ePassword_New->text())) {
    case shell::PasswordChange::Stored:
        TMVars::ShowInfo(QStringLiteral("密码修改成功"));
        Forced = false;
        close();
        return;
    case shell::PasswordChange::ChangedElsewhere:
        passwordChangedElsewhere();
        return;
    case shell::PasswordChange::Failed:
        return;
    }
}

void TSetPassword_F::btnCancelClick() {
    close();
}

bool TSetPassword_F::closeQuery() {
    // In the forced mode every close is refused, cancel included.
    return !Forced;
}

void TSetPassword_F::keyPressEvent(QKeyEvent* event) {
    // When PressSaveOnF5 takes the key it does not reach the base form; other keys go on as usual.
    if (TMVars::PressSaveOnF5(event, btnOK))
        return;
    ui::Form::keyPressEvent(event);
}
