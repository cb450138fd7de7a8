#pragma once

#include "platform/rpt/Style.h"

#include <QString>

namespace rpt {
struct Band;
}

// A detail line built at run time under the column rules of its page header:
// the geometry is worked out apart from the layout, from the header rules as
// they stand, then placed into the detail band as rules and labels. The
// notes whose columns the operator's paper moves (the inbound notice, the
// sales delivery note) print their lines this way.
namespace printing::layouts::runtimeline {

// A column rule of the page header as it stands in the layout, in pixels.
// A rule shape draws its line in the middle of its width.
struct HeaderRule {
    double left = 0;
    double width = 1;
};

// Where the line of a header rule falls.
inline double lineOf(const HeaderRule& rule) {
    return rule.left + rule.width / 2;
}

struct LineRule {
    double left = 0;
    double top = 0;
};

// Label `index` (counted from 1 by the line's own columns).
struct LineLabel {
    int index = 0;
    double left = 0;
    double top = 0;
    double width = 0;
    rpt::Alignment alignment = rpt::Alignment::Left;
};

// The label between two column lines: `leftGap` in from the left line,
// `rightGap` in from the right one, never narrower than nothing.
LineLabel labelBetween(int index, double leftLine, double rightLine, double leftGap, double rightGap,
                       double top, rpt::Alignment alignment);

// A rule shape named `prefix` + n, n counting the rules of that prefix the
// band already holds; pen width 1.
struct RuleShape {
    bool vertical = true;
    double width = 1;
    double height = 25;
};
void addRule(rpt::Band& detail, const QString& prefix, const RuleShape& shape, double left, double top);

// A transparent label in the band's font at `points`.
void addLabel(rpt::Band& detail, const QString& name, const LineLabel& label, double height, double points);

} // namespace printing::layouts::runtimeline
