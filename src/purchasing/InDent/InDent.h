#pragma once

#include "documents/BillEntry/EntryPorts.h"
#include "purchasing/PaperEntry/PaperForm.h"

// The purchase order: what the firm orders from one supplier, line by line
// with the store each line is to be received into. The menu's window
// "Indent_F" and the openers' modal form under the class name.
class TInDent_F : public PaperForm, public InDentPort {
    Q_OBJECT
  public:
    explicit TInDent_F(const QString& instanceName, QWidget* parent = nullptr);

    // The number the last new order saved in this window got.
    QString SavedInDentNo;
    QDate& LastInDentDate = LastPaperDate;

    TSMEdit* eInDent_No;
    QDateEdit* eInDent_Date;
    TSMEdit* eInDent_State;

    void CacuInDentSum() override;
    void NewInDent() { NewPaper(); }
    void btnPrintClick();

  protected:
    QString oldPaperNo() const override { return OldInDentNo; }
    void paperSaved(const QString& number) override { SavedInDentNo = number; }
};
