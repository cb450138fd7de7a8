/*
 * Builds and runs the password prompt. The constructor lays out a hint, a masked edit and two
 * buttons; Enter in the edit or a plain F5 on the form clicks OK. OK compares the typed text with
 * the console's fixed code in mode 2 and with the ADMIN operator's password otherwise. It sets
 * PwdOK and closes with OK only on a match. Cancel clears PwdOK and closes with Cancel.
 */
#include "maint/OnlyInputPWD/OnlyInputPWD.h"

#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Messages.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "shell/rights/Passwords.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

// The console's fixed access code.
const QString consoleAccessCode = QStringLiteral("qxj");

} // namespace

TOnlyInputPWD_F::TOnlyInputPWD_F(QWidget* parent) : ui::Form(parent) {
    setObjectName("OnlyInputPWD_F");
    setWindowFlags(Qt::Dialog);
    setWindowTitle(QStringLiteral("密码"));
    setFixedSize(300, 130);
    ui::centreOnScreen(this);
    ui::place(this, {
                        {"lHint", ui::make<QLabel>(lHint), "请输入超级管理员密码", {30, 16, 240, 20}},
                        {"ePassword", ui::make<TSMEdit>(ePassword), {}, {30, 42, 240, 23}},
                        {"btnOK", ui::make<TSMBitBtn>(btnOK), "确定&O", {50, 84, 80, 27}},
                        {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "取消&C", {170, 84, 80, 27}},
                    });
    ePassword->setEchoMode(QLineEdit::Password);
    // The buttons are not auto-default, so Enter goes to the edit's key handler rather than
    // pressing whichever button has focus.
    for (QPushButton* button : {btnOK, btnCancel})
        button->setAutoDefault(false);
    setCancelButton(btnCancel);
    ePassword->OnKeyPress = [this](QChar& key) {
        // Char 13 is Enter; the key is blanked after it is taken, so it goes no further than this
        // handler.
        if (key == QChar(13)) {
            key = QChar();
            btnOK->click();
        }
    };
    connect(btnOK, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnOKClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnCancelClick(); }); });
}

void TOnlyInputPWD_F::showEvent(QShowEvent* event) {
    ui::Form::showEvent(event);
    TMVars::InitFormControls(this);
    ePassword->setFocus();
}

void TOnlyInputPWD_F::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F5 && event->modifiers() == Qt::NoModifier) {
        btnOK->click();
        return;
    }
    ui::Form::keyPressEvent(event);
}

void TOnlyInputPWD_F::btnOKClick() {
    const QString typed = ePassword->text();
    const bool matches = PwdMode == 2 ? typed == consoleAccessCode
                                      : shell::CheckOperatorPassword(QStringLiteral("ADMIN"), typed);
    // A wrong entry keeps the prompt open with the text selected, so the next typing replaces it.
    if (!matches) {
        TMVars::ShowInfo(QStringLiteral("密码不正确！"));
        ePassword->setFocus();
        ePassword->selectAll();
        return;
    }
    PwdOK = true;
    // The edit is emptied before closing, so the accepted text does not stay in the form.
    ePassword->clear();
    setModalResult(ui::mrOk);
}

void TOnlyInputPWD_F::btnCancelClick() {
    PwdOK = false;
    setModalResult(ui::mrCancel);
}
