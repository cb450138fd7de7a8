/*
 * Turns the header's column rules into the rules and labels of the inbound notice's detail line,
 * then places them in the detail band. BuildInNoticeLine is only arithmetic on the 17 header
 * rules; the caller passes each result to AddInNoticeRule and AddInNoticeLabel. Labels are named
 * by inNoticeLabelName, which is how the filling code finds them on every row.
 */
#include "printing/layouts/Rpt_FH/InNoticeLine.h"

namespace printing::layouts::innotice {

namespace {

constexpr int headerRuleCount = columnCount + 1;
// Half of ruleWidth is taken off each x so the 1-pixel line rule is centred on its header line.
constexpr double ruleWidth = 1;
constexpr double ruleHeight = 25;
constexpr double ruleTop = -2;
constexpr double acceptanceWidth = 33;
constexpr double labelTop = 6;
constexpr double labelHeight = 17;
constexpr double textGap = 2;
constexpr double unitIndent = 17;

// Covers labels 6 to 12: quantity, unit price, retail price, amount, packing, pieces and loose,
// the seven right-aligned columns.
bool isNumberColumn(int index) {
    return index >= Quantity && index <= Loose;
}

} // namespace

InNoticeLine BuildInNoticeLine(const std::vector<HeaderRule>& headerRules, bool wide) {
    InNoticeLine line;
    // Rules beyond the seventeenth are ignored.
    if (int(headerRules.size()) < headerRuleCount)
        return line;
    std::vector<double> x;
    for (int i = 0; i < headerRuleCount; ++i)
        x.push_back(runtimeline::lineOf(headerRules[std::size_t(i)]));
    if (wide)
        x.push_back(x.back() + acceptanceWidth);
    for (double at : x)
        line.rules.push_back({at - ruleWidth / 2, ruleTop});

    // Label i stands in the column between rules i - 1 and i (0-based).
    const int labels = wide ? wideColumnCount : columnCount;
    for (int index = 1; index <= labels; ++index) {
        // Example: the unit (label 5) spans x[4] to x[5] with 17 of indent on each side, centred.
        // Label 7 spans x[6] to x[7] with 2 on each side, right-aligned.
        const double gap = index == Unit ? unitIndent : textGap;
        const rpt::Alignment alignment = index == Unit           ? rpt::Alignment::Center
                                         : isNumberColumn(index) ? rpt::Alignment::Right
                                                                 : rpt::Alignment::Left;
        line.labels.push_back(runtimeline::labelBetween(
            index, x[std::size_t(index - 1)], x[std::size_t(index)], gap, gap, labelTop, alignment));
    }
    return line;
}

void AddInNoticeRule(rpt::Band& detail, double left, double top) {
    runtimeline::addRule(detail, QStringLiteral("InNoticeRule"), {true, ruleWidth, ruleHeight}, left, top);
}

void AddInNoticeLabel(rpt::Band& detail, const LineLabel& label) {
    // Only the loose-quantity label prints at 10 points; every other label prints at 11.
    runtimeline::addLabel(detail, inNoticeLabelName(label.index), label, labelHeight,
                          label.index == Loose ? 10 : 11);
}

QString inNoticeLabelName(int index) {
    return QStringLiteral("InNoticeLabel") + QString::number(index);
}

QString inNoticeRuleName(int index) {
    return QStringLiteral("InNoticeRule") + QString::number(index);
}

} // namespace printing::layouts::innotice
