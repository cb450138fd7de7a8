// The purchase and sale contract (QuickRepaPact): its detail line built
// under the header's column rules, fed line by line from QaPact. The filler
// sets the header, the clauses, both parties and the totals.

#include "printing/layouts/QRPact/QRPact.h"

#include "core/records/SysPara.h"
#include "core/text/DisplayFormats.h"
#include "platform/rpt/Band.h"
#include "platform/rpt/DataSource.h"
#include "printing/layouts/FontRules.h"
#include "printing/layouts/QRPact/PactLine.h"

#include <QDateTime>
#include <QDebug>

namespace pactlayout {

namespace fb = printing::layouts;
namespace pl = printing::layouts::pact;

const QString pactName = QStringLiteral("QuickRepaPact");
const QString detailBand = QStringLiteral("DetailBandPact");
constexpr int lineLabels = 8;

// The header's column rules, left border to right border.
const QStringList& headerRuleNames() {
    static const QStringList names = {
        QStringLiteral("QRShape32"), QStringLiteral("QRShape35"), QStringLiteral("QRShape36"),
        QStringLiteral("QRShape37"), QStringLiteral("QRShape38"), QStringLiteral("QRShape39"),
        QStringLiteral("QRShape40"), QStringLiteral("QRShape41"), QStringLiteral("QRShape42"),
    };
    return names;
}

rpt::Band* bandNamed(rpt::Report& report, const QString& name) {
    for (rpt::Band& band : report.bands)
        if (band.name == name)
            return &band;
    return nullptr;
}

// The header rules as the layout has them; none when one is missing.
std::vector<pl::HeaderRule> headerRules(rpt::Report& report) {
    std::vector<pl::HeaderRule> rules;
    for (const QString& name : headerRuleNames()) {
        const rpt::ItemBase* rule = fb::itemOf(report, name);
        if (!rule) {
            qWarning().noquote() << "QuickRepaPact: no header rule" << name;
            return {};
        }
        rules.push_back({rule->left, rule->width});
    }
    return rules;
}

void setLabel(rpt::Report& report, int index, const QString& text) {
    fb::setItemText(report, pl::pactLabelName(index), text);
}

// The delivery date as the contract stores it: not trimmed, and a date
// without a time of day as the date alone.
QString deliveryDate(const rpt::DataSource& row) {
    const QVariant value = row.value(QStringLiteral("Deliver_Date"));
    if (value.typeId() == QMetaType::QDateTime && value.toDateTime().time() == QTime(0, 0))
        return value.toDateTime().date().toString(QStringLiteral("yyyy-MM-dd"));
    return row.text(QStringLiteral("Deliver_Date"));
}

// Long texts of both parties' box print smaller, each rule shared by the
// value and the captions of its row.
std::vector<fb::FontRuleRow> partyFonts() {
    const fb::FontRule sellerName = fb::FontRule::elseBand({{40, 8}, {36, 9}, {32, 10}});
    const fb::FontRule sellerLine = fb::FontRule::elseBand({{44, 8}, {40, 9}, {36, 10}});
    const fb::FontRule buyerName = fb::FontRule::elseBand({{32, 8}, {28, 9}, {24, 10}});
    const fb::FontRule buyerLine = fb::FontRule::elseBand({{34, 8}, {30, 9}, {26, 10}});
    return {
        {QStringLiteral("lComUnit_Name1"), sellerName}, {QStringLiteral("QRLabel20"), sellerName},
        {QStringLiteral("QRLabel22"), sellerName},      {QStringLiteral("lPost_Addr1"), sellerLine},
        {QStringLiteral("QRLabel3"), sellerLine},       {QStringLiteral("QRLabel24"), sellerLine},
        {QStringLiteral("lClient_Bank1"), sellerLine},  {QStringLiteral("QRLabel21"), sellerLine},
        {QStringLiteral("QRLabel33"), sellerLine},      {QStringLiteral("lClient_Name2"), buyerName},
        {QStringLiteral("lPost_Addr2"), buyerLine},     {QStringLiteral("lClient_Bank2"), buyerLine},
    };
}

// A long name or pattern turns its column to 10 pt from that line to the
// end of the contract, so the columns do not change size back and forth.
std::vector<fb::FontRuleRow> lineFonts() {
    return {{pl::pactLabelName(1), fb::FontRule::sticky({{18, 10}})},
            {pl::pactLabelName(2), fb::FontRule::sticky({{13, 10}})}};
}

} // namespace pactlayout

void TQRPact_F::preparePact(rpt::Report& report) {
    namespace fb = printing::layouts;
    rpt::Report* contract = &report;
    fb::chainBeforePrint(report, [contract] {
        fb::GoodsHeads heads;
        heads.nameHead = QStringLiteral("QRLabel25");
        fb::setGoodsHeads(*contract, heads);
        fb::setItemText(*contract, QStringLiteral("QRLabel23"),
                        QStringLiteral("一、") + TSysPara.GoodsWord +
                            QStringLiteral("名称、规格型号、单位、单价、总金额"));
    });

    fb::LineFeed feed;
    feed.rows = pactRows_;
    feed.fillRow = [this, contract] {
        const rpt::DataSource& row = *pactRows_;
        const auto trimmed = [&row](const char* column) { return row.text(QLatin1String(column)).trimmed(); };
        pactlayout::setLabel(*contract, 1, trimmed("Material_Name"));
        pactlayout::setLabel(*contract, 2, trimmed("Material_Pattern"));
        pactlayout::setLabel(*contract, 3, trimmed("MaterialUnit_Name"));
        pactlayout::setLabel(*contract, 4, TMVars::FormatQuantity(row.value(QStringLiteral("Pact_Num"))));
        pactlayout::setLabel(
            *contract, 5, fb::priceText(TMVars::FormatAmountGrouped(row.value(QStringLiteral("UnitPrice")))));
        pactlayout::setLabel(
            *contract, 6,
            fb::priceText(TMVars::FormatAmountGrouped(row.value(QStringLiteral("CurOut_Amt")))));
        pactlayout::setLabel(*contract, 7, pactlayout::deliveryDate(row));
        pactlayout::setLabel(*contract, 8, trimmed("Row_Remark"));
    };
    feed.clearRow = [contract] {
        for (int index = 1; index <= pactlayout::lineLabels; ++index)
            pactlayout::setLabel(*contract, index, {});
    };
    feedLines(report, std::move(feed));
    fb::printFontRules(report, pactlayout::partyFonts());
}

void TQRPact_F::BuildPactLine() {
    namespace pl = printing::layouts::pact;
    pactRows_->first();
    if (pactLineBuilt_)
        return;
    rpt::Report& contract = report(pactlayout::pactName);
    rpt::Band* detail = pactlayout::bandNamed(contract, pactlayout::detailBand);
    if (!detail) {
        qWarning().noquote() << "QuickRepaPact: no detail band" << pactlayout::detailBand;
        return;
    }
    const pl::PactLine line = pl::BuildPactLine(pactlayout::headerRules(contract));
    if (line.labels.empty())
        return;
    for (const pl::LineRule& rule : line.rules)
        pl::AddPactRule(*detail, pl::RuleKind::Vertical, rule.left, rule.top);
    for (const pl::LineLabel& label : line.labels)
        pl::AddPactLabel(*detail, label);
    printing::layouts::printFontRules(contract, pactlayout::lineFonts());
    pactLineBuilt_ = true;
}
