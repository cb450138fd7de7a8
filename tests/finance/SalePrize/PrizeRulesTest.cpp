// The commission ledger's arithmetic as values: the award and penalty tiers
// around each boundary, the commission, net and cash of each sheet style and
// reward mode, and the settings read from their stored texts.

#include "finance/SalePrize/PrizeRules.h"

#include <gtest/gtest.h>

namespace prize_rules_test {

using finance::PrizeLine;
using finance::PrizeSettings;
using finance::PrizeStyle;
using finance::RewardMode;
using TMVars::Money;

// Absent values print as "-", so present and absent results can be compared as strings in the
// tables.
QString cell(const std::optional<Money>& value) {
    return value ? value->toSqlText() : QStringLiteral("-");
}

TEST(SalePrizeRules, AwardAndPenaltyTiersByCollectionDate) {
    // Default settings, under which the award and the penalty follow the collection date.
    const PrizeSettings byDate;
    // Sale on 2024-03-10, so t = 2024-03-17; a base of 1000, a sales amount of 5000.
    const struct {
        const char* sale;
        const char* got;
        const char* award;
        const char* forfeit;
    } cases[] = {
        {"2024-03-10", "2024-03-10", "20", "-"}, // on the sale date: not after it
        {"2024-03-10", "2024-03-01", "20", "-"}, // before it, by the text
        {"2024-03-10", "2024-03-11", "20", "0"},
        {"2024-03-10", "2024-04-09", "20", "0"}, // a day before sale + 1 month
        {"2024-03-10", "2024-04-10", "10", "0"},
        {"2024-03-10", "2024-05-16", "10", "0"}, // a day before t + 2 months
        {"2024-03-10", "2024-05-17", "0", "0"},
        {"2024-03-10", "2024-06-16", "0", "0"},
        {"2024-03-10", "2024-06-17", "0", "20"}, // t + 3 months
        {"2024-03-10", "2024-07-16", "0", "20"},
        {"2024-03-10", "2024-07-17", "0", "30"}, // t + 4 months
        {"2024-03-10", "2024-08-16", "0", "30"},
        {"2024-03-10", "2024-08-17", "0", "40"}, // t + 5 months, and every later day
        {"2024-03-10", "2025-12-31", "0", "40"},
        // Sale on 31 January: one month on is the end of February.
        {"2024-01-31", "2024-02-28", "20", "0"},
        {"2024-01-31", "2024-02-29", "10", "0"},
        {"2023-01-31", "2023-02-28", "10", "0"},
        // t = 7 February; t + 2 months is 7 April.
        {"2024-01-31", "2024-04-06", "10", "0"},
        {"2024-01-31", "2024-04-07", "0", "0"},
        {"", "2024-03-10", "-", "-"},
        {"2024-03-10", "", "-", "-"},
    };
    // With a base of 1000, the awards of 20 and 10 match 2 % and 1 %, and the penalties of 20, 30
    // and 40 match 2 %, 3 % and 4 %. An empty sale or collection text gives neither value.
    for (const auto& c : cases) {
        // Failures are labelled with both dates.
        SCOPED_TRACE(std::string(c.sale) + " " + c.got);
        const finance::AwardForfeit r = finance::CalcAwardForfeit(
            byDate, c.sale, c.got, Money::fromText("1000"), Money::fromText("5000"));
        EXPECT_EQ(cell(r.award), c.award);
        EXPECT_EQ(cell(r.forfeit), c.forfeit);
    }

    // In this mode the award is percentAward of the sales amount, whatever the collection date:
    // 5000.10 × 2.5 % = 125.0025, which prints as 125. No penalty is computed.
    PrizeSettings bySales;
    bySales.mode = RewardMode::BySales;
    bySales.percentAward = "2.5";
    for (const char* got : {"", "2024-03-10", "2025-12-31"}) {
        const finance::AwardForfeit r = finance::CalcAwardForfeit(
            bySales, "2024-03-10", got, Money::fromText("1000"), Money::fromText("5000.10"));
        EXPECT_EQ(cell(r.award), "125") << got;
        EXPECT_EQ(cell(r.forfeit), "-") << got;
    }
}

TEST(SalePrizeRules, CommissionNetAndCashByStyleAndMode) {
    // 3 × 33.335 = 100.01 of sales, tax 5 % = 5.00, base 40, rate 70 %, a
    // fixed commission of 1.5 per unit, award 2, penalty 0.5, 10 refunded.
    const auto row = [](const char* isFix) {
        PrizeLine l;
        l.getDate = "2024-03-20";
        l.quantity = "3";
        l.price = "33.335";
        l.base = Money::fromText("40");
        l.percent = "70";
        l.fixed = Money::fromText("1.5");
        // In the table, a lowercase "y" counts as the flag and keeps the typed 9.99, but only in
        // the by-collection-date mode.
        l.isFix = isFix;
        l.commission = Money::fromText("9.99"); // as typed
        l.award = Money::fromText("2");
        l.forfeit = Money::fromText("0.5");
        l.backAmt = Money::fromText("10");
        return l;
    };
    const struct {
        PrizeStyle style;
        RewardMode mode;
        const char* isFix;
        const char* commission;
        const char* net;
        const char* cash;
    } cases[] = {
        // (100.01 - 5.00 - 40) × 0.7 = 38.507 → 38.51
        {PrizeStyle::One, RewardMode::ByCollectionDate, "", "38.51", "40.01", "50.01"},
        {PrizeStyle::One, RewardMode::ByCollectionDate, "y", "9.99", "11.49", "21.49"},
        // 100.01 × 0.7 = 70.007 → 70.01; the flag counts only by collection date
        {PrizeStyle::One, RewardMode::BySales, "Y", "70.01", "71.51", "81.51"},
        {PrizeStyle::Two, RewardMode::ByCollectionDate, "Y", "70.01", "71.51", "81.51"},
        {PrizeStyle::Three, RewardMode::ByCollectionDate, "", "4.5", "6", "16"},
    };
    // Every case keeps net = commission + award - forfeit and cash = net + 10 refunded. For
    // example, 38.51 + 2 - 0.5 = 40.01, then 50.01. Style three's 3 × 1.5 = 4.5 gives 6 and 16.
    for (const auto& c : cases) {
        // The trace label combines the style and mode numbers.
        SCOPED_TRACE(int(c.style) * 10 + int(c.mode));
        PrizeSettings s;
        s.style = c.style;
        s.mode = c.mode;
        PrizeLine l = row(c.isFix);
        finance::ComputePrizeLine(l, s);
        // The sales amount 3 × 33.335 = 100.005 rounds to 100.01. toSqlText drops trailing zeros,
        // so a tax of 5.00 reads "5".
        EXPECT_EQ(l.sales.toSqlText(), "100.01");
        EXPECT_EQ(l.tax.toSqlText(), "5");
        EXPECT_EQ(l.commission.toSqlText(), c.commission);
        EXPECT_EQ(l.net.toSqlText(), c.net);
        EXPECT_EQ(l.cash.toSqlText(), c.cash);
    }

    // The totals: two counted rows, one without a collection date left out.
    PrizeSettings s;
    QList<PrizeLine> lines{row(""), row("Y"), row("")};
    lines[2].getDate.clear();
    lines[1].quantity = "0.1";
    lines[1].price = "0.2";
    lines[1].depositAmt = Money::fromText("0.3");
    // Row 2 has no collection date and is left out of every sum. Row 1 keeps its typed 9.99 under
    // its flag, so commission = 38.51 + 9.99 = 48.5 and net = 48.5 + 4 - 1 = 51.5. Its 0.1 × 0.2
    // adds 0.02 to sales, and only row 1 carries a deposit.
    const finance::PrizeTotals t = finance::ComputePrizeLines(lines, s);
    EXPECT_EQ(t.quantity.toSqlText(), "3.1");
    EXPECT_EQ(t.sales.toSqlText(), "100.03");
    EXPECT_EQ(t.tax.toSqlText(), "5");
    EXPECT_EQ(t.base.toSqlText(), "80");
    EXPECT_EQ(t.commission.toSqlText(), "48.5");
    EXPECT_EQ(t.award.toSqlText(), "4");
    EXPECT_EQ(t.forfeit.toSqlText(), "1");
    EXPECT_EQ(t.net.toSqlText(), "51.5");
    EXPECT_EQ(t.backAmt.toSqlText(), "20");
    EXPECT_EQ(t.cash.toSqlText(), "71.5");
    EXPECT_EQ(t.depositAmt.toSqlText(), "0.3");
    EXPECT_TRUE(lines[2].commission == Money::fromText("9.99"))
        << "a row without a collection date is left as it is";
}

TEST(SalePrizeRules, SettingsReadFromTheirTexts) {
    // All-empty texts give the default rates of 5, 70, 2 and 2 percent, with all three flags off.
    const PrizeSettings d = finance::PrizeSettingsFrom("", "", "", "", "", "", "", "", "");
    EXPECT_EQ(QStringList({d.percentTax, d.percentPrize, d.percentAward, d.percentForfeit}),
              QStringList({"5", "70", "2", "2"}));
    EXPECT_FALSE(d.prizeFromDic || d.sellerLowPrice || d.noneZero);
    const struct {
        const char* text;
        RewardMode mode;
    } modes[] = {{"", RewardMode::ByCollectionDate},  {"-1", RewardMode::ByCollectionDate},
                 {"x", RewardMode::ByCollectionDate}, {"2", RewardMode::ByCollectionDate},
                 {"1", RewardMode::BySales},          {" 1\r", RewardMode::BySales}};
    // Only "1", after surrounding spaces and \r are trimmed, selects BySales. Empty, negative,
    // non-numeric and other numbers fall back to by collection date.
    for (const auto& m : modes)
        EXPECT_EQ(finance::RewardModeFromText(m.text), m.mode) << m.text;
    const struct {
        const char* text;
        PrizeStyle style;
    } styles[] = {{"样式一", PrizeStyle::One},
                  {"N", PrizeStyle::One},
                  {"样式二(百分比)", PrizeStyle::Two},
                  {"样式三(固定提成)", PrizeStyle::Three}};
    // Text that names no style, such as "N", reads as style one.
    for (const auto& st : styles)
        EXPECT_EQ(finance::PrizeStyleFromText(st.text), st.style) << st.text;
}

TEST(SalePrizeRules, GridLayoutByStyleAndMode) {
    PrizeSettings s;
    // The rate of 60 appears in the commission label as "(1-2-3)*60%".
    s.percentPrize = "60";
    finance::PrizeGridLayout g = finance::PrizeGridLayoutOf(s, "商品");
    EXPECT_EQ(g.captions.size(), 29);
    EXPECT_EQ(g.captions[finance::pcGoods], "商品名称");
    EXPECT_EQ(g.labels[finance::pcCommission], "4=(1-2-3)*60%");
    EXPECT_EQ(g.captions[finance::pcTax] + " " + g.labels[finance::pcTax], "税款5% 2=1*5%");
    // Style one by collection date hides only these four columns and shows the mode selector.
    EXPECT_EQ(g.hidden, QSet<int>({1, 4, 6, 17}));
    EXPECT_TRUE(g.modeShown);

    s.mode = RewardMode::BySales;
    // With rates taken from the catalogue, the commission label shows D in place of a number. The
    // award caption keeps its surrounding spaces.
    s.prizeFromDic = true;
    g = finance::PrizeGridLayoutOf(s, "商品");
    EXPECT_EQ(g.labels[finance::pcCommission], "4=1*D%");
    EXPECT_EQ(g.captions[finance::pcAward] + "|" + g.labels[finance::pcAward], " 奖励2% |5=1*2%");
    EXPECT_EQ(g.captions[finance::pcForfeit], "罚款2%");

    // Style two hides style one's four columns plus fifteen more, leaves the commission label
    // blank and hides the mode selector.
    const QSet<int> styleTwoHidden{1, 4, 6, 17, 3, 5, 8, 9, 13, 15, 19, 20, 21, 22, 23, 24, 25, 27, 28};
    s.style = PrizeStyle::Two;
    g = finance::PrizeGridLayoutOf(s, "商品");
    EXPECT_EQ(g.hidden, styleTwoHidden);
    EXPECT_EQ(g.labels[finance::pcCommission], "");
    EXPECT_FALSE(g.modeShown);
    s.style = PrizeStyle::Three;
    g = finance::PrizeGridLayoutOf(s, "商品");
    // Style three shows column 17 again, hides column 16 instead, and sets the fixed-commission
    // column width to 70.
    EXPECT_EQ(g.hidden, (styleTwoHidden - QSet<int>{17}) + QSet<int>{16});
    EXPECT_EQ(g.fixedWidth, 70);
}

} // namespace prize_rules_test
