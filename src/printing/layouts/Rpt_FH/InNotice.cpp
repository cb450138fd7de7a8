// The inbound notice (QuickRep_RKD): its detail line built under the
// header's column rules, fed from ADOQueryIn.

#include "printing/layouts/Rpt_FH/Rpt_FH.h"

#include "core/text/DisplayFormats.h"
#include "platform/rpt/Band.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Items.h"
#include "printing/engine/PrintOptions.h"
#include "printing/layouts/FontRules.h"
#include "printing/layouts/Rpt_FH/InNoticeLine.h"

#include <QDebug>

#include <cstdlib>
#include <memory>

namespace innoticelayout {

namespace fb = printing::layouts;
namespace nl = printing::layouts::innotice;

const QString noticeName = QStringLiteral("QuickRep_RKD");
// The layout that CacuInTotals and BuildInNoticeLine fetch through report() to write totals and to
// place the line.
const QString detailBand = QStringLiteral("DetailBandIn");

// The header's column rules, left border to the right border of the
// approval column: QRShape1 … QRShape17.
constexpr int headerRuleCount = nl::columnCount + 1;

// Returns the first band whose name matches, or nullptr when none does, so the caller can warn and
// stop instead of adding items to no band.
rpt::Band* bandNamed(rpt::Report& report, const QString& name) {
    for (rpt::Band& band : report.bands)
        if (band.name == name)
            return &band;
    return nullptr;
}

// The header rules as the layout has them; none when one is missing.
std::vector<nl::HeaderRule> headerRules(rpt::Report& report) {
    // Collects QRShape1 through QRShape17 in order (headerRuleCount is columnCount + 1 = 17),
    // keeping each shape's left and width for BuildInNoticeLine.
    std::vector<nl::HeaderRule> rules;
    for (int i = 1; i <= headerRuleCount; ++i) {
        const QString name = QStringLiteral("QRShape") + QString::number(i);
        const rpt::ItemBase* rule = fb::itemOf(report, name);
        if (!rule) {
            qWarning().noquote() << "QuickRep_RKD: no header rule" << name;
            // An empty list is returned rather than the rules found so far. BuildInNoticeLine
            // turns fewer than 17 rules into an empty line, so nothing is placed and the built
            // flag stays unset.
            return {};
        }
        rules.push_back({rule->left, rule->width});
    }
    return rules;
}

// Only the labels the line has: before the line is built, or for the
// acceptance column of the normal notice, there is nothing to fill.
void setLabel(rpt::Report& report, int index, const QString& text) {
    // The existence check lets clearRow walk all 17 indexes on the normal notice, which has no
    // acceptance label. It also lets a row be filled before the line's labels exist.
    const QString name = nl::inNoticeLabelName(index);
    if (fb::itemOf(report, name))
        fb::setItemText(report, name, text);
}

// Money cells of this notice use the grouped amount format before priceText. OutNote's amountText
// uses the ungrouped FormatAmount.
QString amount(const rpt::DataSource& row, const char* column) {
    return fb::priceText(TMVars::FormatAmountGrouped(row.value(QLatin1String(column))));
}

// Pieces and loose: both empty without a pack size.
void setPiecesAndLoose(rpt::Report& report, const rpt::DataSource& row) {
    // The split is taken from the row's In_Num. When there is none, both labels are still set, to
    // empty text, because the same labels serve every row and would otherwise keep the previous
    // row's figures.
    const std::optional<fb::PackSplit> split = fb::splitPacks(row, QStringLiteral("In_Num"));
    setLabel(report, nl::Pieces, split ? TMVars::FormatQuantity(split->pieces.toSqlText()) : QString());
    setLabel(report, nl::Loose, split ? TMVars::FormatQuantity(split->loose.toSqlText()) : QString());
}

// The acceptance column of the wide notice reads "合格" on every line
// unless the dialog asks for the conclusion to be left blank.
QString acceptanceText() {
    return fb::dialogTicked(QStringLiteral("cbConcludeNull")) ? QString() : QStringLiteral("合格");
}

// Runs once per row through the feed. Every column label is set on each call because the labels
// are shared by all rows. The acceptance text goes through setLabel, which skips it when the
// normal notice has no such label.
void fillRow(rpt::Report& report, const rpt::DataSource& row) {
    const auto trimmed = [&row](const char* column) { return row.text(QLatin1String(column)).trimmed(); };
    setLabel(report, nl::Code, fb::goodsCode(row));
    setLabel(report, nl::Name, trimmed("Material_Name"));
    setLabel(report, nl::GenericName, trimmed("Gen_Name"));
    setLabel(report, nl::Pattern, trimmed("Material_Pattern"));
    setLabel(report, nl::Unit, trimmed("MaterialUnit_Name"));
    // The quantity prints the raw In_Num. The pieces and loose columns below are the same figure
    // split by pack size.
    setLabel(report, nl::Quantity, TMVars::FormatQuantity(row.value(QStringLiteral("In_Num"))));
    setLabel(report, nl::UnitPrice, amount(row, "Unit_Price"));
    setLabel(report, nl::RetailPrice, amount(row, "Retail_Price"));
    setLabel(report, nl::Amount, amount(row, "In_Amt"));
    setLabel(report, nl::Packing, TMVars::FormatQuantity(row.value(QStringLiteral("Pack_Num"))));
    setPiecesAndLoose(report, row);
    setLabel(report, nl::Maker, trimmed("Create_Addr"));
    setLabel(report, nl::Batch, trimmed("Batch_No"));
    setLabel(report, nl::Validity, trimmed("Valid_Date"));
    setLabel(report, nl::Approval, trimmed("Authorize_No"));
    setLabel(report, nl::Acceptance, acceptanceText());
}

// Uses wideColumnCount so one loop clears both layouts; setLabel skips index 17 where it was never
// created.
void clearRow(rpt::Report& report) {
    for (int index = 1; index <= nl::wideColumnCount; ++index)
        setLabel(report, index, {});
}

// Prices and the validity print smaller than the line; a long name,
// generic name, pack size (规格), maker or approval number smaller still.
std::vector<fb::FontRuleRow> lineFonts() {
    const auto label = [](int index) { return nl::inNoticeLabelName(index); };
    // The price and validity labels carry a fixed size with no length steps. The long-text labels
    // keep the band font until their text passes the byte count given.
    return {{label(nl::UnitPrice), fb::FontRule::elseSize({}, 9)},
            {label(nl::RetailPrice), fb::FontRule::elseSize({}, 10)},
            {label(nl::Amount), fb::FontRule::elseSize({}, 10)},
            {label(nl::Validity), fb::FontRule::elseSize({}, 9)},
            {label(nl::Name), fb::FontRule::elseBand({{22, 10}})},
            {label(nl::GenericName), fb::FontRule::elseBand({{10, 10}})},
            {label(nl::Pattern), fb::FontRule::elseBand({{15, 10}})},
            {label(nl::Maker), fb::FontRule::elseBand({{14, 10}})},
            {label(nl::Approval), fb::FontRule::elseBand({{14, 10}})}};
}

} // namespace innoticelayout

