#pragma once

#include "finance/MoneyQuery/HeadQuery.h"

// The saved supplier payments of the unit ("付款录入查询"), the twin of the
// client receipt list without its reports.
class TQryGoAmt_F : public finance::HeadQueryWindow {
    Q_OBJECT
  public:
    explicit TQryGoAmt_F(const QString& instanceName = QStringLiteral("QryGoAmt_F"));

    void ShowBusinessPayments() { RunQuery(); }

  protected:
    void OpenLinkedRows(const QString& fragment) override;
    void OpenEntry() override;
};
