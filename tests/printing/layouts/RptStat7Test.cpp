// The stock-in list with supplier details printed by its routine over the
// program's own layout file: the detail band ruled under the header's column
// separators, the pages and blank rows, the totals, the no-price flag and the
// smaller print of long names and patterns.

#include "printing/layouts/RptStat7/RptStat7.h"

#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/text/ChineseCapitals.h"
#include "core/text/DisplayFormats.h"
#include "platform/rpt/Band.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Items.h"
#include "platform/rpt/Output.h"
#include "printing/engine/Dispatch.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/Register.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/InPrints/InPrints.h"
#include "printing/routines/LayoutForms.h"

#include "support/ServicesFixture.h"

#include "printing/support/InstalledLayouts.h"
#include "printing/support/RoutinePrints.h"
#include <QDir>

#include <gtest/gtest.h>

namespace rptstat7test {

// For eight header separators, inListRuling gives one vertical rule per separator plus a closing
// horizontal one, and one label for each of the seven gaps between neighbouring separators.
TEST(InListRuling, RulesAndLabelsFallUnderTheHeaderSeparators) {
    using printing::layouts::inListRuling;
    const std::vector<double> separators = {6, 236, 356, 406, 486, 576, 676, 786};
    const auto ruling = inListRuling(separators);
    // Eight vertical rules and one horizontal rule make nine.
    ASSERT_EQ(ruling.rules.size(), 9u);
    for (std::size_t i = 0; i < separators.size(); ++i) {
        const auto& rule = ruling.rules[i];
        EXPECT_TRUE(rule.vertical);
        // Each rule's box starts 32 to the left of its separator, so separator 236 gives left 204;
        // with the midpoint check below, the width must be 65, since 204 + 65/2 = 236.5.
        EXPECT_EQ(rule.left, separators[i] - 32) << i;
        EXPECT_EQ(rule.top, -2);
        EXPECT_EQ(rule.height, 25);
        // The line is drawn in the middle of its box: on the separator's line.
        EXPECT_DOUBLE_EQ(rule.left + rule.width / 2, separators[i] + 0.5) << i;
    }
    // The ninth rule is the horizontal one, 780 wide.
    EXPECT_FALSE(ruling.rules.back().vertical);
    EXPECT_EQ(ruling.rules.back().width, 780);

    // Expected name, alignment and point size of each column label in left-to-right order; only
    // the remark column is at 10 points.
    struct Cell {
        const char* name;
        rpt::Alignment alignment;
        double points;
    } cells[] = {
        {"lInName", rpt::Alignment::Left, 11},      {"lInPattern", rpt::Alignment::Left, 11},
        {"lInUnit", rpt::Alignment::Center, 11},    {"lInNum", rpt::Alignment::Right, 11},
        {"lInPrice", rpt::Alignment::Right, 11},    {"lInAmt", rpt::Alignment::Right, 11},
        {"lInRowRemark", rpt::Alignment::Left, 10},
    };
    ASSERT_EQ(ruling.labels.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        const auto& label = ruling.labels[i];
        EXPECT_EQ(label.name, cells[i].name);
        EXPECT_EQ(label.top, 6);
        EXPECT_EQ(label.alignment, cells[i].alignment) << cells[i].name;
        EXPECT_EQ(label.points, cells[i].points) << cells[i].name;
        // Each label must sit strictly inside its own column: lInName between 6 and 236,
        // lInRowRemark between 676 and 786.
        EXPECT_GT(label.left, separators[i]) << cells[i].name;
        EXPECT_LT(label.left + label.width, separators[i + 1]) << cells[i].name;
    }
    // A single separator bounds no column, so no rules at all come back, not even the horizontal
    // one.
    EXPECT_TRUE(inListRuling({6}).rules.empty());
}

// Putting the same ruling twice replaces the items the first put added instead of stacking them,
// and leaves design-time items in place.
TEST(InListRuling, PuttingItAgainReplacesTheRunTimeItems) {
    rpt::Band band;
    rpt::Label kept;
    kept.name = "lDesign";
    band.items.push_back(kept);
    const auto ruling = printing::layouts::inListRuling({0, 100, 200, 300, 400, 500, 600, 700});
    printing::layouts::putInListRuling(band, ruling);
    printing::layouts::putInListRuling(band, ruling);
    // One design label, nine rules and seven labels: 17 items, not the 33 a second append would
    // give.
    EXPECT_EQ(band.items.size(), 1 + 9 + 7u);
    EXPECT_EQ(rpt::common(band.items.front()).name, "lDesign");
}

// Unit 01's stock-in bills from supplier G1; the goods P1 has a long name
// and a long pattern.
const char* const fixtureRows[] = {
    "insert into aMaterial(Material_ID,Material_Name,Material_Pattern,MidType_ID,mtInput_Date,Use_Flag) "
    "values('P1','甲茶','50g','-','2006-01-20','Y')",
    "insert into aMaterial(Material_ID,Material_Name,Material_Pattern,MidType_ID,mtInput_Date,Use_Flag) "
    "values('P2','特级高山云雾明前西湖龙井','特级500g精装礼盒装','-','2006-01-20','Y')",
    "delete from cComUnit where ComUnit_ID='01'",
    "insert into cComUnit(ComUnit_ID,ComUnit_Name,Tel,Post_Addr) "
    "values('01','东方药店','0591-88','五一路1号')",
    "insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,SupplierCom_Name,S_Seller) "
    "values('01','G1','东风茶厂','李四')",
    "insert into aAuditor(ComUnit_ID,List_No,aOrder_ID,InWare_No,In_Date,Material_ID,Unit_Price,In_Num,"
    "Supplier_Com) values('01',1,1,'RK2','2006-01-20','P2',15,4,'G1')",
    "insert into aAuditor(ComUnit_ID,List_No,aOrder_ID,InWare_No,In_Date,Material_ID,Unit_Price,In_Num,"
    "Supplier_Com) values('01',2,2,'RK2','2006-01-20','P1',6,10,'G1')",
};

// Fixture with two bills: RK2 (one long-named and one short-named line) and RK13 (thirteen P1
// lines at price 2 with quantities 1 to 13, List_No 101 to 113).
class StockInSupplierList : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    StockInSupplierList() {
        // The fixture rows replace unit 01 and add goods P1 and P2 and supplier G1; the thirteen
        // RK13 lines below name P1 and G1.
        for (const char* row : fixtureRows)
            database.exec(QString::fromUtf8(row));
        // 13 lines of P1: quantities 1..13 at 2.
        for (int i = 1; i <= 13; ++i)
            database.exec(QString("insert into aAuditor(ComUnit_ID,List_No,aOrder_ID,InWare_No,In_Date,"
                                  "Material_ID,Unit_Price,In_Num,Supplier_Com) values('01',%1,%1,'RK13',"
                                  "'2006-01-20','P1',2,%2,'G1')")
                              .arg(100 + i)
                              .arg(i));
        printing::RegisterInPrints();
        printing::layouts::registerPrintLayouts();
        options.setText("eRptMan", "张三");
        options.setText("eTitleIn", "入  库  单");
        options.setText("eRowCount_Max", "17");
    }
    // Prints one bill through the supplier-list routine over the audit view query; the tests treat
    // a null result as a failed print.
    std::shared_ptr<const rpt::Document> print(const QString& billNo) {
        return printAtOnce("TDBVar.PrintInSupplierList", billNo, " select * from V_aAuditor where 1=1 ");
    }
    // Joins all texts of one item on a page with '|' so a whole column compares as one string.
    static QString texts(const rpt::Document& pages, int page, const QString& item) {
        return rpt::itemText(pages, page, item).join("|");
    }
    // Counts detail bands on a page, blank padding rows included.
    static int rowsOnPage(const rpt::Document& pages, int page) {
        int rows = 0;
        for (const rpt::BandText& band : rpt::bandTexts(pages, page))
            rows += band.bandName == "DetailBandIn";
        return rows;
    }
    // The ruling of the detail rows a page carries.
    static int linesOnPage(const rpt::Document& pages, int page) {
        // Counts the line entries drawn by the detail band, which is the ruling of its rows;
        // get_if skips every entry that is not a line.
        int lines = 0;
        for (const rpt::Entry& entry : pages.page(page).entries)
            if (const auto* line = std::get_if<rpt::LineEntry>(&entry))
                lines += line->tag.bandName == "DetailBandIn";
        return lines;
    }
};

