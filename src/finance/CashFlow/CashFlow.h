#pragma once

#include "core/dialogs/ChildForm.h"
#include "platform/db/Dataset.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TComboSMEdit;
class TSMEdit;

namespace grid {
class DataGrid;
}

// "现金流水查询": the cash book of the unit's till. The first page lists the
// movements of a date range with their totals; the second books an
// adjustment by hand, numbered and balanced under the unit's lock like the
// shift change's rows.
class TCashFlow_F : public ChildForm {
    Q_OBJECT
  public:
    explicit TCashFlow_F(const QString& instanceName = QStringLiteral("CashFlow_F"));

    QTabWidget* PageControl1 = nullptr;
    QDateEdit* eStartDate = nullptr;
    QDateEdit* eEndDate = nullptr;
    TComboSMEdit* eOperator_Name = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnExit = nullptr;
    grid::DataGrid* dxDBGrid1 = nullptr;
    QMenu* pmdxGrid = nullptr;
    QGroupBox* gbType = nullptr;
    QRadioButton* rbRidAmt = nullptr;
    QRadioButton* rbAddAmt = nullptr;
    TSMEdit* eChange_Amt = nullptr;
    QComboBox* eRemark = nullptr;
    QLabel* lOperator = nullptr;
    QPushButton* BitBtn1 = nullptr;
    db::Dataset QCashFlow;

    void btnOKClick();
    void BitBtn1Click();
    void N_EXCELClick();
    void NPrintClick();
    void eOperator_NameBtnClick();
    // True when the range is refused (already said).
    bool CheckDateRange();
    QString BuildWhere() const;
    // The opener's column step: this window hides no column.
    Q_INVOKABLE void SetColumnVisibility() {}

  private:
    void buildListPage(QWidget* page);
    void buildAdjustmentPage(QWidget* page);
    void enableExports(bool enabled);
};
