#pragma once

#include "documents/BillEntry/EntryPorts.h"
#include "finance/SettlementForm/SettlementForm.h"

class QMenu;

// The client receipt (来款录入): money a client paid, set against the client's
// open outbound bills in the order they are marked; what is left becomes the
// client's advance. The menu opens it as "SupplyIn_F"; the saved-receipt
// opener creates it by class name, modal, to change a saved receipt.
class TSupplyIn_F : public finance::SettlementForm, public SupplyInPort {
    Q_OBJECT
  public:
    explicit TSupplyIn_F(const QString& instanceName = QStringLiteral("TSupplyIn_F"),
                         QWidget* parent = nullptr);

    const finance::SettlementSide& side() const override;

    QMenu* PopupMenu1 = nullptr;
    // 浏览出库单: the focused bill in the outbound window, browse only.
    void NViewOutClick();
    // 开票信息: the focused bill's sales invoices.
    void N2Click();

  protected:
    QString partnerPickWhere() const override;
    void pickPartner(const QString& text, const QString& where) override;
    QString partnerNameSql(const QString& code) const override;
    void showHistory() override;
    void openDetailQuery() override;
    void openOtherQuery() override;
    void openDueQuery() override;
    void openPartnerQuery() override;
    QString editedNumber() const override { return OldComeNo; }
    QString reversalSql() const override { return ReverseSql; }
    QString savedKindSql(const QString& number) const override;

  private:
    // The focused list row's bill, when an amount is present; else empty.
    QString focusedBill() const;
};
