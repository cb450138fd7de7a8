// The branches of the report names that carry the shop's goods and salesman
// words are found under the words of the run.

#include "core/records/SysPara.h"
#include "reports/BeginRpt/ReportBranches.h"
#include "reports/support/StockSalesFixture.h"

#include <gtest/gtest.h>

namespace reportnamestest {

class ReportNames : public StockSalesFixture {
  protected:
    ~ReportNames() override { reports::clearReportBranches(); }
};

TEST_F(ReportNames, TheWordsOfTheRunNameTheBranch) {
    int called = 0;
    reports::addReportBranch(QLatin1Char('A'), QString::fromUtf16(reports::GoodsWordMark) + "销售排行榜",
                             [&called](TBeginRpt_F&, const reports::RunTexts&) { ++called; });
    EXPECT_EQ(reports::reportBranch(QLatin1Char('A'), "{GW}销售排行榜") != nullptr, true);
    ASSERT_NE(reports::reportBranch(QLatin1Char('A'), "药品销售排行榜"), nullptr);
    EXPECT_EQ(reports::reportBranch(QLatin1Char('B'), "药品销售排行榜"), nullptr);
    TSysPara.GoodsWord = "商品";
    EXPECT_EQ(reports::reportBranch(QLatin1Char('A'), "药品销售排行榜"), nullptr);
    const reports::ReportBranch* branch = reports::reportBranch(QLatin1Char('A'), "商品销售排行榜");
    ASSERT_NE(branch, nullptr);
    (*branch)(*form, {});
    EXPECT_EQ(called, 1);
}

// Every report of the purchase, stock, sales and staff groups the tree
// offers has its branch.
TEST_F(ReportNames, EveryTreeReportOfTheseGroupsRuns) {
    for (const char* name :
         {"入库明细表",         "采购退货清单",       "库存一览表",       "库存成本一览表",
          "库存预售表",         "进销存一览表",       "库存数量表",       "库存预警",
          "有效期预警",         "药品销售排行榜",     "销售业绩表",       "销售明细表",
          "销售情况汇总表",     "销售情况月份汇总表", "销售退货清单",     "代销药品销售汇总表",
          "代销药品销售明细表", "登录人员销售统计表", "业务员销售排行榜", "业务员销售明细表"}) {
        SCOPED_TRACE(name);
        choose(QString::fromUtf8(name));
        EXPECT_NE(reports::reportBranch(QLatin1Char('A'), QString::fromUtf8(name)), nullptr);
    }
}

TEST_F(ReportNames, TheLedgersAreSeeded) {
    EXPECT_EQ(rowsOf("select count(*), sum(In_Num) from aAuditor"), QStringList{"8 257"});
    EXPECT_EQ(rowsOf("select count(*), sum(PerOut_Num*Out_UnitPrice) from aOutMemo where ComUnit_ID='01'"),
              QStringList{"8 1421"});
}

} // namespace reportnamestest
