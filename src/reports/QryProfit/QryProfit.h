#pragma once

#include "core/dialogs/ChildForm.h"
#include "platform/db/Dataset.h"
#include "reports/QryProfit/QryProfitSql.h"

#include <array>

class QAction;
class QCheckBox;
class QDateEdit;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TComboSMEdit;
class TSMPanel;

namespace grid {
class DataGrid;
}

// "销售利润表": what the unit's outbound lines of a range of dates cost, sold
// for and earned, as a detail list and five summaries (by goods and partner,
// salesman, client, supplier and day), all read from V_aOutMemo. Only the
// page in front is read by "统计&Q"; every other page keeps its last result.
class TQryProfit_F : public ChildForm {
    Q_OBJECT
  public:
    explicit TQryProfit_F(const QString& instanceName = QStringLiteral("QryProfit_F"));

    QPushButton* btnOK = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnHelp = nullptr;
    QPushButton* btnExit = nullptr;
    QDateEdit* eStartDate = nullptr;
    QDateEdit* eEndDate = nullptr;
    QLabel* lCo_Seller = nullptr;
    TComboSMEdit* eCo_Seller = nullptr;
    QLabel* lMaterial_ID = nullptr;
    TComboSMEdit* eMaterial_ID = nullptr;
    TSMPanel* pMaterial_Name = nullptr;
    TComboSMEdit* eStorePos_ID = nullptr;
    TSMPanel* pStorePos_Name = nullptr;
    QCheckBox* cbNoneInPriceZero = nullptr;
    QCheckBox* cbNoneOutPriceZero = nullptr;
    QCheckBox* cbNoneKJ = nullptr;
    QCheckBox* cbNoneOwe = nullptr;
    QRadioButton* rbThisMonth = nullptr;
    QRadioButton* rbPriorMonth = nullptr;
    QRadioButton* rbToday = nullptr;
    QTabWidget* PageControl1 = nullptr;
    // The tabs in order: 汇总表, 明细表, 按业务员, 按客户, 按供应商, 按日期.
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QWidget* TabSheet4 = nullptr;
    QWidget* TabSheet5 = nullptr;
    QWidget* TabSheet6 = nullptr;
    grid::DataGrid* dxDBGrid1 = nullptr; // detail
    grid::DataGrid* dxDBGrid2 = nullptr; // summary
    grid::DataGrid* dxDBGrid3 = nullptr;
    grid::DataGrid* dxDBGrid4 = nullptr;
    grid::DataGrid* dxDBGrid5 = nullptr;
    grid::DataGrid* dxDBGrid6 = nullptr;
    QMenu* pmdxGrid = nullptr;
    QAction* NMaterial = nullptr;
    db::Dataset QV_aSupplierPay;
    db::Dataset QSum;
    db::Dataset QSeller;
    db::Dataset QClient;
    db::Dataset QSupplier;
    db::Dataset QDay;

    // The opener's last step: the columns the switches and the product kind
    // leave out stay out, even after "显示所有列".
    Q_INVOKABLE void SetColumnVisibility();
    // True (after telling the user) when the start lies after the end.
    bool CheckDates();
    // The condition of the panel as it stands.
    QString BuildWhere() const;
    void SaveDateMode();
    void LoadDateMode();

    void btnOKClick();
    void N_EXCELClick();
    void NPrintClick();
    void btnHelpClick();
    void btnExitClick();
    void PageControl1Change();
    void NMaterialClick();
    void eCo_SellerBtnClick();
    void eMaterial_IDBtnClick();
    void eMaterial_IDChange();
    void eStorePos_IDBtnClick();
    void eStorePos_IDChange();

    reports::ProfitPage activePage() const;
    grid::DataGrid& gridOf(reports::ProfitPage page);
    db::Dataset& queryOf(reports::ProfitPage page);

  protected:
    void formClose() override;

  private:
    reports::ProfitFilter panelFilter() const;
    void closeQueries();

    // What each page's rows were read with: its export names the dates and
    // the store of its own run, whatever the panel holds since.
    struct Shown {
        reports::ProfitFilter filter;
        QString storeName;
    };
    std::array<Shown, reports::ProfitPageCount> shown_;
};
