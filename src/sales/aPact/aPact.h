#pragma once

#include "documents/BillEntry/EntryPorts.h"
#include "sales/PaperEntry/PaperEntryForm.h"

#include <QList>

// The sales contract (合同): the sales document entry form on aPact, with the
// seller, the twelve clause texts, transport, the delivery date of every line
// and what has been delivered against it. The menu opens it as "aPact_F";
// the contract opener creates it by class name.
class TaPact_F : public salesdoc::PaperEntryForm, public PactPort {
    Q_OBJECT
  public:
    explicit TaPact_F(const QString& instanceName = QStringLiteral("TaPact_F"), QWidget* parent = nullptr);

    // The contract's names of the template's document controls.
    QDateEdit* const ePact_Date;
    TSMEdit* const ePact_No;
    QLabel* const ePact_State;
    TComboSMEdit* const eDuty_Name;

    // ---- the contract's own controls
    QLabel* lSupplier_Com = nullptr;
    TComboSMEdit* eSupplier_Com = nullptr;
    TSMPanel* eSupplier_Name = nullptr;
    QPushButton* btnSupHis = nullptr;      // "供货历史", on the name panel
    TComboSMEdit* mSupplier_Com = nullptr; // never shown: keeps the seller's name
    QLabel* lPact_Name = nullptr;
    TComboSMEdit* ePact_Name = nullptr;
    QLabel* lPact_Addr = nullptr;
    TComboSMEdit* ePact_Addr = nullptr;
    QLabel* lTrafficMode_ID = nullptr;
    TComboSMEdit* eTrafficMode_ID = nullptr;
    TSMEdit* eTrafficMode_Name = nullptr;
    QLabel* lTraffic_Fee = nullptr;
    TSMEdit* eTraffic_Fee = nullptr;
    QLabel* lDeliverSum = nullptr;
    TSMEdit* eDeliverSum = nullptr; // "总交货数"
    QLabel* lOddSum = nullptr;
    TSMEdit* eOddSum = nullptr; // "总剩余数"
    // The twelve clause edits in their printed order: eQuali_Term ..
    // eOther_Matter.
    QList<TComboSMEdit*> clauses;

    void CacuPactSum() override;
    // The seller record of the current unit itself, made when missing.
    void EnsureOwnUnitSupplier();
    // The place, the name and the clauses from the first line of their
    // histories; the person in charge likewise, or the operator.
    void LoadClauseDefaults();
    void SaveClauseHistories();

    void btnOutPriceClick();
    void btnSupHisClick();
    void eSupplier_ComBtnClick();
    void eSupplier_ComChange();
    void eTrafficMode_IDBtnClick();
    void eTrafficMode_IDChange();

  protected:
    QString NumberPreviewSql(const QDate& date) const override;
    TDBVar::BillSaveRequest BuildSaveRequest() override;
    void NewDocumentDefaults() override;
    void LinesComputed() override;
    bool ClientPicked() override;
    void SaveEditHistories() override;

  private:
    void buildContractFace();
    void bindContractFace();
    // The history edits: the place, the name, the person in charge and the
    // clauses.
    QList<TComboSMEdit*> historyEdits() const;
};
