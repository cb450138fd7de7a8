#pragma once

#include "core/dialogs/ChildForm.h"
#include "finance/SupplyStat/SupplyStatRules.h"
#include "platform/db/Dataset.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TComboSMEdit;

namespace grid {
class DataGrid;
}

// "客户欠款表": per client of the unit what was sold and what of it is still
// owed, by four periods side by side or over one range.
class TSupplyStat_F : public ChildForm {
    Q_OBJECT
  public:
    explicit TSupplyStat_F(const QString& instanceName = QStringLiteral("SupplyStat_F"));

    TComboSMEdit* eClient_ID;
    QLabel* eClient_Name;
    QPushButton* btnBuyHis;
    QCheckBox* cbNoneOweZero;
    QPushButton* btnOK;
    QPushButton* btnSave;
    QPushButton* btnExit;
    QTabWidget* PageControl1;
    QDateEdit* eEnd_Date;
    QRadioButton* rbJumpMonth;
    QSpinBox* ePeriod1;
    QSpinBox* ePeriod2;
    QRadioButton* rbOneMonth;
    QDateEdit* eStartDate2;
    QDateEdit* eEndDate2;
    QCheckBox* cbUseIniAmt;
    grid::DataGrid* dxDBGrid1;
    grid::DataGrid* dxDBGrid2;
    QMenu* pmdxGrid;
    db::Dataset QSupplyStat;
    db::Dataset QSum;

    // The opener's last step: the default salesperson's columns follow the
    // "ViewSeller" setting.
    Q_INVOKABLE void SetColumnVisibility();
    void btnOKClick();
    void N_EXCELClick();
    void NPrintClick();
    void LoadPeriodSetting();
    void SavePeriodSetting();

  protected:
    void formClose() override;

  private:
    bool detailInFront() const;
    grid::DataGrid& frontGrid();
    // The page in front's run; false when it ended early (already said).
    bool runDetail();
    bool runSummary();
    // The end date of the page in front, as the export's heading shows it.
    QString frontEndDate() const;
    void clientChange();
    void clientBtnClick();
    void btnBuyHisClick();
};
