#pragma once

#include "printing/layouts/RunTimeLine.h"

#include <QString>

#include <vector>

namespace rpt {
struct Band;
}

// The detail line of the sales delivery note is built when the note prints,
// under the column rules of its page header, so that a column's width is set
// in one place: the header. The geometry is worked out apart from the layout
// (BuildDeliveryLine) and then placed into the detail band.
namespace printing::layouts::delivery {

using runtimeline::HeaderRule;
// Label `index` 1..7: name, pattern, unit, quantity, unit price, amount,
// row remark.
using runtimeline::LineLabel;
using runtimeline::LineRule;

struct DeliveryLine {
    std::vector<LineRule> rules;
    std::vector<LineLabel> labels;
};

// The header rules from the left border to the right border (QRShape89,
// QRShape90, QRShape116, QRShape91, QRShape94, QRShape95, QRShape96,
// QRShape97). Each line rule falls on its header rule's line, 2 pixels
// above the band's top; the labels stand at top 6: name and pattern
// from 2 pixels right of their rule, the unit centred from 17 pixels right
// of its rule, quantity, price and amount right-aligned ending 2 pixels
// before the next rule, the remark from 2 pixels right of its rule. Fewer
// than eight rules give no line.
DeliveryLine BuildDeliveryLine(const std::vector<HeaderRule>& headerRules);

enum class RuleKind { Horizontal = 1, Vertical = 2 };

// A rule of the line in the detail band: a vertical one 25 pixels high, a
// horizontal one 780 pixels wide; pen width 1.
void AddDeliveryRule(rpt::Band& detail, RuleKind kind, double left, double top);
// The label of the line in the detail band: transparent, 11 pt, the remark
// (label 7) 10 pt.
void AddDeliveryLabel(rpt::Band& detail, const LineLabel& label);

// The names the placed items go by: "DeliveryLabel1" … and "DeliveryRule1" ….
QString deliveryLabelName(int index);
QString deliveryRuleName(int index);

} // namespace printing::layouts::delivery
