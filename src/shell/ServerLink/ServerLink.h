#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QPushButton;
class TSMEdit;

// The database server of a client workstation: tried at once, kept in the
// product settings file when the connection opens.
class TServerLink_F : public ui::Form {
    Q_OBJECT
  public:
    explicit TServerLink_F(QWidget* parent = nullptr);

    void btnOKClick();
    void btnCancelClick();
    void btnHelpClick();

    QLabel* lDBServerName;
    TSMEdit* eDBServerName;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnTool;
    QPushButton* btnHelp;
    QLabel* lHint1;
    QLabel* lHint2;
    QLabel* lHint3;

  protected:
    void showEvent(QShowEvent* event) override;
};
