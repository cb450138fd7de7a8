#pragma once

#include "documents/BillEntry/EntryPorts.h"
#include "finance/SettlementForm/SettlementForm.h"

// The supplier payment (付款录入): money paid to a supplier, set against the
// supplier's open stock-in bills in the order they are marked; what is left
// becomes an advance payment. The menu opens it as "GoAmt_F"; the
// saved-payment opener creates it by class name, modal, to change a payment.
class TGoAmt_F : public finance::SettlementForm, public GoAmtPort {
    Q_OBJECT
  public:
    explicit TGoAmt_F(const QString& instanceName = QStringLiteral("TGoAmt_F"), QWidget* parent = nullptr);

    const finance::SettlementSide& side() const override;

  protected:
    QString partnerPickWhere() const override;
    void pickPartner(const QString& text, const QString& where) override;
    QString partnerNameSql(const QString& code) const override;
    // Never for the opening stock's supplier.
    bool historyShown(const QString& code) const override;
    void showHistory() override;
    void openDetailQuery() override;
    void openOtherQuery() override;
    void openDueQuery() override;
    void openPartnerQuery() override;
    QString editedNumber() const override { return OldGoNo; }
    QString reversalSql() const override { return ReverseSql; }
    QString savedKindSql(const QString& number) const override;
    // 取消 gives up a payment without asking.
    bool cancelAsks() const override { return false; }
    // With bills listed, an operator under W9 keeps the payment date.
    void billsListed(int count) override;
};
