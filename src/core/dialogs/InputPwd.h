#pragma once

#include "platform/ui/Form.h"

#include <functional>

class QLabel;
class QPushButton;
class TSMEdit;
class TSMLabel;

// The password prompt: the SQL Server administrator password ('S') when the
// connection's retries are refused, or the cash-drawer password ('C').
class TInputPwd_F : public ui::Form {
    Q_OBJECT
  public:
    explicit TInputPwd_F(QWidget* parent = nullptr);

    TSMLabel* lPrompt;
    TSMEdit* EInPwd;
    QPushButton* BtnInstall;
    QPushButton* btn_Exit;
    QLabel* lPwd;

    QChar Mode = 'S';
    // 'S': true once a typed password was verified. 'C': preset true by the
    // caller; false only when the typed password matched.
    bool ResultFlag = false;
    // Mode 'S': tries to log in as the administrator with the password.
    std::function<bool(const QString& password)> CheckSaPassword;

    void BtnInstallClick();
    void btn_ExitClick();

  protected:
    void showEvent(QShowEvent* event) override;
    bool closeQuery() override;

  private:
    void checkSaPassword(const QString& typed);
    void checkDrawerPassword(const QString& typed);
    void retype();
};
