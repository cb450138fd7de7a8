#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QPushButton;
class TSMEdit;

// "充值": loads money onto the member card the member window hands over.
class TCardInAmt_F : public ui::Form {
    Q_OBJECT
  public:
    explicit TCardInAmt_F(QWidget* parent = nullptr);

    QLabel* lLeaguer_Card;
    TSMEdit* eLeaguer_Card;
    QLabel* lClient_Name;
    TSMEdit* eClient_Name;
    QLabel* lThisAdd_Amt;
    TSMEdit* eThisAdd_Amt;
    QLabel* lCard_Agio;
    TSMEdit* eCard_Agio;
    QLabel* lRemark;
    TSMEdit* eRemark;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    // Set by Yes to "要刷新数据吗？" after a stored top-up.
    bool RefreshFlag = false;

    void eLeaguer_CardEnter();
    void btnOKClick();
};