// Thirteen lines split as 6, 6 and 1; page 3 is padded with five blank rows up to the six detail
// bands of a full page.
TEST_F(StockInSupplierList, ThirteenLinesPrintOnThreePagesOfSixWithFiveBlankRows) {
    const auto pages = print("RK13");
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageCount(), 3);
    QStringList quantities;
    for (int i = 1; i <= 13; ++i)
        quantities << TMVars::FormatQuantity(i);
    EXPECT_EQ(texts(*pages, 1, "lInNum"), quantities.mid(0, 6).join("|"));
    EXPECT_EQ(texts(*pages, 2, "lInNum"), quantities.mid(6, 6).join("|"));
    // Page 3: line 13, then five blank rows that keep their rules.
    EXPECT_EQ(texts(*pages, 3, "lInNum"), quantities[12]);
    EXPECT_EQ(rowsOnPage(*pages, 3), 6);
    // Blank rows keep their rules, so page 3 draws as many detail lines as the full page 1.
    EXPECT_EQ(linesOnPage(*pages, 3), linesOnPage(*pages, 1));
    EXPECT_EQ(texts(*pages, 1, "lInName"), QStringList(6, "甲茶").join("|"));
    EXPECT_EQ(texts(*pages, 1, "lInPattern"), QStringList(6, "50g").join("|"));
    // The first line is quantity 1 at price 2, so price and amount both read 2.00.
    EXPECT_EQ(texts(*pages, 1, "lInPrice").split('|').front(), "2.00");
    EXPECT_EQ(texts(*pages, 1, "lInAmt").split('|').front(), "2.00");

    // Every page carries the totals of the whole bill: 91 at 2 is 182.
    for (int page = 1; page <= 3; ++page) {
        // 1 + 2 + … + 13 = 91 in quantity, and 91 × 2 = 182 in amount, on every page.
        EXPECT_EQ(texts(*pages, page, "lTotalSumNumIn"), TMVars::FormatQuantity(91)) << page;
        EXPECT_EQ(texts(*pages, page, "lTotalSumAmtIn"), "182.00") << page;
        EXPECT_EQ(texts(*pages, page, "lInBigAmt"), TMVars::AmountInChineseCapitals(182)) << page;
        EXPECT_EQ(texts(*pages, page, "QRSysData1"), QString("第 %1 页").arg(page));
        EXPECT_EQ(texts(*pages, page, "lInPageCount"), "/ 共 3 页");
        EXPECT_EQ(texts(*pages, page, "lNameIn"), TSysPara.GoodsWord + "名称");
    }
}

