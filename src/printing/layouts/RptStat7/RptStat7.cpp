/*
 * Builds the stock-in list. The constructor declares ADOQIn and two totals hooks, and
 * prepareLayout gives QuickRepIn, on first use, its goods heads, page number and a LineFeed over
 * ADOQIn. PrepareInListLayout totals the rows and rewinds the query, then reads the left edges of
 * the page header's separator shapes. It replaces the detail band's rules and cell labels with
 * ones built from those edges, and chains the font shrink onto the new name and pattern labels,
 * which the line feed's fillRow writes into by name.
 */
#include "printing/layouts/RptStat7/RptStat7.h"

#include "core/records/PrnInfor.h"
#include "core/text/DisplayFormats.h"
#include "platform/rpt/Band.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Items.h"
#include "platform/text/Gbk.h"

#include <algorithm>
#include <memory>

namespace rptstat7 {

const QString inList = QStringLiteral("QuickRepIn");
const QString inQuery = QStringLiteral("ADOQIn");
const QString headerBand = QStringLiteral("QRBand11");
const QString detailBand = QStringLiteral("DetailBandIn");
const QString ruleName = QStringLiteral("QRShapeInRule");
// The page header's column separators, left to right.
const int separatorCount = 8;

// Index 0 gives QRShapeIn1, so the names run QRShapeIn1 to QRShapeIn8; lookups compare whole
// names, so the detail rules named QRShapeInRule never match.
QString separatorName(int i) {
    return QStringLiteral("QRShapeIn%1").arg(i + 1);
}

// A long name or pattern prints at 10 points on its own row; the next row
// starts again from the cell's size.
struct Shrink {
    QString cell;
    int bytesAbove;
};

// The size is chosen again on every row by the text's GBK byte length: with a limit of 20, an
// eleven-character Chinese name (22 bytes) prints at 10 pt and a ten-character one (20 bytes) at
// the design size. Every item of that name in every band is changed, not only the one printing.
void shrinkLongTexts(rpt::Report& report, const Shrink& shrink, double designPoints) {
    rpt::Report* layout = &report;
    printing::layouts::chainOnPrint(
        report, shrink.cell, [layout, shrink, designPoints](const rpt::ItemBase&, int, int, QString& text) {
            const double points = text::gbkLength(text) > shrink.bytesAbove ? 10 : designPoints;
            for (rpt::Band& band : layout->bands)
                for (rpt::Item& entry : band.items)
                    if (rpt::ItemBase& item = rpt::common(entry); item.name == shrink.cell) {
                        item.parentFont = false;
                        item.font.points = points;
                    }
        });
}

} // namespace rptstat7

namespace printing::layouts {

const QStringList& inListCellNames() {
    static const QStringList names = {QStringLiteral("lInName"),     QStringLiteral("lInPattern"),
                                      QStringLiteral("lInUnit"),     QStringLiteral("lInNum"),
                                      QStringLiteral("lInPrice"),    QStringLiteral("lInAmt"),
                                      QStringLiteral("lInRowRemark")};
    return names;
}

InListRuling inListRuling(const std::vector<double>& separators) {
    InListRuling ruling;
    // With no separator or only one there is no column to fill, so the result is empty rather than
    // holding a lone rule.
    if (separators.size() < 2)
        return ruling;
    // A separator at x = 100 gets a vertical rule from 68 at top −2, 65 wide and 25 high.
    for (const double x : separators)
        ruling.rules.push_back({x - 32, -2, 65, 25, true});
    // The horizontal rule starts at the leftmost separator, at top 22 and 2 high; its 780 width is
    // fixed, not taken from the separators.
    ruling.rules.push_back({separators.front(), 22, 780, 2, false});
    const QStringList& names = inListCellNames();
    // A label needs a separator on each side and there are only seven names, so eight separators
    // give seven labels and four give three, while any beyond eight add rules but no labels.
    for (std::size_t i = 0; i + 1 < separators.size() && i < std::size_t(names.size()); ++i) {
        DetailLabel label;
        label.name = names[int(i)];
        label.left = separators[i] + 3;
        label.top = 6;
        // The label is inset 3 px on each side: separators at 100 and 250 give left 103 and width
        // 144, and separators closer than 6 px give width 0 instead of a negative one.
        label.width = std::max(0.0, separators[i + 1] - separators[i] - 6);
        label.height = 17;
        // Index 2 is the unit, centred; indexes 3 to 5 are quantity, price and amount,
        // right-aligned; the rest keep the left default.
        if (i == 2)
            label.alignment = rpt::Alignment::Center;
        else if (i >= 3 && i <= 5)
            label.alignment = rpt::Alignment::Right;
        // Only the remark at index 6 is 10 pt; the other cells are 11, the design size that
        // shrinkLongTexts falls back to.
        label.points = i == 6 ? 10 : 11;
        ruling.labels.push_back(label);
    }
    return ruling;
}

void putInListRuling(rpt::Band& band, const InListRuling& ruling) {
    const QStringList& cells = inListCellNames();
    // Removing the earlier rules and labels first lets the ruling be put on the same band again
    // without doubling them; any item named like a cell label goes, whatever its kind.
    std::erase_if(band.items, [&cells](const rpt::Item& item) {
        const QString& name = rpt::common(item).name;
        return name.startsWith(rptstat7::ruleName) || cells.contains(name);
    });
    int n = 0;
    for (const DetailRule& rule : ruling.rules) {
        rpt::Shape shape;
        // Shapes are numbered from 1 in the order of ruling.rules, so the vertical rules come
        // first and the horizontal one last.
        shape.name = rptstat7::ruleName + QString::number(++n);
        shape.kind = rule.vertical ? rpt::ShapeKind::VerticalLine : rpt::ShapeKind::HorizontalLine;
        shape.left = rule.left;
        shape.top = rule.top;
        shape.width = rule.width;
        shape.height = rule.height;
        shape.pen.width = 1;
        shape.brush.style = rpt::BrushStyle::Clear;
        band.items.push_back(shape);
    }
    for (const DetailLabel& cell : ruling.labels) {
        rpt::Label label;
        label.name = cell.name;
        label.left = cell.left;
        label.top = cell.top;
        label.width = cell.width;
        label.height = cell.height;
        label.alignment = cell.alignment;
        label.transparent = true;
        label.parentFont = false;
        // The label starts from the band's font, so family and style follow the band, then takes
        // its own size; parentFont is off so that size holds.
        label.font = band.font;
        label.font.points = cell.points;
        label.caption.clear();
        band.items.push_back(label);
    }
}

} // namespace printing::layouts

