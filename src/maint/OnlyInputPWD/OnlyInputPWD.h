#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QPushButton;
class TSMEdit;

// The password prompt in front of the SQL console: mode 1 asks for the
// super administrator's password, mode 2 for the console's access code. The
// caller reads PwdOK once the prompt has closed.
class TOnlyInputPWD_F : public ui::Form {
    Q_OBJECT
    Q_PROPERTY(int PwdMode MEMBER PwdMode)
    Q_PROPERTY(bool PwdOK MEMBER PwdOK)
  public:
    explicit TOnlyInputPWD_F(QWidget* parent = nullptr);

    QLabel* lHint;
    TSMEdit* ePassword;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    int PwdMode = 1;
    bool PwdOK = false;

    void btnOKClick();
    void btnCancelClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
