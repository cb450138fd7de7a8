#pragma once

#include "finance/MoneyQuery/LedgerQuery.h"

// The payables and payments ledger line by line ("实付明细查询",
// "其它支出款项查询", "关联实付业务明细", or embedded): payments of stock-in
// bills in mode 'A', every other kind of money otherwise; a row's stock-in
// bill is browsed or modified from it.
class TQrySupplierPay_F : public finance::LedgerQueryWindow {
    Q_OBJECT
  public:
    // No instance name: an embedded copy, never listed as open.
    explicit TQrySupplierPay_F(const QString& instanceName = {});

  protected:
    void ownColumnVisibility() override;
};
