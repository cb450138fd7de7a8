#pragma once

#include "printing/layouts/LayoutFormBase.h"

#include <QString>

#include <memory>

// The layout form of the quotation's price list (QuickRepOutPrice), the
// stock-out note with ruled blank rows (QuickRepOutLine), the purchase order
// (QuickRepaIndent) and the parts supply note with big class and remittance
// block (QuickRepOut2). Three print their query one detail band per row; the
// ruled note feeds its own lines and fills its last page with blank rows.
// The print routines fill the heads and the paging; this form formats
// quantities and money as they print, keeps prices off prints without
// prices, totals the two stock-out notes, spells their amounts in capitals,
// prints long texts smaller and hands the notes to the preview.
class TQROut3_F : public printing::layouts::LayoutFormBase {
  public:
    explicit TQROut3_F(printing::layouts::LayoutLoader loader);

  protected:
    // The layout, on first use bound to its query or given its line feeding,
    // and given its print events.
    void prepareLayout(const QString& name, rpt::Report& layout) override;

  private:
    void cacuOutLineTotals();
    void cacuOut2Totals();

    void preparePriceList(rpt::Report& report);
    void prepareLineNote(rpt::Report& report);
    void preparePurchaseOrder(rpt::Report& report);
    void prepareSupplyNote(rpt::Report& report);

    std::shared_ptr<rpt::DataSource> lineRows_;
};
