#pragma once

#include "core/dialogs/ChildForm.h"
#include "finance/QryComeSum/QryComeSumSql.h"
#include "platform/db/Dataset.h"

class QAction;
class QDateEdit;
class QLabel;
class QMenu;
class QPushButton;
class TComboSMEdit;

namespace grid {
class DataGrid;
}

// "客户收款汇总表": the money received from each client of the unit over a
// range of receipt dates, optionally for one salesman, client property,
// client type or client, read straight from the receipts; the receipts behind
// a client's total open in the linked receipts list.
class TQryComeSum_F : public ChildForm {
    Q_OBJECT
  public:
    explicit TQryComeSum_F(const QString& instanceName = QStringLiteral("QryComeSum_F"));

    TComboSMEdit* eClient_ID = nullptr;
    QLabel* eClient_Name = nullptr;
    TComboSMEdit* eCo_Seller = nullptr;
    QDateEdit* eStartDate = nullptr;
    QDateEdit* eEndDate = nullptr;
    TComboSMEdit* eClient_Property = nullptr;
    TComboSMEdit* eClientType_ID = nullptr;
    QLabel* eClientType_Name = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnBizMemo = nullptr;
    QPushButton* btnExit = nullptr;
    grid::DataGrid* dxDBGrid1 = nullptr;
    QMenu* pmdxGrid = nullptr;
    QAction* NLinkMemo = nullptr;
    db::Dataset QComeSum;

    // The opener's last step: the salesman's column follows "ViewSeller".
    Q_INVOKABLE void SetColumnVisibility();
    void btnOKClick();
    // False (after telling the user) when the start lies after the end.
    bool CheckDateRange();
    // The condition of the panel as it stands.
    QString BuildWhere() const;
    void NLinkMemoClick();
    void N_EXCELClick();
    void NPrintClick();

  private:
    void eClient_IDBtnClick();
    void eClient_IDChange();
    void eCo_SellerBtnClick();
    void eClient_PropertyBtnClick();
    void eClientType_IDBtnClick();
    void eClientType_IDChange();
    void enableRowCommands(bool enabled);

    // The panel as it stands, trimmed.
    finance::ComeSumFilter panelFilter() const;

    // What the rows shown were read with: their receipts and the export's
    // lines follow it even when the panel has changed since.
    finance::ComeSumFilter shownFilter_;
};
