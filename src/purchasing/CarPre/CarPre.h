#pragma once

#include "documents/BillEntry/BillEntryForm.h"

class QDateEdit;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TComboSMEdit;
class TSMEdit;

// The vehicle purchase order (车辆订购单): a buyer's deposit for a vehicle the
// firm delivers later, laid out as the printed form, one order at a time.
// Saved with its receivable through P_bCarPre.
class TCarPre_F : public BillEntryForm {
    Q_OBJECT
  public:
    explicit TCarPre_F(const QString& instanceName, QWidget* parent = nullptr);

    // EditMode: '0' idle, 'A' new, 'E' modify, 'D' delete.
    // The number of the order last loaded or saved.
    QString PrintCarPre_No;

    QFrame* Panel1;
    QPushButton* btnAdd;
    QPushButton* btnCancel;
    QPushButton* btnExit;
    QPushButton* btnOK;
    QLabel* pOprHint;
    QPushButton* btnQry;
    QPushButton* btnModify;
    QPushButton* btnDel;
    QPushButton* btnPrint;

    QFrame* pBody;
    QLabel* lCarPre_No;
    TSMEdit* eCarPre_No;
    QDateEdit* eCarPre_Date;
    TSMEdit* eBuy_Name;
    TSMEdit* ePrePay_Amt;
    TSMEdit* eCar_Type;
    TSMEdit* eCar_Status;
    TSMEdit* ePre_Num;
    TSMEdit* eUnitPrice;
    TSMEdit* ePlate_Name;
    TSMEdit* ePlate_Fee;
    TSMEdit* eAll_Amt;
    TSMEdit* eTel;
    TSMEdit* eIDNo;
    TSMEdit* ePick_Date;
    TSMEdit* eAddr;
    TComboSMEdit* eContent;
    QPlainTextEdit* eStatement;
    TSMEdit* eBuySign_Name;
    TSMEdit* eBuySign_Date;
    TSMEdit* eCom_Name;
    TSMEdit* eComSign_Date;

    void btnAddClick();
    void btnModifyClick();
    void btnDelClick();
    void btnOKClick();
    void btnCancelClick();
    void btnPrintClick();

    void LoadCarPreOrder(const QString& number);
    // True when the order may not be saved.
    bool ValidateCarPre();
    void SetEntryButtons(bool idle);
    void SetOprHint(const QString& word);
    void CacuAllAmt();

  protected:
    bool closeQuery() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildFace();
    void bindFace();
    void FormCreate();
    // The number of the unit's order the user chose; empty when none.
    QString chooseOrder();
};
