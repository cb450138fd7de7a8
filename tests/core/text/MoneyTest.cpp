/*
 * Checks Money, a decimal amount type: exact parsing of typed text, exact sums, products rounded
 * to the configured amount decimals, and conversion from doubles and to display text. The fixture
 * resets TSysPara and TMVars state because products and display depend on AmtDigitNum.
 */
#include "core/text/Money.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/text/DisplayFormats.h"

#include <gtest/gtest.h>

#include <limits>

using TMVars::Money;

namespace {

class MoneyTest : public testing::Test {
  protected:
    void TearDown() override {
        TSysPara = TSysParaRecord{};
        TMVars::resetState();
    }
};

} // namespace

// parse accepts grouping commas, exponents, and bare signs or points as zero, and rounds half away
// from zero to four decimals: 0.00005 becomes 0.0001, while 0.00004 becomes 0.
TEST_F(MoneyTest, ReadsTypedTextExactly) {
    struct Case {
        const char* typed;
        bool number;
        const char* sql;
    } cases[] = {
        {"12.5", true, "12.5"},
        {"-0.07", true, "-0.07"},
        {"1,234.50", true, "1234.5"},
        {" 7. ", true, "7"},
        {".25", true, "0.25"},
        {"", true, "0"},
        {"-", true, "0"},
        {".", true, "0"},
        {"0.00005", true, "0.0001"},
        {"-0.00005", true, "-0.0001"},
        {"0.00004", true, "0"},
        {"1e2", true, "100"},
        {"abc", false, ""},
        {"1.2.3", false, ""},
        {"nan", false, ""},
    };
    for (const Case& c : cases) {
        const std::optional<Money> money = Money::parse(QString::fromUtf8(c.typed));
        ASSERT_EQ(money.has_value(), c.number) << c.typed;
        if (money) {
            EXPECT_EQ(money->toSqlText(), QString::fromLatin1(c.sql)) << c.typed;
        }
    }
    // fromText gives zero where parse gives no value.
    EXPECT_TRUE(Money::fromText("abc").isZero());
}

TEST_F(MoneyTest, SumsAreExact) {
    Money total;
    for (const char* line : {"0.1", "0.2", "0.3"})
        total += Money::fromText(line);
    // The same sum in doubles is not exactly 0.6; Money compares equal exactly.
    EXPECT_EQ(total, Money::fromText("0.6"));
    EXPECT_EQ(total.toSqlText(), "0.6");
    EXPECT_EQ(total.shownGrouped(), "0.60");
    EXPECT_EQ((Money::fromText("1") - Money::fromText("1.07")).toSqlText(), "-0.07");
    EXPECT_LT(Money::fromText("-1"), Money());
}

// 3 × 3.335 is 10.005, which rounds to 10.01 at two decimals and to -10.01 when negative; an empty
// operand counts as zero, and large products keep every digit.
TEST_F(MoneyTest, ProductsRoundHalfAwayFromZeroToTheMoneyDecimals) {
    struct Case {
        const char* digits;
        const char* a;
        const char* b;
        const char* sql;
    } cases[] = {
        {"2", "3", "3.335", "10.01"},
        {"2", "-3", "3.335", "-10.01"},
        {"2", "1", "0.125", "0.13"},
        {"2", "2.5", "0.1", "0.25"},
        {"3", "3", "3.3335", "10.001"},
        {"4", "0.3333", "3", "0.9999"},
        {"2", "1000000", "99999.99", "99999990000"},
        {"2", "", "5", "0"},
    };
    for (const Case& c : cases) {
        TSysPara.AmtDigitNum = QString::fromLatin1(c.digits);
        EXPECT_EQ(Money::product(c.a, c.b).toSqlText(), QString::fromLatin1(c.sql))
            << c.a << " x " << c.b << " at " << c.digits;
    }
}

TEST_F(MoneyTest, DatabaseValuesAndDisplay) {
    // fromDouble rounds to four decimals, so 0.1+0.2 reads as 0.3, and infinity becomes zero.
    EXPECT_EQ(Money::fromDouble(0.1 + 0.2).toSqlText(), "0.3");
    EXPECT_EQ(Money::fromDouble(1.2345000000000002).toSqlText(), "1.2345");
    EXPECT_TRUE(Money::fromDouble(std::numeric_limits<double>::infinity()).isZero());
    EXPECT_EQ(Money::fromText("1234.5").shown(), "1234.50");
    EXPECT_EQ(Money::fromText("1234.5").shownGrouped(), "1,234.50");
    TSysPara.AmtDigitNum = "3";
    TDBVar::ApplyNumberFormats();
    EXPECT_EQ(Money::decimals(), 3);
    // With three amount decimals, shown still drops the third when it is zero, giving 2.50.
    EXPECT_EQ(Money::fromText("2.5").shown(), "2.50");
}
