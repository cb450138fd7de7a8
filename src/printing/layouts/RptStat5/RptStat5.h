#pragma once

#include "printing/layouts/LayoutFormBase.h"

#include <QString>

// The statistics form of the stock quantity table (QuickRepSaveMemoNum, A4):
// one line per unit, store and goods with the quantity on hand. Its detail
// line is not bound to columns: the need-data event copies each row into the
// cells, pads the last page with empty ruled lines and prints long texts
// smaller. CacuSaveMemoNumTotals totals every row before the pages are made.
class TRptStat5_F : public printing::layouts::LayoutFormBase {
  public:
    explicit TRptStat5_F(printing::layouts::LayoutLoader loader);

    // In a child window of the main window on A4, titled "库存数量表".
    void preview(const QString& reportName) override;

  protected:
    // The layout, on first use given its line feeding and print events.
    void prepareLayout(const QString& name, rpt::Report& layout) override;

  private:
    void prepareStockTable(rpt::Report& report);
};

namespace printing::layouts {
// The point size of a stock-table cell for its text: the store name up to 8
// characters 9 pt, else 8; the goods name up to 20 characters 9 pt, else 8;
// the pattern (规格) and the origin up to 18 characters 9 pt, else 7. Other
// cells keep their size (none).
std::optional<double> stockTablePoints(const QString& cell, const QString& text);
} // namespace printing::layouts
