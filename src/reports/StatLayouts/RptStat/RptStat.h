#pragma once

#include "printing/layouts/LayoutFormBase.h"

#include <QString>

// The statistics layout form of the stock warning (QuickRepOwe, "库存预警表"),
// the sales summary (QuickRepSellMemo, "销售情况汇总表"), the sales results
// (QuickRepSellEarn, "销售业绩表") and the validity warning
// (QuickRepPeriodWarn, "有效期预警表"), each bound to its own query (QOwe,
// QSellMemo, QSellEarn, QPeriodWarn). The price text of the stock warning is
// QRDBText13 (Retail_Price; the warning binds it to Job_Price when wholesale
// prices are shown).
//
// The validity warning prints the production date and the validity date in
// one ruled box per line. To print without the production date the warning
// moves off the page the production-date heading QRLabelCreate_Date, its text
// QRDBTextCreate_Date and the two rules between the dates,
// QRShapeCreate_Date1 (heading) and QRShapeCreate_Date2 (lines); the validity
// heading QRLabelValid_Date and text QRDBTextValid_Date then move left into
// the production date's place and the box reads as one wide cell.
class TRptStat_F : public printing::layouts::LayoutFormBase {
  public:
    explicit TRptStat_F(printing::layouts::LayoutLoader loader);

  protected:
    // The layout, on first use bound to its query and given its print rules.
    void prepareLayout(const QString& name, rpt::Report& layout) override;
};
