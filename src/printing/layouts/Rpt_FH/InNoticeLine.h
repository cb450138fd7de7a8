#pragma once

#include "printing/layouts/RunTimeLine.h"

#include <QString>

#include <vector>

namespace rpt {
struct Band;
}

// The detail line of the inbound notice is built when the notice prints,
// under the column rules of its page header, so that a column's width is set
// in one place: the header. The geometry is worked out apart from the layout
// (BuildInNoticeLine) and then placed into the detail band.
namespace printing::layouts::innotice {

// Columns of the line, left to right: code, name, generic name,
// pack size (规格), unit, quantity, unit price, retail price, amount, packing,
// pieces, loose, maker, batch, validity, approval number; the wide notice
// adds the acceptance column.
constexpr int columnCount = 16;
constexpr int wideColumnCount = 17;

// Label numbers of the columns the line feeding treats apart.
enum Column {
    Code = 1,
    Name = 2,
    GenericName = 3,
    Pattern = 4,
    Unit = 5,
    Quantity = 6,
    UnitPrice = 7,
    RetailPrice = 8,
    Amount = 9,
    Packing = 10,
    Pieces = 11,
    Loose = 12,
    Maker = 13,
    Batch = 14,
    Validity = 15,
    Approval = 16,
    Acceptance = 17,
};

using runtimeline::HeaderRule;
using runtimeline::LineLabel; // index 1..17, as Column
using runtimeline::LineRule;

struct InNoticeLine {
    std::vector<LineRule> rules;
    std::vector<LineLabel> labels;
};

// The header rules from the left border to the right border of the
// approval column (17 of them). Each line rule falls on its header rule's
// line, 2 pixels above the band's top; the wide notice gets one more 33
// pixels right of the last, closing the acceptance column. The labels stand
// at top 6: text columns from 2 pixels right of their rule, the unit centred
// from 17 pixels right of its rule, the seven number columns right-aligned
// ending 2 pixels before the next rule. Fewer than 17 rules give no line.
InNoticeLine BuildInNoticeLine(const std::vector<HeaderRule>& headerRules, bool wide);

// A column rule of the line in the detail band: vertical, 25 pixels high,
// pen width 1. (The band's own bottom rule closes each row.)
void AddInNoticeRule(rpt::Band& detail, double left, double top);
// The label of the line in the detail band: transparent, in the band's font
// at 11 pt, the loose quantity at 10 pt.
void AddInNoticeLabel(rpt::Band& detail, const LineLabel& label);

// The names the placed items go by: "InNoticeLabel1" … and "InNoticeRule1" ….
QString inNoticeLabelName(int index);
QString inNoticeRuleName(int index);

} // namespace printing::layouts::innotice
