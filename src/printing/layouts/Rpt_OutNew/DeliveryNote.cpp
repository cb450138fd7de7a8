// The sales delivery note (QuickRepXSSHD): its detail line built under the
// header's column rules, fed line by line from ADOQOut, and the grand totals
// on the last page only.

#include "printing/layouts/Rpt_OutNew/Rpt_OutNew.h"

#include "core/text/DisplayFormats.h"
#include "platform/rpt/Band.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Items.h"
#include "printing/layouts/FontRules.h"
#include "printing/layouts/Rpt_OutNew/DeliveryLine.h"

#include <QDebug>

#include <memory>

namespace deliverynote {

namespace fb = printing::layouts;
namespace dl = printing::layouts::delivery;

const QString noteName = QStringLiteral("QuickRepXSSHD");
const QString detailBand = QStringLiteral("DetailBandOut");
const QString topRule = QStringLiteral("QRShapeTop");

// Where an item stands while it must not print.
constexpr double offPage = -5000;
// Where the top rule stands when it prints.
constexpr double topRuleLeft = 2;

// The header's column rules, left border to right border.
const QStringList& headerRuleNames() {
    static const QStringList names = {
        QStringLiteral("QRShape89"), QStringLiteral("QRShape90"), QStringLiteral("QRShape116"),
        QStringLiteral("QRShape91"), QStringLiteral("QRShape94"), QStringLiteral("QRShape95"),
        QStringLiteral("QRShape96"), QStringLiteral("QRShape97"),
    };
    return names;
}

using printing::layouts::itemOf;

rpt::Band* bandNamed(rpt::Report& report, const QString& name) {
    for (rpt::Band& band : report.bands)
        if (band.name == name)
            return &band;
    return nullptr;
}

// The header rules as the layout has them; none when one is missing.
std::vector<dl::HeaderRule> headerRules(rpt::Report& report) {
    std::vector<dl::HeaderRule> rules;
    for (const QString& name : headerRuleNames()) {
        const rpt::ItemBase* rule = itemOf(report, name);
        if (!rule) {
            qWarning().noquote() << "QuickRepXSSHD: no header rule" << name;
            return {};
        }
        rules.push_back({rule->left, rule->width});
    }
    return rules;
}

void setLabel(rpt::Report& report, int index, const QString& text) {
    fb::setItemText(report, dl::deliveryLabelName(index), text);
}

// A long name or pattern prints smaller in its own column, on its own
// line only.
std::vector<fb::FontRuleRow> lineFonts() {
    return {{dl::deliveryLabelName(1), fb::FontRule::elseBand({{20, 10}})},
            {dl::deliveryLabelName(2), fb::FontRule::elseBand({{16, 10}})}};
}

// The grand totals print on the last page; a footer before it prints none.
void printOnLastPage(rpt::Report& report, const QString& itemName, const QString& savedField,
                     const fb::LayoutFormBase& form) {
    const fb::LayoutFormBase* owner = &form;
    fb::chainOnPrint(report, itemName,
                     [owner, savedField](const rpt::ItemBase&, int page, int pageCount, QString& text) {
                         text = page == pageCount ? owner->field(savedField).toString() : QString();
                     });
}

// A note of several pages reads "合 计" on its last footer and nothing on the
// others; a one-page note keeps the design caption.
void printTotalCaption(rpt::Report& report) {
    fb::chainOnPrint(report, QStringLiteral("QRLabel30"),
                     [](const rpt::ItemBase&, int page, int pageCount, QString& text) {
                         if (pageCount > 1)
                             text = page == pageCount ? QStringLiteral("合 计") : QString();
                     });
}

// The top rule under the header's second band prints from the second page
// on. The engine reads an item's place after every band is placed, so the
// page header's title, laid out before that band on each page, sets it.
void printTopRuleFromPageTwo(rpt::Report& report) {
    rpt::Report* note = &report;
    fb::chainOnPrint(report, QStringLiteral("lTitleOut2"),
                     [note](const rpt::ItemBase&, int page, int, QString&) {
                         if (rpt::ItemBase* rule = itemOf(*note, topRule))
                             rule->left = page > 1 ? topRuleLeft : offPage;
                     });
}

// The line's font rules, installed once its labels stand in the band; every
// print starts from the design sizes.
void printLineFonts(rpt::Report& report) {
    fb::printFontRules(report, lineFonts());
}

} // namespace deliverynote