// With the no-price flag set, the money columns and totals show nothing, while quantities and the
// quantity total still print.
TEST_F(StockInSupplierList, TheNoPriceFlagLeavesQuantitiesOnly) {
    TPrnInfor.NoPrice = true;
    const auto pages = print("RK13");
    ASSERT_TRUE(pages);
    for (const char* item : {"lInPrice", "lInAmt", "lTotalSumAmtIn", "lInBigAmt"}) {
        QStringList shown = rpt::itemText(*pages, 1, item);
        // Items may still report empty texts; only non-empty texts count as shown.
        shown.removeAll(QString());
        EXPECT_TRUE(shown.isEmpty()) << item;
    }
    EXPECT_EQ(texts(*pages, 1, "lTotalSumNumIn"), TMVars::FormatQuantity(91));
    EXPECT_EQ(rpt::itemText(*pages, 1, "lInNum").front(), TMVars::FormatQuantity(1));
}

TEST_F(StockInSupplierList, ALongNameOrPatternPrintsSmallerOnItsOwnRow) {
    // In RK2, List_No 1 is P2 with the long name and pattern, and List_No 2 is P1 with short ones.
    const auto pages = print("RK2");
    ASSERT_TRUE(pages);
    // Point sizes per detail item in print order; empty runs are skipped, so a column with nothing
    // on file contributes no entry.
    std::map<QString, std::vector<double>> sizes;
    for (const rpt::TextRun& run : rpt::pageText(*pages, 1))
        if (run.tag.bandName == "DetailBandIn" && !run.text().isEmpty())
            sizes[run.tag.itemName].push_back(run.font.points);
    // Row 1 is the long one (24 and 18 bytes), row 2 the short one.
    EXPECT_EQ(sizes["lInName"], std::vector<double>({10, 11}));
    EXPECT_EQ(sizes["lInPattern"], std::vector<double>({10, 11}));
    EXPECT_EQ(sizes["lInUnit"].size(), 0u); // no unit on file
    EXPECT_EQ(sizes["lInRowRemark"].size(), 0u);
    // Quantities stay at 11 points on both rows; only name and pattern shrink.
    EXPECT_EQ(sizes["lInNum"], std::vector<double>({11, 11}));
}

// With ZQ_SHOT_DIR set, the pages as images for a look.
TEST_F(StockInSupplierList, Shots) {
    // The test is skipped unless ZQ_SHOT_DIR names a folder.
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    const auto pages = print("RK13");
    ASSERT_TRUE(pages);
    QString error;
    // On failure, writeImages fills error, and the text is shown with the failed expectation.
    EXPECT_TRUE(rpt::writeImages(*pages, folder + "/stock-in-list-%1.png", 96, 1, 3, &error))
        << error.toStdString();
}

} // namespace rptstat7test
