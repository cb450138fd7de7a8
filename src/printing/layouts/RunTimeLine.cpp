/*
 * Places a run-time detail line into a band. labelBetween works out a label's box from two column
 * lines and two gaps, addRule appends a one-pixel line shape numbered after the shapes already in
 * the band with its prefix, and addLabel appends a transparent label in the band's font at a given
 * size.
 */
#include "printing/layouts/RunTimeLine.h"

#include "platform/rpt/Band.h"
#include "platform/rpt/Items.h"

#include <algorithm>
#include <variant>

namespace printing::layouts::runtimeline {

LineLabel labelBetween(int index, double leftLine, double rightLine, double leftGap, double rightGap,
                       double top, rpt::Alignment alignment) {
    const double left = leftLine + leftGap;
    const double right = rightLine - rightGap;
    // Example: lines at 100 and 180 with gaps 3 and 2 give left 103 and width 75. Gaps wider than
    // the span give width 0 instead of a negative width.
    return {index, left, top, std::max(0.0, right - left), alignment};
}

void addRule(rpt::Band& detail, const QString& prefix, const RuleShape& shape, double left, double top) {
    // Counts every shape whose name starts with the prefix, so with R1 and R2 present the new rule
    // is R3. A shape with a longer name that starts with the prefix counts too.
    int placed = 0;
    for (const rpt::Item& item : detail.items)
        if (std::holds_alternative<rpt::Shape>(item) && rpt::common(item).name.startsWith(prefix))
            ++placed;
    rpt::Shape rule;
    rule.name = prefix + QString::number(placed + 1);
    rule.left = left;
    rule.top = top;
    rule.kind = shape.vertical ? rpt::ShapeKind::VerticalLine : rpt::ShapeKind::HorizontalLine;
    rule.width = shape.width;
    rule.height = shape.height;
    rule.pen.width = 1;
    detail.items.emplace_back(std::move(rule));
}

void addLabel(rpt::Band& detail, const QString& name, const LineLabel& label, double height, double points) {
    rpt::Label made;
    made.name = name;
    made.left = label.left;
    made.top = label.top;
    made.width = label.width;
    made.height = height;
    made.alignment = label.alignment;
    made.transparent = true;
    made.parentFont = false;
    // The band's font is copied first and only its size is changed, so the label keeps the band's
    // face and style.
    made.font = detail.font;
    made.font.points = points;
    detail.items.emplace_back(std::move(made));
}

} // namespace printing::layouts::runtimeline