TRptStat7_F::TRptStat7_F(printing::layouts::LayoutLoader loader) : LayoutFormBase(std::move(loader)) {
    declareQuery(rptstat7::inQuery, QStringLiteral("select * from V_aAuditor where 1=1"));
    // PrepareInListLayout also calls cacuInListTotals itself, so calling it covers both hooks.
    addTotals(QStringLiteral("CacuInListTotals"), [this](const QString&) { cacuInListTotals(); });
    addTotals(QStringLiteral("PrepareInListLayout"), [this](const QString&) { prepareInListLayout(); });
    addPreview(rptstat7::inList, {QStringLiteral("lTitleIn"), {}, {}});
}

void TRptStat7_F::prepareLayout(const QString& name, rpt::Report& layout) {
    if (name == rptstat7::inList)
        prepareIn(layout);
}

void TRptStat7_F::prepareIn(rpt::Report& report) {
    namespace layouts = printing::layouts;
    layouts::GoodsHeads heads;
    heads.nameHead = QStringLiteral("lNameIn");
    layouts::setGoodsHeads(report, heads);
    layouts::printPageNumber(report, QStringLiteral("QRSysData1"));

    std::shared_ptr<rpt::DataSource> rows = rowsOf(rptstat7::inQuery);
    rpt::Report* layout = &report;
    layouts::LineFeed feed;
    feed.rows = rows;
    feed.fillRow = [layout, rows] {
        const QStringList& cells = layouts::inListCellNames();
        const auto money = [](const QString& text) {
            return layouts::priceText(TMVars::FormatAmountGrouped(text));
        };
        // The loop pairs this array with inListCellNames() by index, so both must keep the same
        // order and count of seven; money texts are grouped first and then passed through
        // priceText.
        const QString texts[] = {
            rows->text(QStringLiteral("Material_Name")).trimmed(),
            rows->text(QStringLiteral("Material_Pattern")).trimmed(),
            rows->text(QStringLiteral("MaterialUnit_Name")).trimmed(),
            TMVars::FormatQuantity(rows->text(QStringLiteral("In_Num"))),
            money(rows->text(QStringLiteral("Unit_Price"))),
            money(rows->text(QStringLiteral("In_Amt"))),
            rows->text(QStringLiteral("Row_Remark")).trimmed(),
        };
        for (int i = 0; i < cells.size(); ++i)
            layouts::setItemText(*layout, cells[i], texts[i]);
    };
    feed.clearRow = [layout] {
        for (const QString& cell : layouts::inListCellNames())
            layouts::setItemText(*layout, cell, {});
    };
    feedLines(report, std::move(feed));
}

void TRptStat7_F::cacuInListTotals() {
    // The plan sums In_Num and In_Amt over ADOQIn, with a total label for each and lInBigAmt as
    // the capitals label.
    printing::layouts::TotalsPlan plan;
    plan.quantityColumn = QStringLiteral("In_Num");
    plan.amountColumn = QStringLiteral("In_Amt");
    plan.totalQuantityLabel = QStringLiteral("lTotalSumNumIn");
    plan.totalAmountLabel = QStringLiteral("lTotalSumAmtIn");
    plan.capitalsLabel = QStringLiteral("lInBigAmt");
    walkTotals(report(rptstat7::inList), *rowsOf(rptstat7::inQuery), plan);
}

void TRptStat7_F::prepareInListLayout() {
    namespace layouts = printing::layouts;
    cacuInListTotals();
    // After the totals walk, the query is rewound so the pages start from the first row.
    rowsOf(rptstat7::inQuery)->first();

    rpt::Report& layout = report(rptstat7::inList);
    std::vector<double> separators;
    // Separators are looked up by name only in QRBand11; a missing one is skipped, so fewer edges
    // reach inListRuling and fewer labels are built.
    for (int i = 0; i < rptstat7::separatorCount; ++i) {
        const QString name = rptstat7::separatorName(i);
        for (const rpt::Band& band : layout.bands)
            if (band.name == rptstat7::headerBand)
                for (const rpt::Item& item : band.items)
                    if (rpt::common(item).name == name)
                        separators.push_back(rpt::common(item).left);
    }
    // Sorting by left edge makes the order follow position on the page, not the shape numbers.
    std::sort(separators.begin(), separators.end());
    // Each band named DetailBandIn gets the ruling; with no such band nothing is ruled, though the
    // shrink handlers are still chained below.
    for (rpt::Band& band : layout.bands)
        if (band.name == rptstat7::detailBand)
            layouts::putInListRuling(band, layouts::inListRuling(separators));
    // Fresh labels: their print events are installed anew.
    rptstat7::shrinkLongTexts(layout, {QStringLiteral("lInName"), 20}, 11);
    rptstat7::shrinkLongTexts(layout, {QStringLiteral("lInPattern"), 16}, 11);
}
