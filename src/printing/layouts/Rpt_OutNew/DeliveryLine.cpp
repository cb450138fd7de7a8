#include "printing/layouts/Rpt_OutNew/DeliveryLine.h"

#include "platform/rpt/Band.h"
#include "platform/rpt/Items.h"

#include <algorithm>
#include <variant>

namespace printing::layouts::delivery {

namespace {

constexpr int headerRuleCount = 8;
constexpr double ruleWidth = 1;
constexpr double ruleHeight = 25;
constexpr double horizontalRuleWidth = 780;
constexpr double ruleTop = -2;
constexpr double labelTop = 6;
constexpr double labelHeight = 17;
constexpr double textGap = 2;
constexpr double unitIndent = 17;

double lineOf(const HeaderRule& rule) {
    return rule.left + rule.width / 2;
}

} // namespace

DeliveryLine BuildDeliveryLine(const std::vector<HeaderRule>& headerRules) {
    DeliveryLine line;
    if (int(headerRules.size()) < headerRuleCount)
        return line;
    std::vector<double> x;
    for (int i = 0; i < headerRuleCount; ++i) {
        x.push_back(lineOf(headerRules[std::size_t(i)]));
        line.rules.push_back({x.back() - ruleWidth / 2, ruleTop});
    }
    // Label i stands in the column between rules i - 1 and i (0-based).
    const auto column = [&](int index, double leftGap, double rightGap, rpt::Alignment alignment) {
        const double left = x[std::size_t(index - 1)] + leftGap;
        const double right = x[std::size_t(index)] - rightGap;
        line.labels.push_back({index, left, labelTop, std::max(0.0, right - left), alignment});
    };
    column(1, textGap, textGap, rpt::Alignment::Left);
    column(2, textGap, textGap, rpt::Alignment::Left);
    // Centred in its column: as far in from the right rule as from the left.
    column(3, unitIndent, unitIndent, rpt::Alignment::Center);
    for (int index = 4; index <= 6; ++index)
        column(index, textGap, textGap, rpt::Alignment::Right);
    column(7, textGap, textGap, rpt::Alignment::Left);
    return line;
}

void AddDeliveryRule(rpt::Band& detail, RuleKind kind, double left, double top) {
    int placed = 0;
    for (const rpt::Item& item : detail.items)
        if (std::holds_alternative<rpt::Shape>(item) &&
            rpt::common(item).name.startsWith(QLatin1String("DeliveryRule")))
            ++placed;
    rpt::Shape rule;
    rule.name = deliveryRuleName(placed + 1);
    rule.left = left;
    rule.top = top;
    rule.kind = kind == RuleKind::Vertical ? rpt::ShapeKind::VerticalLine : rpt::ShapeKind::HorizontalLine;
    rule.width = kind == RuleKind::Vertical ? ruleWidth : horizontalRuleWidth;
    rule.height = kind == RuleKind::Vertical ? ruleHeight : ruleWidth;
    rule.pen.width = 1;
    detail.items.emplace_back(std::move(rule));
}

void AddDeliveryLabel(rpt::Band& detail, const LineLabel& label) {
    rpt::Label made;
    made.name = deliveryLabelName(label.index);
    made.left = label.left;
    made.top = label.top;
    made.width = label.width;
    made.height = labelHeight;
    made.alignment = label.alignment;
    made.transparent = true;
    made.parentFont = false;
    made.font = detail.font;
    made.font.points = label.index == 7 ? 10 : 11;
    detail.items.emplace_back(std::move(made));
}

QString deliveryLabelName(int index) {
    return QStringLiteral("DeliveryLabel") + QString::number(index);
}

QString deliveryRuleName(int index) {
    return QStringLiteral("DeliveryRule") + QString::number(index);
}

} // namespace printing::layouts::delivery
