#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QPushButton;
class TSMEdit;

// "设置密码": the logged-in operator changes the own password. In the forced
// mode (an empty password at login) the window closes only after a
// successful change.
class TSetPassword_F : public ui::Form {
    Q_OBJECT
    // The login sets it by name once the window is made, and reads the
    // second after the window has closed.
    Q_PROPERTY(bool Forced MEMBER Forced)
    Q_PROPERTY(bool ChangedElsewhere MEMBER ChangedElsewhere)
  public:
    explicit TSetPassword_F(QWidget* parent = nullptr);

    void ePassword_OldKeyPress();
    void btnOKClick();
    void btnCancelClick();

    QLabel* lPassword_Old;
    TSMEdit* ePassword_Old;
    QLabel* lPassword_New;
    TSMEdit* ePassword_New;
    QLabel* lPassword_Confirm;
    TSMEdit* ePassword_Confirm;
    QLabel* lHint;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    // Wrong old passwords so far; the third closes the normal mode.
    int WrongCount = 0;
    bool Forced = false;
    // The stored password was changed on another workstation while the
    // window was open; nothing was stored.
    bool ChangedElsewhere = false;

  protected:
    bool closeQuery() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool oldPasswordAccepted();
    void passwordChangedElsewhere();
};
