#include "printing/layouts/Rpt_FH/InNoticeLine.h"

#include "platform/rpt/Band.h"
#include "platform/rpt/Items.h"

#include <algorithm>
#include <variant>

namespace printing::layouts::innotice {

namespace {

constexpr int headerRuleCount = columnCount + 1;
constexpr double ruleWidth = 1;
constexpr double ruleHeight = 25;
constexpr double ruleTop = -2;
constexpr double acceptanceWidth = 33;
constexpr double labelTop = 6;
constexpr double labelHeight = 17;
constexpr double textGap = 2;
constexpr double unitIndent = 17;

double lineOf(const HeaderRule& rule) {
    return rule.left + rule.width / 2;
}

bool isNumberColumn(int index) {
    return index >= Quantity && index <= Loose;
}

} // namespace

InNoticeLine BuildInNoticeLine(const std::vector<HeaderRule>& headerRules, bool wide) {
    InNoticeLine line;
    if (int(headerRules.size()) < headerRuleCount)
        return line;
    std::vector<double> x;
    for (int i = 0; i < headerRuleCount; ++i)
        x.push_back(lineOf(headerRules[std::size_t(i)]));
    if (wide)
        x.push_back(x.back() + acceptanceWidth);
    for (double at : x)
        line.rules.push_back({at - ruleWidth / 2, ruleTop});

    // Label i stands in the column between rules i - 1 and i (0-based).
    const int labels = wide ? wideColumnCount : columnCount;
    for (int index = 1; index <= labels; ++index) {
        const double gap = index == Unit ? unitIndent : textGap;
        const double left = x[std::size_t(index - 1)] + gap;
        const double right = x[std::size_t(index)] - gap;
        const rpt::Alignment alignment = index == Unit           ? rpt::Alignment::Center
                                         : isNumberColumn(index) ? rpt::Alignment::Right
                                                                 : rpt::Alignment::Left;
        line.labels.push_back({index, left, labelTop, std::max(0.0, right - left), alignment});
    }
    return line;
}

void AddInNoticeRule(rpt::Band& detail, double left, double top) {
    int placed = 0;
    for (const rpt::Item& item : detail.items)
        if (std::holds_alternative<rpt::Shape>(item) &&
            rpt::common(item).name.startsWith(QLatin1String("InNoticeRule")))
            ++placed;
    rpt::Shape rule;
    rule.name = inNoticeRuleName(placed + 1);
    rule.left = left;
    rule.top = top;
    rule.kind = rpt::ShapeKind::VerticalLine;
    rule.width = ruleWidth;
    rule.height = ruleHeight;
    rule.pen.width = 1;
    detail.items.emplace_back(std::move(rule));
}

void AddInNoticeLabel(rpt::Band& detail, const LineLabel& label) {
    rpt::Label made;
    made.name = inNoticeLabelName(label.index);
    made.left = label.left;
    made.top = label.top;
    made.width = label.width;
    made.height = labelHeight;
    made.alignment = label.alignment;
    made.transparent = true;
    made.parentFont = false;
    made.font = detail.font;
    made.font.points = label.index == Loose ? 10 : 11;
    detail.items.emplace_back(std::move(made));
}

QString inNoticeLabelName(int index) {
    return QStringLiteral("InNoticeLabel") + QString::number(index);
}

QString inNoticeRuleName(int index) {
    return QStringLiteral("InNoticeRule") + QString::number(index);
}

} // namespace printing::layouts::innotice
