#pragma once

#include "platform/ui/Form.h"

#include <QString>

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QSpinBox;

// "打印销售日报": the outbound lines entered from an hour of one day to an
// hour of another, per operator who entered them; the cashier's shift
// report. Modal; the caller sets the maker, the date and the zero switch.
class TBeginDayRpt_F : public ui::Form {
    Q_OBJECT
    Q_PROPERTY(QString ReportMaker MEMBER ReportMaker)
    Q_PROPERTY(QString ReportDate MEMBER ReportDate)
    // Goods whose quantity sums to 0 are left out.
    Q_PROPERTY(bool OmitZeroQuantity MEMBER OmitZeroQuantity)
  public:
    explicit TBeginDayRpt_F(QWidget* parent = nullptr);
    ~TBeginDayRpt_F() override;

    QString ReportMaker;
    QString ReportDate;
    bool OmitZeroQuantity = false;

    void btnOKClick();
    void btnCancelClick();

    QLabel *Label1, *Label2, *Label3;
    QDateEdit *eStartTime, *eEndTime;
    QSpinBox *eHour1, *eHour2;
    QCheckBox* cbNotFW;
    QPushButton *btnOK, *btnCancel;

  protected:
    void formClose() override;

  private:
    void FormCreate();
};
