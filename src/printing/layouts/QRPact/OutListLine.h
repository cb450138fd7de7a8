#pragma once

#include "printing/layouts/RunTimeLine.h"

#include <QString>

#include <vector>

namespace rpt {
class DataSource;
class Report;
struct Band;
} // namespace rpt

// The detail line of the freight list, which the sales delivery note prints
// too: seven columns (name, pattern, unit, quantity, unit price, amount, row
// remark) built when the note prints, under the column rules of its page
// header, so that a column's width is set in one place: the header. The
// geometry is worked out apart from the layout (BuildOutListLine) and then
// placed into the detail band (PlaceOutListLine).
namespace printing::layouts::outlist {

using runtimeline::HeaderRule;
// Label `index` 1..7: name, pattern, unit, quantity, unit price, amount,
// row remark.
using runtimeline::LineLabel;
using runtimeline::LineRule;

struct OutListLine {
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
OutListLine BuildOutListLine(const std::vector<HeaderRule>& headerRules);

// What a layout calls the items it places: prefix + n.
struct LineNames {
    QString labelPrefix; // "OutListLabel"
    QString rulePrefix;  // "OutListRule"

    QString labelName(int index) const { return labelPrefix + QString::number(index); }
};

enum class RuleKind { Horizontal = 1, Vertical = 2 };

// A rule of the line in the detail band: a vertical one 25 pixels high, a
// horizontal one 780 pixels wide; pen width 1.
void AddOutListRule(rpt::Band& detail, const LineNames& names, RuleKind kind, double left, double top);
// The label of the line in the detail band: transparent, 11 pt, the remark
// (label 7) 10 pt.
void AddOutListLabel(rpt::Band& detail, const LineNames& names, const LineLabel& label);

// Builds the line under the report's header rules and places it into the
// detail band, with the smaller print of a long name or pattern. False, and
// logged, when the band or a header rule is missing: the note then prints
// without its line.
bool PlaceOutListLine(rpt::Report& report, const QString& detailBand, const LineNames& names);

// Line feeding: the current row into the seven labels (texts trimmed, the
// quantity formatted, price and amount grouped and empty under the no-price
// flag); a blank row empties them.
void FillOutListRow(rpt::Report& report, const LineNames& names, const rpt::DataSource& row);
void ClearOutListRow(rpt::Report& report, const LineNames& names);

// The page header's print events: the top rule of the second header band
// (QRShapeTop) prints from the second page on, and the name column's head
// (lNameOut2) carries the goods word.
void PrintOutListHead(rpt::Report& report);

} // namespace printing::layouts::outlist
