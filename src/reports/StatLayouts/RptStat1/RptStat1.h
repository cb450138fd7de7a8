#pragma once

#include "printing/layouts/LayoutFormBase.h"

#include <QString>

// The statistics layout form of the stock-in detail and client purchase
// summary tables:
// - QuickRepAuditorMemo "入库明细表" on QAuditorMemo;
// - QuickRepClientSell "客户购物汇总表" on QClientSell.
// Both preview in a child of the main window on A4, titled by their title
// label.
class TRptStat1_F : public printing::layouts::LayoutFormBase {
  public:
    explicit TRptStat1_F(printing::layouts::LayoutLoader loader);

  protected:
    // The layout, on first use bound to its query and given its print rules.
    void prepareLayout(const QString& name, rpt::Report& layout) override;
};
