#pragma once

#include "finance/MoneyQuery/DueQuery.h"

// What the unit still owes its suppliers on its stock-in bills ("应付款查询"),
// with the payments of the bill under the cursor.
class TQryNeedPay_F : public finance::DueQueryWindow {
    Q_OBJECT
  public:
    explicit TQryNeedPay_F(const QString& instanceName = QString());

    void ShowPaymentRows() { ShowBillRows(); }
};
