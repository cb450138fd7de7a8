#pragma once

#include "platform/ui/Form.h"

class QComboBox;
class QLabel;
class QPushButton;
class TSMEdit;

// "收款": the payment of a new bill in large type. The cashier sees the
// total, types the cash and reads the change; a short payment turns the bill
// into a debt, no cash into an unpaid bill, each after a question. The
// result is TDBVar's saved flag: set on confirm, cleared otherwise.
class TPopCharge_F : public ui::Form {
    Q_OBJECT
  public:
    explicit TPopCharge_F(QWidget* parent = nullptr);

    // The payment modes, the one with the given id selected, else the
    // second of the list.
    void LoadAmtModes(const QString& selectedId);
    // Selects the mode of that id; false when the list lacks it.
    bool SelectAmtMode(const QString& id);

    void btnOKClick();
    void btnCancelClick();
    void eAmtChange();
    void eAmtKeyPress(QChar& key);
    void eAmtMode_NameChange();
    void eAmtMode_NameKeyPress(QChar& key);
    void eAmtSumKeyPress(QChar& key);
    // F5 confirms and F1 goes to the cash from anywhere in the popup.
    void FormKeyDown(int& key);

    QLabel* lAmtMode_Name;
    QComboBox* eAmtMode_Name;
    QComboBox* eAmtMode_ID;
    QLabel* lAmtSum;
    TSMEdit* eAmtSum;
    QLabel* lAmt;
    TSMEdit* eAmt;
    QLabel* lChange;
    TSMEdit* eChange;
    QLabel* lHint;
    QPushButton* btnOK;
    QPushButton* btnCancel;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Reports the answer in TDBVar's saved flag and closes.
    void finish(bool confirmed);
};
