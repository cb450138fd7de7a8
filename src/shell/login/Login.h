#pragma once

#include "core/ports/MainWindowPort.h"
#include "platform/ui/Form.h"

#include <QPointer>

class QDateEdit;
class QLabel;
class QPushButton;
class QTimer;
class TComboSMEdit;
class TSMEdit;
class TSMPanel;
class TSMProgressBar;

namespace shell {
struct LockScreenPlace;
}

// The login form: the first window of a session, and again for a change of
// operator and as the lock screen (ReLogMode).
class Tlog_F : public ui::Form, public TDBVar::LoginFormPort {
    Q_OBJECT
  public:
    explicit Tlog_F(QWidget* parent = nullptr);
    ~Tlog_F() override;

    QLabel* Image1;
    QLabel* lHint;
    QLabel* lOperator_ID;
    TComboSMEdit* eOperator_ID;
    TSMPanel* eOperator_Name;
    QLabel* lPassWord;
    TSMEdit* ePassWord;
    QLabel* lLogDate;
    QDateEdit* eLogDate;
    QLabel* lDBErr;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnSetServer;
    QPushButton* btnReSetup;
    // The SQL Server client tool has no counterpart here: always hidden.
    QPushButton* btnTool;
    QLabel* lProgress;
    TSMProgressBar* SMProgressBar1;
    QLabel* pHint;
    QTimer* Timer1;

    bool ReLogMode = false;
    int ErrCount = 0;
    // Set once the operator has logged in (or unlocked).
    bool LoggedIn = false;
    // Set when the form must be shown again: the password of the login was
    // changed on another workstation during the forced change.
    bool LoginAgain = false;

    bool CheckOperator();
    bool CheckPassword();
    bool CheckLogin();
    // The lock screen: only the logged-in operator's password opens it.
    void PrepareLockScreen();

    void btnOKClick();
    void btnCancelClick();
    void btnSetServerClick();
    void btnReSetupClick();
    void eOperator_IDBtnClick();
    void Timer1Timer();

    // The login form's port: the progress of the login-time upgrade.
    bool isShown() const override;
    bool hintShown() const override;
    int progressPosition() const override;
    void setProgressPosition(int position) override;
    void setProgressVisible(bool visible) override;
    void setFormHeight(int height) override;
    void showHint(const QString& text) override;
    void repaintNow() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool closeQuery() override;

  private:
    void spellAdministratorAsStored();
    void FormCreate();
    void eOperator_IDChange(const QString& text);
    void eOperator_IDKeyPress(QChar& key);
    void ePassWordKeyPress(QChar& key);
    void offerConnectionTools();
    bool checkVersionAndStructure();
    bool loadSession(const QString& operatorId);
    void afterLogin(bool emptyPassword);
    void returnToLogin();
    void placeLockScreen(const shell::LockScreenPlace& place);

    bool structureChecked_ = false;
    bool lockScreen_ = false;
    bool mustLogIn_ = false;
};
