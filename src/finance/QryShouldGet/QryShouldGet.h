#pragma once

#include "finance/MoneyQuery/DueQuery.h"

class QPushButton;

// What the clients still owe on the unit's outbound bills ("应收款查询"),
// with the receipts of the bill under the cursor, and the two client reports
// it leads to.
class TQryShouldGet_F : public finance::DueQueryWindow {
    Q_OBJECT
  public:
    explicit TQryShouldGet_F(const QString& instanceName = QString());

    QPushButton* btnSupplyStat;
    QPushButton* btnComSun;

    void ShowReceiptRows() { ShowBillRows(); }
    void btnSupplyStatClick();
    void btnComSunClick();
    // The salesman's column only where the parameter shows salesmen.
    Q_INVOKABLE void SetColumnVisibility() override;
};
