#include "printing/layouts/QRPact/OutListLine.h"

#include "core/text/DisplayFormats.h"
#include "platform/rpt/Band.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Items.h"
#include "printing/layouts/FontRules.h"
#include "printing/layouts/LayoutFormBase.h"

#include <QDebug>
#include <QStringList>

namespace printing::layouts::outlist {

namespace {

constexpr int headerRuleCount = 8;
constexpr int labelCount = 7;
constexpr int remarkLabel = 7;
constexpr double ruleWidth = 1;
constexpr double ruleHeight = 25;
constexpr double horizontalRuleWidth = 780;
constexpr double ruleTop = -2;
constexpr double labelTop = 6;
constexpr double labelHeight = 17;
constexpr double textGap = 2;
constexpr double unitIndent = 17;

// Where an item stands while it must not print, and where the top rule
// stands when it prints.
constexpr double offPage = -5000;
constexpr double topRuleLeft = 2;

const QString topRule = QStringLiteral("QRShapeTop");

// The header's column rules, left border to right border.
const QStringList& headerRuleNames() {
    static const QStringList names = {
        QStringLiteral("QRShape89"), QStringLiteral("QRShape90"), QStringLiteral("QRShape116"),
        QStringLiteral("QRShape91"), QStringLiteral("QRShape94"), QStringLiteral("QRShape95"),
        QStringLiteral("QRShape96"), QStringLiteral("QRShape97"),
    };
    return names;
}

// The header rules as the layout has them; none when one is missing.
std::vector<HeaderRule> headerRules(rpt::Report& report) {
    std::vector<HeaderRule> rules;
    for (const QString& name : headerRuleNames()) {
        const rpt::ItemBase* rule = itemOf(report, name);
        if (!rule) {
            qWarning().noquote() << report.name << ": no header rule" << name;
            return {};
        }
        rules.push_back({rule->left, rule->width});
    }
    return rules;
}

rpt::Band* bandNamed(rpt::Report& report, const QString& name) {
    for (rpt::Band& band : report.bands)
        if (band.name == name)
            return &band;
    return nullptr;
}

// A long name or pattern prints smaller in its own column, on its own line
// only.
std::vector<FontRuleRow> lineFonts(const LineNames& names) {
    return {{names.labelName(1), FontRule::elseBand({{20, 10}})},
            {names.labelName(2), FontRule::elseBand({{16, 10}})}};
}

} // namespace

OutListLine BuildOutListLine(const std::vector<HeaderRule>& headerRules) {
    OutListLine line;
    if (int(headerRules.size()) < headerRuleCount)
        return line;
    std::vector<double> x;
    for (int i = 0; i < headerRuleCount; ++i) {
        x.push_back(runtimeline::lineOf(headerRules[std::size_t(i)]));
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
    column(remarkLabel, textGap, textGap, rpt::Alignment::Left);
    return line;
}

void AddOutListRule(rpt::Band& detail, const LineNames& names, RuleKind kind, double left, double top) {
    const bool vertical = kind == RuleKind::Vertical;
    runtimeline::addRule(
        detail, names.rulePrefix,
        {vertical, vertical ? ruleWidth : horizontalRuleWidth, vertical ? ruleHeight : ruleWidth}, left, top);
}

void AddOutListLabel(rpt::Band& detail, const LineNames& names, const LineLabel& label) {
    runtimeline::addLabel(detail, names.labelName(label.index), label, labelHeight,
                          label.index == remarkLabel ? 10 : 11);
}

bool PlaceOutListLine(rpt::Report& report, const QString& detailBand, const LineNames& names) {
    rpt::Band* detail = bandNamed(report, detailBand);
    if (!detail) {
        qWarning().noquote() << report.name << ": no detail band" << detailBand;
        return false;
    }
    const OutListLine line = BuildOutListLine(headerRules(report));
    if (line.labels.empty())
        return false;
    for (const LineRule& rule : line.rules)
        AddOutListRule(*detail, names, RuleKind::Vertical, rule.left, rule.top);
    for (const LineLabel& label : line.labels)
        AddOutListLabel(*detail, names, label);
    // Installed once the labels stand in the band; every print starts from
    // the design sizes.
    printFontRules(report, lineFonts(names));
    return true;
}

void FillOutListRow(rpt::Report& report, const LineNames& names, const rpt::DataSource& row) {
    const auto set = [&](int index, const QString& text) {
        setItemText(report, names.labelName(index), text);
    };
    const auto trimmed = [&row](const char* column) { return row.text(QLatin1String(column)).trimmed(); };
    set(1, trimmed("Material_Name"));
    set(2, trimmed("Material_Pattern"));
    set(3, trimmed("MaterialUnit_Name"));
    set(4, TMVars::FormatQuantity(row.value(QStringLiteral("PerOut_Num"))));
    set(5, priceText(TMVars::FormatAmountGrouped(row.value(QStringLiteral("Out_UnitPrice")))));
    set(6, priceText(TMVars::FormatAmountGrouped(row.value(QStringLiteral("CurOut_Amt")))));
    set(7, trimmed("Row_Remark"));
}

void ClearOutListRow(rpt::Report& report, const LineNames& names) {
    for (int index = 1; index <= labelCount; ++index)
        setItemText(report, names.labelName(index), {});
}

void PrintOutListHead(rpt::Report& report) {
    rpt::Report* note = &report;
    chainBeforePrint(report, [note] {
        if (rpt::ItemBase* rule = itemOf(*note, topRule))
            rule->left = offPage;
        GoodsHeads heads;
        heads.nameHead = QStringLiteral("lNameOut2");
        setGoodsHeads(*note, heads);
    });
    // The engine reads an item's place after every band is placed, so the
    // page header's title, laid out before the second header band on each
    // page, sets the top rule's place for that page.
    chainOnPrint(report, QStringLiteral("lTitleOut2"), [note](const rpt::ItemBase&, int page, int, QString&) {
        if (rpt::ItemBase* rule = itemOf(*note, topRule))
            rule->left = page > 1 ? topRuleLeft : offPage;
    });
}

} // namespace printing::layouts::outlist
