#pragma once

#include "core/dialogs/ChildForm.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TSMEdit;

// The tax and fee calculator: depreciation, business tax, personal income
// tax and payroll funds, each worked out while its amount is typed. One
// window, kept on top.
class TTaxFeeCal_F : public ChildForm {
    Q_OBJECT
  public:
    explicit TTaxFeeCal_F(QWidget* parent = nullptr);

    QGroupBox* gbFix;
    QGroupBox* gbEarn;
    QGroupBox* gbWage;
    QGroupBox* gbWeal;
    TSMEdit* eFixAmt;
    QLineEdit* eDepreciaAmt;
    TSMEdit* eEarnAmt;
    QComboBox* ecess;
    QLineEdit* eSaleTax;
    QLineEdit* eCityTax;
    QLineEdit* eEduFee;
    QLineEdit* eEarnTaxSun;
    TSMEdit* eWageAmt;
    QLineEdit* eSingleTax;
    TSMEdit* eTotalWage;
    QLineEdit* eWealFee;
    QLineEdit* eTeachFee;
    QLineEdit* eWageFeeSum;
    QPushButton* btnExit;

    void eFixAmtChange();
    void eEarnAmtChange();
    void eWageAmtChange();
    void eTotalWageChange();
};
