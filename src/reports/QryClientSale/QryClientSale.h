#pragma once

#include "core/dialogs/ChildForm.h"
#include "platform/db/Dataset.h"
#include "reports/QryClientSale/QryClientSaleSql.h"

class QAction;
class QCheckBox;
class QDateEdit;
class QLabel;
class QMenu;
class QPushButton;
class TComboSMEdit;

namespace grid {
class DataGrid;
}

// "客户销售汇总表": the net sales of each client of the unit over a range of
// outbound dates, optionally for one salesman, client property, client type
// or client, without warehouse transfers when ticked. The grid narrows by a
// cell's value, saves as a workbook and prints.
class TQryClientSale_F : public ChildForm {
    Q_OBJECT
  public:
    explicit TQryClientSale_F(const QString& instanceName = QStringLiteral("QryClientSale_F"));

    TComboSMEdit* eClient_ID = nullptr;
    QLabel* eClient_Name = nullptr;
    QLabel* lC_Seller = nullptr;
    TComboSMEdit* eCo_Seller = nullptr;
    QDateEdit* eStartDate = nullptr;
    QDateEdit* eEndDate = nullptr;
    TComboSMEdit* eClient_Property = nullptr;
    TComboSMEdit* eClientType_ID = nullptr;
    QLabel* eClientType_Name = nullptr;
    QCheckBox* cbKuNone = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnExit = nullptr;
    grid::DataGrid* dxDBGrid1 = nullptr;
    QMenu* pmdxGrid = nullptr;
    db::Dataset QV_aSupplierPay;

    // The opener's last step: the salesman's column follows "ViewSeller".
    Q_INVOKABLE void SetColumnVisibility();
    void btnOKClick();
    // False (after telling the user) when the start lies after the end.
    bool CheckDateRange();
    // The condition of the panel as it stands.
    QString BuildWhere() const;
    void N_EXCELClick();
    void NPrintClick();
    void btnExitClick();

  private:
    void eClient_IDBtnClick();
    void eClient_IDChange();
    void eCo_SellerBtnClick();
    void eClient_PropertyBtnClick();
    void eClientType_IDBtnClick();
    void eClientType_IDChange();
    void enableRowCommands(bool enabled);

    // The panel as it stands, trimmed.
    reports::ClientSaleFilter panelFilter() const;

    // What the rows shown were read with: the export names and describes
    // them even when the panel has changed since.
    reports::ClientSaleFilter shownFilter_;
};
