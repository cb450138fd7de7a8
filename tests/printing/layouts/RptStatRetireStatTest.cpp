// The purchase and sales return lists over three rows: the amount behind
// its price right in every cell and in the total, blank zeros, and the
// preview under its fixed title in a child window on A4.

#include "printing/layouts/RptStatRetire/RptStatRetire.h"
#include "printing/layouts/StatTableRows.h"

#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "platform/rpt/Output.h"

#include <gtest/gtest.h>

namespace rptstatretirestattest {

using stattablerows::Table;

class ReturnLists : public stattablerows::StatTables {};

// The returned amount (QRDBText9, its total QRExpr2): the purchase list's
// behind the cost-price right, the sales list's behind the retail-price
// right; the quantities print whatever the rights.
TEST_F(ReturnLists, TheAmountAndItsTotalFollowTheirPriceRight) {
    struct Case {
        const Table& table;
        bool p1;
        bool p2;
        QStringList amounts;
        QString total;
        QString quantityTotal;
    };
    const QStringList stars = {"*", "*", "*"};
    const QStringList inAmounts = {"1,625.00", "-41.00", "0.00"};
    const QStringList outAmounts = {"1,564.00", "-24.00", "0.00"};
    const Case cases[] = {
        {stattablerows::retireIn(), true, false, inAmounts, "1,584.00", "45"},
        {stattablerows::retireIn(), false, true, stars, "*", "45"},
        {stattablerows::retireIn(), true, true, inAmounts, "1,584.00", "45"},
        {stattablerows::retireIn(), false, false, stars, "*", "45"},
        {stattablerows::retireOut(), true, false, stars, "*", "28"},
        {stattablerows::retireOut(), false, true, outAmounts, "1,540.00", "28"},
        {stattablerows::retireOut(), true, true, outAmounts, "1,540.00", "28"},
        {stattablerows::retireOut(), false, false, stars, "*", "28"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table.layout) + (c.p1 ? " P1" : "") + (c.p2 ? " P2" : ""));
        TsOperator.P1 = c.p1;
        TsOperator.P2 = c.p2;
        const auto pages = print(c.table);
        ASSERT_TRUE(pages);
        EXPECT_EQ(rpt::itemText(*pages, 1, "QRDBText9"), c.amounts);
        EXPECT_EQ(rpt::itemText(*pages, 1, "QRExpr2"), QStringList{c.total});
        EXPECT_EQ(rpt::itemText(*pages, 1, "QRExpr1"), QStringList{c.quantityTotal});
    }
}

// The service row's zero quantity and amount (an empty text prints no run).
TEST_F(ReturnLists, ZerosPrintBlankWhenAskedButAMaskedZeroStillPrintsAStar) {
    struct Case {
        const char* zeroAmt;
        const char* zeroNum;
        bool p1;
        QStringList amounts;
        QStringList quantities;
    };
    const Case cases[] = {
        {"Y", "N", true, {"1,625.00", "-41.00"}, {"50", "-5", "0"}},
        {"N", "Y", true, {"1,625.00", "-41.00", "0.00"}, {"50", "-5"}},
        {"Y", "Y", false, {"*", "*", "*"}, {"50", "-5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("ZeroAmtToNull ") + c.zeroAmt + ", ZeroNumToNull " + c.zeroNum);
        TSysPara.ZeroAmtToNull = c.zeroAmt;
        TSysPara.ZeroNumToNull = c.zeroNum;
        TsOperator.P1 = c.p1;
        const auto pages = print(stattablerows::retireIn());
        ASSERT_TRUE(pages);
        EXPECT_EQ(rpt::itemText(*pages, 1, "QRDBText9"), c.amounts);
        EXPECT_EQ(rpt::itemText(*pages, 1, "QRDBText8"), c.quantities);
    }
}

// The titles are the lists' own, whatever the title label says.
TEST_F(ReturnLists, ThePreviewShowsTheFixedTitleInAChildWindowOnA4) {
    struct Case {
        const Table& table;
        const char* titleLabel;
        QString title;
    };
    const Case cases[] = {
        {stattablerows::retireIn(), "lTitle", "返厂退货清单"},
        {stattablerows::retireOut(), "lTitle1", "销售退货清单"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table.layout);
        form = filled(c.table);
        ASSERT_TRUE(form);
        printing::layouts::setItemText(form->report(c.table.layout), c.titleLabel, "退货清单（十二月）");
        form->preview(c.table.layout);
        const std::vector<stattablerows::ShownWindow> shown = stattablerows::takeWindows();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].title, c.title);
        EXPECT_TRUE(shown[0].inChild);
        EXPECT_TRUE(shown[0].maximised);
        EXPECT_EQ(shown[0].paper.trimmed(), "A4");
    }
}

} // namespace rptstatretirestattest
