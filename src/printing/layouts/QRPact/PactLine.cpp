#include "printing/layouts/QRPact/PactLine.h"

namespace printing::layouts::pact {

namespace {

constexpr int headerRuleCount = 9;
constexpr double ruleWidth = 1;
constexpr double ruleHeight = 24;
constexpr double horizontalRuleWidth = 731;
constexpr double ruleTop = -1;
constexpr double labelTop = 7;
// The label stands this far above the top it is given, so that its text
// sits in the middle of the 24-pixel row.
constexpr double labelRaise = 6;
constexpr double labelHeight = 17;
constexpr double textGap = 2;
constexpr double unitIndent = 17;
constexpr int remarkLabel = 8;

} // namespace

PactLine BuildPactLine(const std::vector<HeaderRule>& headerRules) {
    PactLine line;
    if (int(headerRules.size()) < headerRuleCount)
        return line;
    std::vector<double> x;
    for (int i = 0; i < headerRuleCount; ++i) {
        x.push_back(runtimeline::lineOf(headerRules[std::size_t(i)]));
        line.rules.push_back({x.back() - ruleWidth / 2, ruleTop});
    }
    // Label i stands in the column between rules i - 1 and i (0-based).
    const auto column = [&](int index, double gap, rpt::Alignment alignment) {
        line.labels.push_back(runtimeline::labelBetween(
            index, x[std::size_t(index - 1)], x[std::size_t(index)], gap, gap, labelTop, alignment));
    };
    column(1, textGap, rpt::Alignment::Left);
    column(2, textGap, rpt::Alignment::Left);
    // Centred in its column: as far in from the right rule as from the left.
    column(3, unitIndent, rpt::Alignment::Center);
    for (int index = 4; index <= 6; ++index)
        column(index, textGap, rpt::Alignment::Right);
    column(7, textGap, rpt::Alignment::Left);
    column(remarkLabel, textGap, rpt::Alignment::Left);
    return line;
}

void AddPactRule(rpt::Band& detail, RuleKind kind, double left, double top) {
    const bool vertical = kind == RuleKind::Vertical;
    runtimeline::addRule(
        detail, QStringLiteral("PactRule"),
        {vertical, vertical ? ruleWidth : horizontalRuleWidth, vertical ? ruleHeight : ruleWidth}, left, top);
}

void AddPactLabel(rpt::Band& detail, const LineLabel& label) {
    LineLabel placed = label;
    placed.top -= labelRaise;
    runtimeline::addLabel(detail, pactLabelName(label.index), placed, labelHeight,
                          label.index == remarkLabel ? 10 : 11);
}

QString pactLabelName(int index) {
    return QStringLiteral("PactLabel") + QString::number(index);
}

QString pactRuleName(int index) {
    return QStringLiteral("PactRule") + QString::number(index);
}

} // namespace printing::layouts::pact
