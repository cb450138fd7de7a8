#pragma once

#include "finance/MoneyQuery/HeadQuery.h"

class QPushButton;

// The saved client receipts of the unit ("来款录入查询"): the business
// receipts or those that used the clients' advances, a receipt's ledger rows,
// and the receipt reopened to modify.
class TQryCome_F : public finance::HeadQueryWindow {
    Q_OBJECT
  public:
    explicit TQryCome_F(const QString& instanceName = QStringLiteral("QryCome_F"));

    QPushButton* btnSupplyStat;
    QPushButton* btnComSun;

    void ShowBusinessReceipts() { RunQuery(); }
    void btnSupplyStatClick();
    void btnComSunClick();
    // The salesman's column only where the parameter shows salesmen.
    Q_INVOKABLE void SetColumnVisibility() override;

  protected:
    void OpenLinkedRows(const QString& fragment) override;
    void OpenEntry() override;
};
