/*
 * Asks for one password in a small fixed dialog and checks it according to Mode. In mode 'S' the
 * password goes to CheckSaPassword, and on success it is stored in TrSetup and written to the
 * password file. In mode 'C' it is compared with the configured drawer password. A wrong entry
 * leaves the dialog open with the focus back in the field. closeQuery lets an unverified 'S'
 * prompt close only after the user confirms, and then asks the application to terminate.
 */
#include "core/dialogs/InputPwd.h"

#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Messages.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/workstation/PasswordFile.h"
#include "platform/ui/Application.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MessagePort.h"

TInputPwd_F::TInputPwd_F(QWidget* parent) : ui::Form(parent) {
    setWindowFlags(Qt::Dialog);
    setWindowTitle(QStringLiteral("sa密码"));
    setFixedSize(319, 130);

    ui::place(this,
              {
                  {"lPrompt", ui::make<TSMLabel>(lPrompt), "请输入Sql Server的sa密码", {40, 18, 240, 20}},
                  {"EInPwd", ui::make<TSMEdit>(EInPwd), {}, {40, 44, 240, 23}},
                  {"BtnInstall", ui::make<TSMBitBtn>(BtnInstall), "确定(&O)", {60, 86, 80, 27}},
                  {"btn_Exit", ui::make<TSMBitBtn>(btn_Exit), "取消(&C)", {180, 86, 80, 27}},
                  {"lPwd", ui::make<QLabel>(lPwd), {}, {}},
              });
    EInPwd->setEchoMode(QLineEdit::Password);
    for (QPushButton* b : {BtnInstall, btn_Exit})
        b->setAutoDefault(false);
    setCancelButton(btn_Exit);
    lPwd->hide();

    // Both buttons have autoDefault off, so Enter in the field is swallowed here and presses the
    // confirm button instead.
    EInPwd->OnKeyPress = [this](QChar& key) {
        if (key == QChar(13)) {
            key = QChar();
            BtnInstall->click();
        }
    };
    connect(BtnInstall, &QPushButton::clicked, this, &TInputPwd_F::BtnInstallClick);
    connect(btn_Exit, &QPushButton::clicked, this, &TInputPwd_F::btn_ExitClick);
}

void TInputPwd_F::showEvent(QShowEvent* event) {
    ui::Form::showEvent(event);
    // The form's controls are initialised on each show, and only then does the field take the
    // focus.
    TMVars::InitFormControls(this);
    EInPwd->setFocus();
}

void TInputPwd_F::BtnInstallClick() {
    const QString typed = EInPwd->text();
    if (Mode == 'C')
        checkDrawerPassword(typed);
    else
        checkSaPassword(typed);
}

void TInputPwd_F::checkSaPassword(const QString& typed) {
    // A missing checker counts the same as a wrong password.
    if (!CheckSaPassword || !CheckSaPassword(typed)) {
        TMVars::ShowInfo(QStringLiteral("密码不正确"));
        retype();
        return;
    }
    TrSetup.DBPassword = typed;
    // ResultFlag is set before close so that closeQuery lets the window go without asking.
    ResultFlag = true;
    TMVars::WritePasswordFile(typed);
    close();
}

void TInputPwd_F::checkDrawerPassword(const QString& typed) {
    // Any typed text that differs from PosB_DWP is refused, including an empty entry when the
    // configured password is not empty.
    if (typed != TSysPara.PosB_DWP) {
        ResultFlag = true;
        TMVars::ShowError(QStringLiteral("密码错误"));
        retype();
        return;
    }
    ResultFlag = false;
    close();
}

void TInputPwd_F::retype() {
    EInPwd->setFocus();
}

void TInputPwd_F::btn_ExitClick() {
    close();
}

bool TInputPwd_F::closeQuery() {
    // Windows in mode 'C', and 'S' windows whose password was verified, close at once.
    if (Mode != 'S' || ResultFlag)
        return true;
    // Refusing the question keeps the prompt open; confirming it asks the application to end and
    // lets the window close.
    if (TMVars::AskYesNo(QStringLiteral("系统尚未登录，确实要退出吗？")) != ui::AnswerYes)
        return false;
    ui::requestTermination();
    return true;
}
