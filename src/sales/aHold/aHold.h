#pragma once

#include "documents/BillEntry/EntryPorts.h"
#include "sales/PaperEntry/PaperEntryForm.h"

class QSpinBox;

// The reservation slip (预留单): goods of one store set aside for a client
// for some days, on the sales document entry form. The menu opens it as
// "aHold_F"; the slip opener and the query's New create it by class name.
// No member card, no automatic discount and nothing to print.
class TaHold_F : public salesdoc::PaperEntryForm, public HoldPort {
    Q_OBJECT
  public:
    explicit TaHold_F(const QString& instanceName = QStringLiteral("TaHold_F"), QWidget* parent = nullptr);

    // The slip's names of the template's document controls.
    QDateEdit* const eHold_Date;
    TSMEdit* const eHold_No;
    QLabel* const eHold_State;
    TComboSMEdit* const eDuty_Name;

    // ---- the slip's own controls
    QLabel* lStorePos_ID = nullptr;
    TComboSMEdit* eStorePos_ID = nullptr;
    TSMPanel* eStorePos_Name = nullptr;
    QLabel* lHold_Days = nullptr;
    QSpinBox* eHold_Days = nullptr;
    QLabel* lOutH_Sum = nullptr;
    TSMEdit* eOutH_Sum = nullptr; // "已出库总数"
    QLabel* lOdd_Sum = nullptr;
    TSMEdit* eOdd_Sum = nullptr; // "总剩余数"
    QAction* NHoldNum = nullptr; // "预留数量"

    // The store and the client type of the last new slip saved here: the
    // next one starts with them.
    QString FLastStorePos_ID;

    void CacuHoldSum() override;
    // Column 7 shows the stock of the slip's store, or of every store while
    // none is entered.
    void RefreshStockColumn();

    void eStorePos_IDBtnClick();
    void eStorePos_IDChange();
    void NHoldNumClick();

    QString LineStoreId() const override;
    QString GoodsPickWhere() const override;
    QChar GoodsPickMode() const override;
    QString CategoryPickWhere() const override;

  protected:
    QString NumberPreviewSql(const QDate& date) const override;
    TDBVar::BillSaveRequest BuildSaveRequest() override;
    void NewDocumentDefaults() override;
    void LinesComputed() override;

  private:
    void buildHoldFace();
    void bindHoldFace();
};
