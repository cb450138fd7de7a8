#pragma once

#include "core/dialogs/ChildForm.h"
#include "finance/ReminderRpt/ReminderRptSql.h"
#include "platform/db/Dataset.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QMenu;
class QPushButton;
class TComboSMEdit;

namespace grid {
class DataGrid;
}

namespace finance {

// The two reminder reports are twins: the partner filter, the date, the
// other-money switch, and one grid of the partners whose balance is not zero.
class ReminderRptForm : public ChildForm {
    Q_OBJECT
  public:
    ReminderRptForm(const ReminderSide& side, const QString& instanceName);

    TComboSMEdit* ePartner;
    QLabel* pPartner_Name;
    QDateEdit* eDate;
    QCheckBox* cbUseIniAmt;
    QPushButton* btnHis;
    QPushButton* btnOK;
    QPushButton* btnSave;
    QPushButton* btnExit;
    grid::DataGrid* dxDBGrid1;
    QMenu* pmdxGrid;
    db::Dataset QReport;

    void btnOKClick();
    void btnSaveClick();
    void NPrintClick();

  protected:
    // The partner's code as entered, or a refusal already shown: false stops
    // the run.
    virtual bool checkPartner() { return true; }
    QString unitId() const;

    const ReminderSide& side_;

  private:
    void partnerChange();
    void partnerBtnClick();
    void btnHisClick();
};

} // namespace finance

// "收款提示表": per client what is due, collected and still owed.
class TSupplierGetRpt_F : public finance::ReminderRptForm {
    Q_OBJECT
  public:
    explicit TSupplierGetRpt_F(const QString& instanceName = QStringLiteral("SupplierGetRpt_F"));
};

// "付款提示表": per supplier what is payable, paid and still owed.
class TSupplierRpt_F : public finance::ReminderRptForm {
    Q_OBJECT
  public:
    explicit TSupplierRpt_F(const QString& instanceName = QStringLiteral("SupplierRpt_F"));

    // A supplier code that is not in the unit's supplier file refuses the
    // run with "供应商输入错误！".
    bool CheckSupplier();

  protected:
    bool checkPartner() override { return CheckSupplier(); }
};
