#include "reports/StatLayouts/RptStatSeller/RptStatSeller.h"

#include "reports/StatLayouts/RptStatSeller/SalesmanRankingCells.h"
#include "reports/StatLayouts/RptStatSeller/SellerDayLines.h"
#include "reports/StatLayouts/StatPrintRules.h"

namespace {

const QString form = QStringLiteral("TRptStatSeller_F");

struct SellerLayout {
    QString layout;
    QString query;
    QString titleLabel;
    bool inChild;
};

// The daily report and the salesman detail open in a window of their own,
// the other two in a maximised child of the main window.
const SellerLayout sellerLayouts[] = {
    {QStringLiteral("QuickRepSeller"), QStringLiteral("QSeller"), QStringLiteral("lTitle1"), true},
    {QStringLiteral("QuickRepSellerDay"), QStringLiteral("QSellerDay"), QStringLiteral("lTitle2"), false},
    {QStringLiteral("QuickRepSell"), QStringLiteral("QSell"), QStringLiteral("lTitle3"), false},
    {QStringLiteral("QuickRepsellSum"), QStringLiteral("QsellSum"), QStringLiteral("lTitle4"), true},
};

// The heading of the goods-name column, where the layout has one.
QString goodsNameHead(const QString& layout) {
    if (layout == QLatin1String("QuickRepSellerDay"))
        return QStringLiteral("QRLabel11");
    if (layout == QLatin1String("QuickRepSell"))
        return QStringLiteral("QRLabel19");
    return {};
}

} // namespace

TRptStatSeller_F::TRptStatSeller_F(printing::layouts::LayoutLoader loader)
    : LayoutFormBase(std::move(loader)) {
    for (const SellerLayout& seller : sellerLayouts) {
        // Every filler replaces the statement; the placeholder reads nothing.
        declareQuery(seller.query, QStringLiteral("select a.ComUnit_ID from aOutMemo a where 1=0"));
        addPreview(seller.layout, {seller.titleLabel, {}, QStringLiteral("A4"), seller.inChild});
    }
}

void TRptStatSeller_F::prepareLayout(const QString& name, rpt::Report& layout) {
    for (const SellerLayout& seller : sellerLayouts) {
        if (seller.layout != name)
            continue;
        layout.dataSource = rowsOf(seller.query);
        if (const QString head = goodsNameHead(name); !head.isEmpty()) {
            printing::layouts::GoodsHeads heads;
            heads.nameHead = head;
            printing::layouts::setGoodsHeads(layout, heads);
        }
    }
    // The profit line reads the sums as they come, before their masks.
    if (name == QLatin1String("QuickRepSellerDay"))
        rptstatseller::printSellerDayLines(layout);
    reports::attachStatRules(layout, form, name);
    if (name == QLatin1String("QuickRepsellSum"))
        rptstatseller::keepRankingCellsWithTheirSums(layout);
}
