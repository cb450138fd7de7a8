#pragma once

#include "printing/layouts/RunTimeLine.h"

#include <QString>

#include <vector>

namespace rpt {
struct Band;
}

// The detail line of the purchase and sale contract is built when the
// contract prints, under the column rules of its page header, so that a
// column's width is set in one place: the header. The geometry is worked out
// apart from the layout (BuildPactLine) and then placed into the detail band.
namespace printing::layouts::pact {

using runtimeline::HeaderRule;
// Label `index` 1..8: name, pattern, unit, quantity, unit price, amount,
// delivery date, row remark.
using runtimeline::LineLabel;
using runtimeline::LineRule;

struct PactLine {
    std::vector<LineRule> rules;
    std::vector<LineLabel> labels;
};

// The header rules from the left border to the right border (QRShape32,
// QRShape35 … QRShape42). Each line rule falls on its header rule's line,
// 1 pixel above the band's top; the labels are given top 7: name, pattern,
// delivery date and remark from 2 pixels right of their rule, the unit
// centred from 17 pixels right of its rule, quantity, price and amount
// right-aligned ending 2 pixels before the next rule. Fewer than nine rules
// give no line.
PactLine BuildPactLine(const std::vector<HeaderRule>& headerRules);

enum class RuleKind { Horizontal = 1, Vertical = 2 };

// A rule of the line in the detail band: a vertical one 24 pixels high, a
// horizontal one 731 pixels wide; pen width 1.
void AddPactRule(rpt::Band& detail, RuleKind kind, double left, double top);
// The label of the line in the detail band, 6 pixels above the top it is
// given: transparent, 11 pt, the remark (label 8) 10 pt.
void AddPactLabel(rpt::Band& detail, const LineLabel& label);

// The names the placed items go by: "PactLabel1" … and "PactRule1" ….
QString pactLabelName(int index);
QString pactRuleName(int index);

} // namespace printing::layouts::pact