// Wires the notice's print-time behaviour: goods heads, the row feed, page sums and the page
// number. The lambdas keep only the report's address, so the report must outlive them.
void TRpt_FH_F::prepareInNotice(rpt::Report& report) {
    namespace fb = printing::layouts;
    rpt::Report* notice = &report;
    // The goods heads are set again before each print rather than once here.
    fb::chainBeforePrint(report, [notice] {
        fb::GoodsHeads heads;
        heads.nameHead = QStringLiteral("QRLabel12");
        heads.specHead = QStringLiteral("QRLabel13");
        heads.tradeNameHead = QStringLiteral("QRLabel4");
        fb::setGoodsHeads(*notice, heads);
    });

    fb::LineFeed feed;
    feed.rows = inRows_;
    // The lambda reads inRows_ through this when it runs, so it fills from the data source's
    // current row at that moment.
    feed.fillRow = [this, notice] { innoticelayout::fillRow(*notice, *inRows_); };
    feed.clearRow = [notice] { innoticelayout::clearRow(*notice); };
    feedLines(report, std::move(feed));

    printPageSum(report, QStringLiteral("lSumNumIn"), QStringLiteral("PageSumNum"), false);
    printPageSum(report, QStringLiteral("lSumAmtIn"), QStringLiteral("PageSumAmt"), true);
    // QRSysDataIn carries the page number.
    fb::printPageNumber(report, QStringLiteral("QRSysDataIn"));
}

// Writes the grand quantity, amount and amount-in-capitals labels of the inbound notice from
// In_Num and In_Amt over all of inRows_.
void TRpt_FH_F::CacuInTotals() {
    printing::layouts::TotalsPlan plan;
    plan.quantityColumn = QStringLiteral("In_Num");
    plan.amountColumn = QStringLiteral("In_Amt");
    plan.totalQuantityLabel = QStringLiteral("lTotalSumNumIn");
    plan.totalAmountLabel = QStringLiteral("lTotalSumAmtIn");
    plan.capitalsLabel = QStringLiteral("lInBigAmt");
    walkTotals(report(innoticelayout::noticeName), *inRows_, plan);
}

// Totals and the rewind happen on every call, but the rules and labels go into the band only once.
// Adding them twice would put duplicate items in the band. The flag is set only after a successful
// build, so a missing band or header rule is retried on the next call.
void TRpt_FH_F::BuildInNoticeLine() {
    namespace nl = printing::layouts::innotice;
    CacuInTotals();
    // Rewinds the rows so the feed starts at the first row, whatever position the totals walk
    // left.
    inRows_->first();
    if (inNoticeLineBuilt_)
        return;
    rpt::Report& notice = report(innoticelayout::noticeName);
    rpt::Band* detail = innoticelayout::bandNamed(notice, innoticelayout::detailBand);
    if (!detail) {
        qWarning().noquote() << "QuickRep_RKD: no detail band" << innoticelayout::detailBand;
        return;
    }
    // The WideNotice field picks 17 columns and an extra closing rule instead of 16.
    const nl::InNoticeLine line = nl::BuildInNoticeLine(innoticelayout::headerRules(notice),
                                                        field(QStringLiteral("WideNotice")).toBool());
    // Empty labels mean the header rules were incomplete. Nothing is placed and the built flag
    // stays false.
    if (line.labels.empty())
        return;
    for (const nl::LineRule& rule : line.rules)
        nl::AddInNoticeRule(*detail, rule.left, rule.top);
    for (const nl::LineLabel& label : line.labels)
        nl::AddInNoticeLabel(*detail, label);
    // Font rules are registered only on the first build, together with the labels they name.
    printing::layouts::printFontRules(notice, innoticelayout::lineFonts());
    inNoticeLineBuilt_ = true;
}
