#pragma once

#include "printing/layouts/LayoutFormBase.h"

#include <QString>

// The statistics layout form of the sales list (QuickRepSaleList): a ruled
// list fed row by row from the query QAuditorOut, PrnPageRows lines a page,
// the last page filled with unruled blank lines, the total amount in every
// page footer and "页：n/count" under it.
// Also the two return tables of the report centre: purchase returns
// (QuickRepRetireIn on QAuditorIn, the amount behind the cost-price right)
// and sales returns (QuickRepRetireOut on QAuditorOut, the amount behind the
// retail-price right), previewed in a child window as "返厂退货清单" and
// "销售退货清单".
class TRptStatRetire_F : public printing::layouts::LayoutFormBase {
  public:
    explicit TRptStatRetire_F(printing::layouts::LayoutLoader loader);

  protected:
    // The layout, on first use given its row feed and print events.
    void prepareLayout(const QString& name, rpt::Report& layout) override;

  private:
    void prepareSaleList(rpt::Report& report);
    // Sums every row per page and writes the total amount (plain money
    // format, nothing under the no-price flag) into the footer.
    void totalSaleList();
};
