/*
 * Works out where the delivery note's detail line goes under the header's column rules, and adds
 * its rules and labels to a detail band. BuildDeliveryLine reads the x position of the first eight
 * header rules. It puts a vertical rule on each one and a label in each of the seven columns
 * between them. AddDeliveryRule and AddDeliveryLabel then place those items into the band.
 */
#include "printing/layouts/Rpt_OutNew/DeliveryLine.h"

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

} // namespace

DeliveryLine BuildDeliveryLine(const std::vector<HeaderRule>& headerRules) {
    DeliveryLine line;
    // With fewer than eight header rules the returned line stays empty, so no rule or label is
    // placed.
    if (int(headerRules.size()) < headerRuleCount)
        return line;
    std::vector<double> x;
    for (int i = 0; i < headerRuleCount; ++i) {
        x.push_back(runtimeline::lineOf(headerRules[std::size_t(i)]));
        // Each rule is shifted left by half its width so it sits centred on the header rule: a
        // header rule at x = 100 gives a rule from 99.5 to 100.5, drawn from 2 above the band top.
        line.rules.push_back({x.back() - ruleWidth / 2, ruleTop});
    }
    // Label i stands in the column between rules i - 1 and i (0-based).
    const auto column = [&](int index, double leftGap, double rightGap, rpt::Alignment alignment) {
        line.labels.push_back(runtimeline::labelBetween(
            index, x[std::size_t(index - 1)], x[std::size_t(index)], leftGap, rightGap, labelTop, alignment));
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
    // Vertical rules are 1 wide and 25 high; horizontal rules are 780 wide and 1 high.
    const bool vertical = kind == RuleKind::Vertical;
    runtimeline::addRule(
        detail, QStringLiteral("DeliveryRule"),
        {vertical, vertical ? ruleWidth : horizontalRuleWidth, vertical ? ruleHeight : ruleWidth}, left, top);
}

void AddDeliveryLabel(rpt::Band& detail, const LineLabel& label) {
    // Label 7 passes 10 as the last argument where every other label passes 11.
    runtimeline::addLabel(detail, deliveryLabelName(label.index), label, labelHeight,
                          label.index == 7 ? 10 : 11);
}

QString deliveryLabelName(int index) {
    return QStringLiteral("DeliveryLabel") + QString::number(index);
}

QString deliveryRuleName(int index) {
    return QStringLiteral("DeliveryRule") + QString::number(index);
}

} // namespace printing::layouts::delivery
