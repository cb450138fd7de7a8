#pragma once

#include "printing/layouts/LayoutFormBase.h"

#include "platform/rpt/Style.h"

#include <QString>

#include <vector>

namespace rpt {
struct Band;
}

// The statistics form of the stock-in list with supplier details
// (QuickRepIn, 220 × 140 mm): the print routine sets the paging fields and
// the heads, then PrepareInListLayout totals the lines and rules the detail
// band under the page header's column separators; the need-data event writes
// one bill line per row and blank ruled rows after the last.
namespace printing::layouts {

// A rule of the detail band: a vertical line through the row or the
// horizontal line under it.
struct DetailRule {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool vertical = true;
};

// A cell label of the detail band.
struct DetailLabel {
    QString name;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    rpt::Alignment alignment = rpt::Alignment::Left;
    double points = 11;
};

struct InListRuling {
    std::vector<DetailRule> rules;
    std::vector<DetailLabel> labels; // name, pattern, unit, quantity, price, amount, remark
};

// The cell labels' names, in column order.
const QStringList& inListCellNames();

// The detail band's rules and labels under the page header's eight column
// separators, given by their left edges from left to right: a vertical rule
// per separator (32 px left of it, 65 px wide so its line falls on the
// separator's), a horizontal rule 780 px wide under the row, and a label
// inside each of the seven columns. Fewer than two separators give nothing.
InListRuling inListRuling(const std::vector<double>& separators);

// Puts the rules and labels on the band in place of any put there before.
void putInListRuling(rpt::Band& band, const InListRuling& ruling);

} // namespace printing::layouts

class TRptStat7_F : public printing::layouts::LayoutFormBase {
  public:
    explicit TRptStat7_F(printing::layouts::LayoutLoader loader);

  protected:
    // The layout, on first use given its line feeding and print events.
    void prepareLayout(const QString& name, rpt::Report& layout) override;

  private:
    void prepareIn(rpt::Report& report);
    void cacuInListTotals();
    void prepareInListLayout();
};
