// The consignment sales and the monthly sales tables over three rows: the
// amounts behind their price rights in every cell and total, blank zeros
// and patterns, the wholesale price heading, and the previews in a child
// window on A4.

#include "printing/layouts/RptStat6/RptStat6.h"
#include "printing/layouts/StatTableRows.h"

#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "platform/rpt/Output.h"

#include <gtest/gtest.h>

namespace rptstat6stattest {

using stattablerows::Table;

class SalesTables : public stattablerows::StatTables {};

TEST_F(SalesTables, EveryAmountAndItsTotalFollowTheirPriceRight) {
    // A column behind a right: its cells and its total, as printed with it.
    struct Column {
        const Table& table;
        const char* text;
        const char* total; // empty: the column has none
        int right;         // 1: cost price, 2: retail price
        QStringList cells;
        QString sum;
    };
    const Column columns[] = {
        {stattablerows::agentSales(), "QRDBText4", "QRExpr3", 1, {"1,375.00", "-16.40", "0.00"}, "1,358.60"},
        {stattablerows::agentSales(), "QRDBText5", "QRExpr4", 2, {"1,564.00", "-24.00", "0.00"}, "1,540.00"},
        {stattablerows::monthSales(), "QRDBText6", "", 2, {"18.80", "12.00", "5.00"}, ""},
        {stattablerows::monthSales(), "QRDBText8", "QRExpr2", 2, {"1,564.00", "-24.00", "0.00"}, "1,540.00"},
    };
    const QStringList stars = {"*", "*", "*"};
    const std::pair<bool, bool> rights[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    for (const auto& [p1, p2] : rights)
        for (const Column& c : columns) {
            SCOPED_TRACE(std::string(c.table.layout) + "." + c.text + (p1 ? " P1" : "") + (p2 ? " P2" : ""));
            TsOperator.P1 = p1;
            TsOperator.P2 = p2;
            const bool shown = c.right == 1 ? p1 : p2;
            const auto pages = print(c.table);
            ASSERT_TRUE(pages);
            EXPECT_EQ(rpt::itemText(*pages, 1, c.text), shown ? c.cells : stars);
            if (*c.total) {
                EXPECT_EQ(rpt::itemText(*pages, 1, c.total), QStringList{shown ? c.sum : "*"});
            }
        }
}

// The service row's zeros (an empty text prints no run); a pattern stored
// as "0" prints blank on the monthly table.
TEST_F(SalesTables, ZerosPrintBlankWhenAskedButAMaskedZeroStillPrintsAStar) {
    TSysPara.ZeroAmtToNull = "Y";
    TSysPara.ZeroNumToNull = "Y";
    TsOperator.P1 = false;
    const auto agent = print(stattablerows::agentSales());
    ASSERT_TRUE(agent);
    EXPECT_EQ(rpt::itemText(*agent, 1, "QRDBText2"), QStringList({"30", "-2"}));
    EXPECT_EQ(rpt::itemText(*agent, 1, "QRDBText3"), QStringList({"120", "-3"}));
    EXPECT_EQ(rpt::itemText(*agent, 1, "QRDBText4"), QStringList({"*", "*", "*"}));
    EXPECT_EQ(rpt::itemText(*agent, 1, "QRDBText5"), QStringList({"1,564.00", "-24.00"}));

    const auto month = print(stattablerows::monthSales());
    ASSERT_TRUE(month);
    EXPECT_EQ(rpt::itemText(*month, 1, "QRDBText5"), QStringList{"0.25g*24粒"});
    EXPECT_EQ(rpt::itemText(*month, 1, "QRDBText8"), QStringList({"1,564.00", "-24.00"}));
}

TEST_F(SalesTables, ThePriceHeadingOfTheMonthlyTableReadsWholesaleUnderWholesalePricing) {
    const std::pair<const char*, const char*> cases[] = {{"Y", "批发价"}, {"N", "零售价"}, {"", "零售价"}};
    for (const auto& [jobPriceSale, heading] : cases) {
        SCOPED_TRACE(std::string("JobPriceSale ") + jobPriceSale);
        TSysPara.JobPriceSale = jobPriceSale;
        const auto pages = print(stattablerows::monthSales());
        ASSERT_TRUE(pages);
        EXPECT_EQ(rpt::itemText(*pages, 1, "QRLabel7"), QStringList{heading});
    }
}

// The titles follow a title label the filler changed; the consignment
// table's is led by its goods heading.
TEST_F(SalesTables, ThePreviewsShowTheTitleInAChildWindowOnA4) {
    struct Case {
        const Table& table;
        const char* titleLabel;
        QString caption;
        QString title;
    };
    const Case cases[] = {
        {stattablerows::agentSales(), "lTitle1", "销售汇总表（十二月）", "代销药品销售汇总表（十二月）"},
        {stattablerows::monthSales(), "lTitle2", "2026年销售情况月份汇总表", "2026年销售情况月份汇总表"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table.layout);
        form = filled(c.table);
        ASSERT_TRUE(form);
        printing::layouts::setItemText(form->report(c.table.layout), c.titleLabel, c.caption);
        form->preview(c.table.layout);
        const std::vector<stattablerows::ShownWindow> shown = stattablerows::takeWindows();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].title, c.title);
        EXPECT_TRUE(shown[0].inChild);
        EXPECT_TRUE(shown[0].maximised);
        EXPECT_EQ(shown[0].paper.trimmed(), "A4");
    }
}

} // namespace rptstat6stattest
