#pragma once

#include "documents/BillEntry/BillEntryForm.h"
#include "finance/SupplierGet/SupplierGetSql.h"

#include <QMap>

class QFrame;
class QLabel;
class QMenu;
class QPainter;
class QPushButton;
class QRect;
class TComboSMEdit;
class TSMEdit;

// Income entry (收入管理): money received or owed by one client under one
// income kind, as rows of the client's ledger. Kind 1 records receipts on
// one sales bill, which may be paid out of the client's advances; the
// whole grid is saved at once.
class TSupplierGet_F : public BillEntryForm {
    Q_OBJECT
  public:
    explicit TSupplierGet_F(const QString& instanceName = QStringLiteral("SupplierGet_F"),
                            QWidget* parent = nullptr);

    QFrame* Panel1 = nullptr;
    QPushButton *btnAdd = nullptr, *btnOK = nullptr, *btnCancel = nullptr, *btnExit = nullptr;
    QPushButton *btnQry = nullptr, *btnBill = nullptr, *btnSupplyIn = nullptr, *btnOther = nullptr;
    QPushButton *btnCacu = nullptr, *btnInsert = nullptr, *btnDelete = nullptr;
    QMenu* InsertMenu = nullptr;
    QLabel* pOprHint = nullptr;
    TComboSMEdit* eEarnType_ID = nullptr;
    TSMEdit* eEarnType_Name = nullptr;
    TComboSMEdit* eClient_ID2 = nullptr;
    TSMEdit* eClient_Name = nullptr;
    QFrame* pBiz = nullptr;
    TComboSMEdit* eOutListNo = nullptr;
    TSMEdit *eOut_Date = nullptr, *esGet_Amt = nullptr, *eCo_Seller = nullptr;
    grid::StringGrid* StringGrid1 = nullptr;
    QFrame* pPreAmt = nullptr;
    grid::StringGrid* StringGridPreAmt = nullptr;
    TSMEdit *ePre_Amt = nullptr, *eRid_Amt = nullptr, *eOdd_Amt = nullptr;
    QLabel *lsGet_Sum = nullptr, *lReal_Amt = nullptr, *lRemain_Amt = nullptr, *lRid_Amt2 = nullptr,
           *lOdd_Amt2 = nullptr;
    TSMEdit *esGet_Sum = nullptr, *eReal_Amt = nullptr, *eRemain_Amt = nullptr, *eRid_Amt2 = nullptr,
            *eOdd_Amt2 = nullptr;

    QString LastEarnType_ID, LastClient_ID;

    void btnAddClick();
    void btnOKClick();
    void btnCancelClick();
    void btnDeleteClick();
    void eEarnType_IDBtnClick();
    void eEarnType_IDChange();
    void eClient_ID2BtnClick();
    void eClient_ID2Change();
    void eOutListNoBtnClick();
    void StringGrid1SelectCell(int col, int row, bool& canSelect);
    void StringGrid1KeyPress(QChar& key);

    void SetOprHint(const QString& word);
    void SetAddState(bool enabled);
    void SetGridColumns();
    void StartEntry();
    void LoadReceiptRows(const QString& extra);
    void LoadAdvanceRows();
    void CacuReceiptSum();
    void CacuAdvanceSum();
    void OffsetFromAdvances();
    bool CheckInput();

    // The entry as the grid and the panels hold it.
    finance::IncomeSave saveOfForm() const;
    finance::IncomeLayout layout() const { return layout_; }

  protected:
    bool closeQuery() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildFace();
    void bindFace();
    void clearEntry();
    void showRows(const QList<finance::IncomeRow>& rows);
    void showAdvances();
    void applyLayout();
    QString unitId() const;
    QString kindId() const;
    QString clientId() const;
    QString defaultDate() const;
    finance::IncomeRow rowOfGrid(int row) const;
    QList<finance::IncomeRow> gridRows() const;
    bool restricted(const QString& code) const;
    void enterInGrid();

    finance::IncomeLayout layout_;
    bool markShown_ = false;
    // The saved rows as read, by GetOrder_ID: what the save compares and
    // whose receipt head owns them.
    QMap<int, finance::IncomeRow> loaded_;
    QList<finance::AdvanceRow> advances_;
};
