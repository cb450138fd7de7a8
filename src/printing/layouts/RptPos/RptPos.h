#pragma once

#include "printing/layouts/LayoutFormBase.h"

#include <QString>

// The layout form of the prints on special stock: the single price label
// (QuickRepPriceLabel), sheets of price labels three or two to a row
// (QuickRepPriceLblBat, QuickRepPriceLbl2), the goods list that goes with a
// VAT invoice (QuickRepAddTax) and the clinic's fee receipt
// (QuickRepMediFee), the last two printed onto pre-printed forms. All read the
// rows of ADOQuery1; the print routines fill the cells that do not come from
// the rows and set the paging fields.
class TRptPos_F : public printing::layouts::LayoutFormBase {
  public:
    explicit TRptPos_F(printing::layouts::LayoutLoader loader);

  protected:
    // The layout, on first use given its line feeding.
    void prepareLayout(const QString& name, rpt::Report& layout) override;

  private:
    void prepareLabelSheet(rpt::Report& report, bool three);
    void prepareVatList(rpt::Report& report);
    void prepareReceipt(rpt::Report& report);
};
