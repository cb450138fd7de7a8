#pragma once

#include "printing/layouts/LayoutFormBase.h"

#include <QString>

#include <memory>

namespace rpt {
class DataSource;
}

// The layout form of four outbound documents: the sales delivery note
// (QuickRepXSSHD, its detail line built under its header's column rules, the
// grand totals on the last page only), the sales price list bound to ADOQOut
// (QuickRepOutPrice), the sales note with pieces (QuickRepOut_19) and the
// validity note (QuickRepOut_20), both fed line by line from ADOQuery1.
class TRpt_OutNew_F : public printing::layouts::LayoutFormBase {
  public:
    explicit TRpt_OutNew_F(printing::layouts::LayoutLoader loader);

  protected:
    // The layout, on first use given its line feeding and print events.
    void prepareLayout(const QString& name, rpt::Report& layout) override;

  private:
    void prepareDeliveryNote(rpt::Report& report);
    void preparePriceList(rpt::Report& report);
    void preparePiecesNote(rpt::Report& report);
    void prepareValidityNote(rpt::Report& report);

    // Totals first, then the delivery note's line under its header rules
    // (once per form); the lines are left at their first row.
    void BuildDeliveryLine();
    // Grand totals of the delivery note, kept as the texts its last footer
    // prints.
    void CacuDeliveryTotals();
    // Totals of style "19" or "20" over ADOQuery1.
    void CacuOutStyleTotals(const QString& tag);

    std::shared_ptr<rpt::DataSource> outRows_;   // ADOQOut
    std::shared_ptr<rpt::DataSource> styleRows_; // ADOQuery1
    bool deliveryLineBuilt_ = false;
};