void TRpt_OutNew_F::prepareDeliveryNote(rpt::Report& report) {
    namespace fb = printing::layouts;
    rpt::Report* note = &report;
    std::function<void()> earlier = report.beforePrint;
    report.beforePrint = [note, earlier] {
        if (earlier)
            earlier();
        if (rpt::ItemBase* rule = deliverynote::itemOf(*note, deliverynote::topRule))
            rule->left = deliverynote::offPage;
        fb::GoodsHeads heads;
        heads.nameHead = QStringLiteral("lNameOut2");
        fb::setGoodsHeads(*note, heads);
    };

    fb::LineFeed feed;
    feed.rows = outRows_;
    feed.fillRow = [this, note] {
        const rpt::DataSource& row = *outRows_;
        const auto trimmed = [&row](const char* column) { return row.text(QLatin1String(column)).trimmed(); };
        deliverynote::setLabel(*note, 1, trimmed("Material_Name"));
        deliverynote::setLabel(*note, 2, trimmed("Material_Pattern"));
        deliverynote::setLabel(*note, 3, trimmed("MaterialUnit_Name"));
        deliverynote::setLabel(*note, 4, TMVars::FormatQuantity(row.value(QStringLiteral("PerOut_Num"))));
        deliverynote::setLabel(
            *note, 5, fb::priceText(TMVars::FormatAmountGrouped(row.value(QStringLiteral("Out_UnitPrice")))));
        deliverynote::setLabel(
            *note, 6, fb::priceText(TMVars::FormatAmountGrouped(row.value(QStringLiteral("CurOut_Amt")))));
        deliverynote::setLabel(*note, 7, trimmed("Row_Remark"));
    };
    feed.clearRow = [note] {
        for (int index = 1; index <= 7; ++index)
            deliverynote::setLabel(*note, index, {});
    };
    feedLines(report, std::move(feed));

    deliverynote::printOnLastPage(report, QStringLiteral("lTotalSumNumOut"),
                                  QStringLiteral("SavedSumNumText"), *this);
    deliverynote::printOnLastPage(report, QStringLiteral("lTotalSumAmtOut"),
                                  QStringLiteral("SavedSumAmtText"), *this);
    deliverynote::printOnLastPage(report, QStringLiteral("lOutBigAmt"), QStringLiteral("SavedBigAmtText"),
                                  *this);
    deliverynote::printTotalCaption(report);
    deliverynote::printTopRuleFromPageTwo(report);
    fb::printPageNumber(report, QStringLiteral("QRSysData2"));
}

void TRpt_OutNew_F::BuildDeliveryLine() {
    namespace dl = printing::layouts::delivery;
    CacuDeliveryTotals();
    outRows_->first();
    if (deliveryLineBuilt_)
        return;
    rpt::Report& note = report(deliverynote::noteName);
    rpt::Band* detail = deliverynote::bandNamed(note, deliverynote::detailBand);
    if (!detail) {
        qWarning().noquote() << "QuickRepXSSHD: no detail band" << deliverynote::detailBand;
        return;
    }
    const dl::DeliveryLine line = dl::BuildDeliveryLine(deliverynote::headerRules(note));
    if (line.labels.empty())
        return;
    for (const dl::LineRule& rule : line.rules)
        dl::AddDeliveryRule(*detail, dl::RuleKind::Vertical, rule.left, rule.top);
    for (const dl::LineLabel& label : line.labels)
        dl::AddDeliveryLabel(*detail, label);
    deliverynote::printLineFonts(note);
    deliveryLineBuilt_ = true;
}
