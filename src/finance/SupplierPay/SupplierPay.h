#pragma once

#include "documents/BillEntry/BillEntryForm.h"
#include "finance/SupplierPay/SupplierPaySql.h"

#include <optional>

class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;
class TComboSMEdit;
class TSMEdit;

// Expense entry (支出管理): money paid or owed, one row of the payables and
// payments ledger at a time, in plain fields. Saved rows are picked from a
// list to be corrected or deleted; payments of stock-in bills come from the
// stock-in and supplier payment windows and are only corrected here.
class TSupplierPay_F : public BillEntryForm {
    Q_OBJECT
  public:
    explicit TSupplierPay_F(const QString& instanceName = QStringLiteral("SupplierPay_F"),
                            QWidget* parent = nullptr);

    QFrame* Panel1 = nullptr;
    QPushButton *btnAdd = nullptr, *btnOK = nullptr, *btnCancel = nullptr, *btnModify = nullptr,
                *btnDel = nullptr, *btnGoAmt = nullptr, *btnQry = nullptr, *btnOther = nullptr,
                *btnBill = nullptr, *btnCacu = nullptr, *btnExit = nullptr;
    QLabel* pOprHint = nullptr;
    QDateEdit* esPay_Date = nullptr;
    TComboSMEdit* ePayType_ID = nullptr;
    TSMEdit* ePayType_Name = nullptr;
    TComboSMEdit* eSupplier_Com = nullptr;
    TSMEdit* eSupplierCom_Name = nullptr;
    QLabel *lsPay_Amt = nullptr, *sPay_AmtYuan = nullptr, *lIn_Date = nullptr;
    TSMEdit *esPay_Amt = nullptr, *epReal_Amt = nullptr, *eCheQue_No = nullptr, *eSupRemark = nullptr,
            *eIn_Date = nullptr;
    TComboSMEdit* epHandleMan = nullptr;

    // The row being modified or deleted and its stock-in bill.
    QString EditListNo, EditInListNo;

    void btnAddClick();
    void btnOKClick();
    void btnCancelClick();
    void btnModifyClick();
    void btnDelClick();
    void ePayType_IDBtnClick();
    void ePayType_IDChange();
    void eSupplier_ComBtnClick();
    void eSupplier_ComChange();
    void epHandleManBtnClick();

    void SetOprHint(const QString& word);
    void SetButtonState(bool enabled);
    // True when the save must not go on.
    bool CheckInput();
    void ShowPaymentRow(const finance::SupplierPayRow& row);
    void EnsureBorrowerClient();

    // The row as the fields hold it.
    finance::SupplierPayRow rowOfForm() const;

  protected:
    bool closeQuery() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildFace();
    void bindFace();
    // Picks a saved row and shows it; false when cancelled or gone.
    bool pickSavedRow(QChar mode);
    void showStockInDate(bool shown);
    void finishEntry();
    void focusDate();
    bool restricted(const QString& code) const;
    QString unitId() const;
    QString kindId() const;

    // The row as read when picked: its bill and head stay as they were.
    std::optional<finance::SupplierPayRow> loaded_;
};
