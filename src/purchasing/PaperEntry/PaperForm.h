#pragma once

#include "documents/BillSave.h"
#include "purchasing/PaperEntry/PaperBill.h"
#include "purchasing/PaperEntry/PaperEntryForm.h"

#include <QDate>

class QFrame;
class QPushButton;

// The face the purchase order and the supplier receipt share over their twin
// grid: the tool bar, the header and the foot, New, Cancel, the close
// question, F5, help and the calculator, the supplier pick, and the save and
// row delete handed to the paper's checks and writes. The two forms differ in
// their prefix ("InDent", "Receipt"), the order's print button and stock
// column, and the receipt's order panel.
class PaperForm : public PaperEntryForm {
    Q_OBJECT
  public:
    PaperForm(paper::Kind kind, const QString& instanceName, QWidget* parent = nullptr);

    // The supplier and dates of the last new paper saved in this window.
    QString LastSupplierID;
    QDate LastDeliverDate;
    QDate LastPaperDate;

    // Tool bar.
    QFrame* Panel1;
    QPushButton* btnAdd;
    QPushButton* btnCancel;
    QPushButton* btnExit;
    QPushButton* btnBill;
    QPushButton* btnQry;
    QPushButton* btnCacu;
    QPushButton* btnHelp;
    QLabel* pOprHint;

    // Header: the number, date and state edits carry the paper's prefix
    // (eInDent_No, eReceipt_No).
    QFrame* pHead;
    QLabel* lPaperNo;
    TSMEdit* ePaperNumber;
    QLabel* lDeliver_Date;
    QLabel* lDeliver_Addr;
    TComboSMEdit* eDeliver_Addr;
    QLabel* lSelf_No;
    TSMEdit* eSelf_No;
    QLabel* lPaperDate;
    QDateEdit* ePaperDate;
    QLabel* lSupplierCom_ID;
    QPushButton* btnSupHis;
    TSMEdit* ePaperState;
    // The order's print, the receipt's order pick and order panel; null on
    // the other paper.
    QPushButton* btnPrint = nullptr;
    QPushButton* btnGetInDent = nullptr;
    QFrame* pPaperAudit = nullptr;
    QFrame* pPaper = nullptr;
    QLabel* lPaper_No = nullptr;
    TComboSMEdit* ePaper_No = nullptr;

    // Foot.
    QFrame* pFoot;
    QLabel* lHandle_Man;
    TComboSMEdit* eHandle_Man;
    QLabel* lRemark;
    TSMEdit* eRemark;

    void SetOprHint(const QString& word);
    void SetEntryButtons(bool idle);
    // NewInDent, NewReceipt.
    void NewPaper();

    void btnAddClick();
    void btnOKClick();
    void btnCancelClick();
    void btnDeleteClick();
    void btnHelpClick();
    void eSupplierCom_IDBtnClick();

    // The paper in hand as values, and what the checks changed written back.
    purchasing::PaperBill ReadPaper() const;
    void WriteBackPaper(const purchasing::PaperBill& bill);

  protected:
    // OldInDentNo, OldReceiptNo: the number the opener loaded.
    virtual QString oldPaperNo() const = 0;
    // The number of the paper last saved new in this window.
    virtual void paperSaved(const QString& number) { Q_UNUSED(number); }
    // The paper's own idle state after a save or Cancel.
    virtual void paperIdle() {}
    bool closeQuery() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildFace();
    void bindFace();
    void FormCreate();
    void toIdle();
};
