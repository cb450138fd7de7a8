#pragma once

#include "finance/MoneyQuery/LedgerQuery.h"

class QPushButton;

// The receivables and receipts ledger line by line ("实收明细查询",
// "其它款项查询", "关联业务明细", or embedded): receipts against outbound
// bills in mode 'A', every other kind of money otherwise; a row's outbound
// bill is browsed or modified from it.
class TQrySupplierGet_F : public finance::LedgerQueryWindow {
    Q_OBJECT
  public:
    // No instance name: an embedded copy, never listed as open.
    explicit TQrySupplierGet_F(const QString& instanceName = {});

    QPushButton* btnSupplyStat;
    QPushButton* btnComSun;

    void btnSupplyStatClick();
    void btnComSunClick();

  protected:
    void ownColumnVisibility() override;
};
