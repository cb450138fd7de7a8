#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QPushButton;
class TSMEdit;

// "换卡": gives a member's card a new number; its bills, top-ups and repair
// settlements follow the number.
class TCardChange_F : public ui::Form {
    Q_OBJECT
  public:
    explicit TCardChange_F(QWidget* parent = nullptr);

    QLabel* lLeaguer_Card;
    TSMEdit* eLeaguer_Card;
    QLabel* lClient_Name;
    TSMEdit* eClient_Name;
    QLabel* lLeaguerCardNew;
    TSMEdit* eLeaguerCardNew;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    // Set by Yes to "要刷新数据吗？" after the change.
    bool RefreshFlag = false;

    void eLeaguer_CardEnter();
    void btnOKClick();

  private:
    // Shows the box and puts the focus into the field.
    void refuse(bool warning, const char* text, TSMEdit* field);
};
