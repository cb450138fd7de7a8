// The client side's rules of the outbound bill: the points of a line by the
// points rate or the goods' own rates, the bill's balance, the card's info
// line, the freight and rebate lines and the last price a line takes.

#include "sales/OutMemo/OutMemoClient.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// A line of list price 50, quantity 2, discount 0.8 (value 80).
TEST(OutMemoClientRules, ALineEarnsPointsByTheRateOrItsGoodsRates) {
    const struct {
        const char* name;
        outmemo::ScoreRule rule;
        double points;
    } cases[] = {
        {"points rate 10", {10}, 8},
        {"no points rate", {0}, 80},
        {"goods rate 20 first", {10, 20.0, 3}, 4},
        {"goods fixed points 3 when its rate is 0", {10, 0.0, 3}, 4.8},
        {"neither goods rate: the points rate", {10, 0.0, 0}, 8},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(outmemo::LinePoints(50, 2, 0.8, c.rule), c.points) << c.name;
}

TEST(OutMemoClientRules, TheBillsBalanceAddsTheBonusesAndTakesWhatWasSpent) {
    const outmemo::PointsBalance balance = outmemo::BalancePoints({100, 8, 1, 2, 3, 4, 10});
    EXPECT_DOUBLE_EQ(balance.bill, 8);
    EXPECT_DOUBLE_EQ(balance.total, 108);
}

TEST(OutMemoClientRules, TheCardsInfoLineTellsAgeBalanceAndTelephones) {
    const QDate today(2024, 3, 1);
    const struct {
        QDate birthday;
        QString line;
    } cases[] = {
        {QDate(1990, 3, 2), "女 33岁 卡内余额:120.50 电话:010-1 139"},
        {QDate(1990, 2, 28), "女 34岁 卡内余额:120.50 电话:010-1 139"},
        {QDate(1900, 1, 1), "女 年龄未知 卡内余额:120.50 电话:010-1 139"},
        {QDate(), "女 年龄未知 卡内余额:120.50 电话:010-1 139"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(outmemo::CardInfoLine("女", c.birthday, today, "120.5", "010-1", "139"), c.line);
}

TEST(OutMemoClientRules, FreightAndRebateLinesFollowTheirFields) {
    const auto freight = outmemo::FreightLine("20", true);
    ASSERT_TRUE(freight);
    EXPECT_EQ(QStringList({freight->name, freight->quantity, freight->price, freight->remark}).join('/'),
              "运输费用/1/20/运费算应收");
    EXPECT_FALSE(outmemo::FreightLine("20", false));
    EXPECT_FALSE(outmemo::FreightLine("0.00", true));
    const struct {
        bool salesReturn;
        QString cells;
    } rebates[] = {{false, "客户返利/1/-15.00/返给客户的利"}, {true, "客户返利/-1/-15.00/返给客户的利"}};
    for (const auto& c : rebates) {
        const auto rebate = outmemo::RebateLine("15", c.salesReturn);
        ASSERT_TRUE(rebate);
        EXPECT_EQ(QStringList({rebate->name, rebate->quantity, rebate->price, rebate->remark}).join('/'),
                  c.cells);
    }
    EXPECT_FALSE(outmemo::RebateLine("", false));
}

TEST(OutMemoClientRules, ALineTakesTheClientsLastPriceOnlyWhenAsked) {
    const struct {
        std::optional<QString> last;
        bool prior;
        std::optional<QString> taken;
    } cases[] = {{QString("8.50"), true, QString("8.50")},
                 {QString("8.50"), false, std::nullopt},
                 {QString("0.00"), true, std::nullopt},
                 {QString(""), true, std::nullopt},
                 {std::nullopt, true, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(outmemo::ListPriceFromLastSale(c.last, c.prior), c.taken)
            << c.last.value_or("none").toStdString();
}

} // namespace
