#pragma once

#include "printing/layouts/LayoutFormBase.h"

#include <QString>

// The statistics layout form of the daily and monthly money tables:
// QuickRepDay ("现金收支日报", query QDay) and QuickRepMonth ("月份收支汇总表",
// query QMonth). The monthly table's "累  计" line (ltotalGet, ltotalPay,
// ltotalRemain) is its filler's.
class TRptStatMoney_F : public printing::layouts::LayoutFormBase {
  public:
    explicit TRptStatMoney_F(printing::layouts::LayoutLoader loader);

  protected:
    // The layout, on first use bound to its query and given its print rules.
    void prepareLayout(const QString& name, rpt::Report& layout) override;

  private:
    // "收支净额： " under the totals: income less expense as the two sums
    // printed, so the figure always agrees with them.
    void prepareDay(rpt::Report& layout);
};
