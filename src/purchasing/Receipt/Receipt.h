#pragma once

#include "documents/BillEntry/EntryPorts.h"
#include "purchasing/PaperEntry/PaperForm.h"

// The supplier receipt: the supplier's confirmation of a purchase order, the
// twin of the order form with the answered order in its order panel. The
// menu's window "Receipt_F" and the openers' modal form under the class
// name.
class TReceipt_F : public PaperForm, public ReceiptPort {
    Q_OBJECT
  public:
    explicit TReceipt_F(const QString& instanceName, QWidget* parent = nullptr);

    QDate& LastReceiptDate = LastPaperDate;

    TSMEdit* eReceipt_No;
    QDateEdit* eReceipt_Date;
    TSMEdit* eReceipt_State;

    void CacuReceiptSum() override;
    void NewReceipt() { NewPaper(); }
    // "采购订单&J": a purchase order copied into the new receipt.
    void LoadPurchaseOrder();
    // The button of ePaper_No: the answered order, browsed.
    void ePaper_NoBtnClick();

  protected:
    QString oldPaperNo() const override { return OldReceiptNo; }
};
