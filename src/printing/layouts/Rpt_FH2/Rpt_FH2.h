#pragma once

#include "printing/layouts/LayoutFormBase.h"

#include <QString>

#include <memory>

// The layout form of the bills with page subtotals: the outbound and inbound
// notes (QuickRep_ZhengHeOut, QuickRep_ZhengHeIn), the inbound note on A4
// with retail prices (QuickRep_A4), the inbound list with preset selling
// prices (QuickRepPre_Price) and the supplier's sales note
// (QuickRepSupplierSale). All print the rows of ADOQueryOut, fed line by line
// into their detail labels with blank rows after the last line; each footer
// prints the sums of its own page, the grand totals and the amount in
// capitals. The print routines fill the heads and the paging and run the
// totals routine before printing.
class TRpt_FH2_F : public printing::layouts::LayoutFormBase {
  public:
    explicit TRpt_FH2_F(printing::layouts::LayoutLoader loader);

    // The supplier's note goes to the preview under the company name followed
    // by "销售单"; the others as their title label says.
    void preview(const QString& reportName) override;

  protected:
    // The layout, on first use given its line feeding and print events.
    void prepareLayout(const QString& name, rpt::Report& layout) override;

  private:
    void prepare(rpt::Report& report);

    std::shared_ptr<rpt::DataSource> rows_;
};
