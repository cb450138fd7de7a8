#pragma once

#include "printing/layouts/LayoutFormBase.h"

#include <QString>

#include <memory>

namespace rpt {
class DataSource;
}

// The layout form of two documents whose detail line is built when they
// print, under the column rules of their page header: the freight list of a
// stock-out bill with the client's contact and transport block
// (QuickRepHYFS, fed from ADOQOut) and the purchase and sale contract with
// its clauses and both parties (QuickRepaPact, fed from QaPact). A form made
// while the preview re-prints the freight list on A4 turns that layout to A4.
class TQRPact_F : public printing::layouts::LayoutFormBase {
  public:
    explicit TQRPact_F(printing::layouts::LayoutLoader loader);

  protected:
    // The layout, on first use given its line feeding and print events.
    void prepareLayout(const QString& name, rpt::Report& layout) override;

  private:
    void prepareFreightList(rpt::Report& report); // QuickRepHYFS
    void preparePact(rpt::Report& report);        // QuickRepaPact

    // Totals, then the freight list's line under its header rules (once per
    // form); the lines are left at their first row.
    void BuildOutListLine();
    // The freight list's quantity total, and its amount total and capitals
    // unless prices are hidden. The rows are left at their end.
    void CacuOutListTotals();
    // The contract's line under its header rules (once per form); the rows
    // are left at their first row. Its filler sets the totals.
    void BuildPactLine();

    // Made while the preview re-prints the freight list on A4.
    const bool a4Reprint_;
    std::shared_ptr<rpt::DataSource> outRows_;  // ADOQOut
    std::shared_ptr<rpt::DataSource> pactRows_; // QaPact
    bool outListLineBuilt_ = false;
    bool pactLineBuilt_ = false;
};
