#pragma once

#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TSMEdit;

// The rates and the sheet style of the commission ledger (提成百分比设置): the
// four percentages and the goods-catalogue choice are system parameters,
// stored together; whether goods without a percentage show and the sheet
// style belong to the workstation.
class TSetPercent_F : public ui::Form {
    Q_OBJECT
  public:
    // withAward: the award rate is asked for (the reward mode by sales).
    explicit TSetPercent_F(bool withAward, QWidget* parent = nullptr);

    TSMEdit *ePercentTax = nullptr, *ePercentAward = nullptr, *ePercentPrize = nullptr,
            *ePercentForfeit = nullptr;
    QLabel *lPercentAward = nullptr, *lPercentAwardSign = nullptr;
    QCheckBox *cbPrizeFromDic = nullptr, *cbPrizeNoneZero = nullptr;
    QComboBox* ePrizeSheetStyle = nullptr;
    QPushButton *btnOK = nullptr, *btnCancel = nullptr;

    // The rates were stored.
    bool confirmed() const { return confirmed_; }

    void btnOKClick();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void applyFromDic();
    bool confirmed_ = false;
};
