// The client ranking's freight move, its rights, and the stock-at-selling-
// price table's wholesale heading and rebindable price.

#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Prepare.h"
#include "printing/layouts/LayoutFormBase.h"
#include "printing/routines/LayoutForms.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/ShownPreviews.h"
#include "reports/support/StatFixture.h"

#include <QImage>

#include <gtest/gtest.h>

namespace rptstat2test {

using printing::layouts::itemOf;
using shownpreviews::filledTexts;

const QStringList placeColumns = {"Client_Name", "PerOut_Num", "CurOut_Amt", "In_Amt", "TrafficFee"};
const QStringList saveSellColumns = {"Material_ID",       "Material_Name",    "MaterialBigType_Name",
                                     "MaterialUnit_Name", "Material_Pattern", "StorePos_Name",
                                     "Retail_Price",      "Job_Price",        "Remain_Num",
                                     "SaveSell_Amt"};
const QStringList freightItems = {"QRLabel28",  "QRDBText23", "QRExpr14",
                                  "QRShape119", "QRShape121", "QRShape116"};

class RptStat2 : public statfixture::StatLayouts {
  protected:
    RptStat2() : before(TsOperator) {
        TsOperator.P1 = true;
        TsOperator.P2 = true;
        form = printing::layoutForms().create("TRptStat2_F");
    }
    ~RptStat2() override {
        form.reset();
        TsOperator = before;
    }

    rpt::Report& opened(const QString& layout, const QString& query, const QString& sql) {
        db::Dataset& rows = form->query(query);
        rows.setSql(sql);
        EXPECT_TRUE(rows.open()) << rows.lastError().toStdString();
        return form->report(layout);
    }

    // The ranking as its filler leaves it when freight is not to be seen.
    static void moveFreightOut(rpt::Report& ranking) {
        const auto place = [&ranking](const QString& name, double left) {
            if (rpt::ItemBase* item = itemOf(ranking, name))
                item->left = left;
            else
                ADD_FAILURE() << name.toStdString() << " is missing";
        };
        for (const QString& name : freightItems)
            place(name, -5000);
        place("QRLabel23", 858);
        place("QRDBText19", 903);
        place("QRExpr13", 868);
    }

    TsOperatorRecord before;
    std::unique_ptr<printing::LayoutForm> form;
};

// The left edges of an item's printed texts on page 1.
QList<double> printedLefts(const rpt::Document& pages, const QString& item) {
    QList<double> lefts;
    for (const rpt::Entry& entry : pages.page(1).entries)
        if (const auto* run = std::get_if<rpt::TextRun>(&entry); run && run->tag.itemName == item)
            lefts << run->rect.left();
    return lefts;
}

QRect printedBox(const rpt::Document& pages, const QString& item) {
    QRectF box;
    for (const rpt::Entry& entry : pages.page(1).entries)
        if (const auto* run = std::get_if<rpt::TextRun>(&entry); run && run->tag.itemName == item)
            box = box.united(run->rect);
    return box.toAlignedRect();
}

bool hasInk(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

TEST_F(RptStat2, TheRankingKeepsEveryItemItsFillerMoves) {
    rpt::Report& ranking = form->report("QuickRepClientPlace");
    for (const QString& name : freightItems + QStringList{"QRLabel23", "QRDBText19", "QRExpr13", "lTitle3"})
        EXPECT_TRUE(itemOf(ranking, name)) << name.toStdString();
}

// Without freight the cost column prints where the freight column printed,
// and the table ends there. The freight is given the cost figures, so the
// two pages must agree pixel for pixel in the freight column's box.
TEST_F(RptStat2, WithoutFreightTheCostColumnPrintsInTheFreightColumnsPlace) {
    const QStringList figures = {"625", "-41", "12"};
    const QString sameFigures =
        statfixture::statRowsSql(placeColumns, {{"In_Amt", figures}, {"TrafficFee", figures}});
    const auto withFreight = rpt::prepare(opened("QuickRepClientPlace", "QClientPlace", sameFigures));
    ASSERT_TRUE(withFreight);

    auto again = printing::layoutForms().create("TRptStat2_F");
    form.swap(again);
    rpt::Report& ranking = opened("QuickRepClientPlace", "QClientPlace", sameFigures);
    moveFreightOut(ranking);
    const auto withoutFreight = rpt::prepare(ranking);
    ASSERT_TRUE(withoutFreight);

    EXPECT_EQ(filledTexts(*withoutFreight, 1, "QRDBText19"), "625.00|-41.00|12.00");
    EXPECT_EQ(filledTexts(*withFreight, 1, "QRDBText23"), "625.00|-41.00|12.00");
    EXPECT_EQ(printedLefts(*withoutFreight, "QRDBText19"), printedLefts(*withFreight, "QRDBText23"));
    EXPECT_EQ(printedLefts(*withoutFreight, "QRExpr13"), printedLefts(*withFreight, "QRExpr14"));
    EXPECT_EQ(printedLefts(*withoutFreight, "QRLabel23"), printedLefts(*withFreight, "QRLabel28"));

    // The freight column's box from its first amount down to its sum.
    const QRect freight = printedBox(*withFreight, "QRDBText23").united(printedBox(*withFreight, "QRExpr14"));
    const QRect box(printedBox(*withFreight, "QRLabel28").left(), freight.top(),
                    printedBox(*withFreight, "QRLabel28").width(), freight.height());
    const QImage before = rpt::renderPage(*withFreight, 1, 96).copy(box);
    const QImage after = rpt::renderPage(*withoutFreight, 1, 96).copy(box);
    ASSERT_TRUE(hasInk(after));
    const printgolden::ImageDifference difference = printgolden::compareImages(before, after);
    EXPECT_FALSE(difference.tooDifferent()) << difference.describe().toStdString();
    // Where the cost column stood nothing is left.
    EXPECT_FALSE(hasInk(rpt::renderPage(*withoutFreight, 1, 96).copy(box.translated(box.width() + 4, 0))));
}

// The ranking's filler names it by its order; the preview takes that name,
// in the main window's child (which leaves the report title of the normal
// preview empty).
TEST_F(RptStat2, TheRankingPreviewsUnderTheTitleItsFillerGave) {
    rpt::Report& ranking =
        opened("QuickRepClientPlace", "QClientPlace", statfixture::statRowsSql(placeColumns));
    printing::layouts::setItemText(ranking, "lTitle3", "客户购物金额排行榜");
    form->preview("QuickRepClientPlace");
    const std::vector<shownpreviews::Shown> shown = shownpreviews::takePreviews();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "");
    EXPECT_EQ(shown[0].pages->title(), "客户购物金额排行榜");
}

// Freight and cost are cost-side amounts behind P1, the sales amount behind
// P2; a total follows its column, a masked zero is still "*".
TEST_F(RptStat2, TheRankingsAmountsFollowTheRights) {
    struct Rights {
        bool p1;
        bool p2;
        const char* sales;
        const char* cost;
        const char* freight;
        const char* freightSum;
    } const cases[] = {
        {true, true, "564.00|-24.00|5.00", "625.00|-41.00", "20.00|5.00", "25.00"},
        {true, false, "*|*|*", "625.00|-41.00", "20.00|5.00", "25.00"},
        {false, true, "564.00|-24.00|5.00", "*|*|*", "*|*|*", "*"},
        {false, false, "*|*|*", "*|*|*", "*|*|*", "*"},
    };
    TSysPara.ZeroAmtToNull = "Y";
    for (const Rights& c : cases) {
        SCOPED_TRACE(testing::Message() << "P1 " << c.p1 << ", P2 " << c.p2);
        TsOperator.P1 = c.p1;
        TsOperator.P2 = c.p2;
        auto fresh = printing::layoutForms().create("TRptStat2_F");
        form.swap(fresh);
        const auto pages = rpt::prepare(
            opened("QuickRepClientPlace", "QClientPlace", statfixture::statRowsSql(placeColumns)));
        ASSERT_TRUE(pages);
        EXPECT_EQ(filledTexts(*pages, 1, "QRDBText3"), c.sales);
        EXPECT_EQ(filledTexts(*pages, 1, "QRExpr2"), c.p2 ? "545.00" : "*");
        EXPECT_EQ(filledTexts(*pages, 1, "QRDBText19"), c.cost);
        EXPECT_EQ(filledTexts(*pages, 1, "QRExpr13"), c.p1 ? "584.00" : "*");
        EXPECT_EQ(filledTexts(*pages, 1, "QRDBText23"), c.freight);
        EXPECT_EQ(filledTexts(*pages, 1, "QRExpr14"), c.freightSum);
    }
}

// "零售价" reads "批发价" while the shop sells at wholesale prices, and again
// "零售价" once it no longer does: the heading follows the switch each print.
TEST_F(RptStat2, TheStockAtSellingPriceHeadsItsPriceByTheWholesaleSwitch) {
    rpt::Report& table = opened("QuickRepSaveSell", "QSaveSell", statfixture::statRowsSql(saveSellColumns));
    for (const auto& [wholesale, heading] : {std::pair{"Y", "批发价"}, {"N", "零售价"}, {"Y", "批发价"}}) {
        TSysPara.JobPriceSale = wholesale;
        const auto pages = rpt::prepare(table);
        ASSERT_TRUE(pages);
        EXPECT_EQ(filledTexts(*pages, 1, "QRLabel8"), heading) << wholesale;
    }
}

// The price prints the retail price as designed; the report that values the
// stock at wholesale prices rebinds it to Job_Price, still behind P2.
TEST_F(RptStat2, TheStockAtSellingPriceReadsWhicheverPriceItIsBoundTo) {
    rpt::Report& table = opened("QuickRepSaveSell", "QSaveSell", statfixture::statRowsSql(saveSellColumns));
    rpt::DataText& price = table.find<rpt::DataText>("QRDBText9");
    EXPECT_EQ(price.dataField, "Retail_Price");
    EXPECT_EQ(filledTexts(*rpt::prepare(table), 1, "QRDBText9"), "18.80|12.00|5.00");
    price.dataField = "Job_Price";
    EXPECT_EQ(filledTexts(*rpt::prepare(table), 1, "QRDBText9"), "16.50|10.50|5.00");
    TsOperator.P2 = false;
    EXPECT_EQ(filledTexts(*rpt::prepare(table), 1, "QRDBText9"), "*|*|*");
}

} // namespace rptstat2test
