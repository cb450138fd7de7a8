/*
 * Tests the pattern formatter for doubles and for exact scaled integers, the rounding into scaled
 * integers, and the check that tells money patterns from quantity ones. Patterns use # and 0
 * digits with grouping commas, quoted and plain literals, and up to three sections for positive,
 * negative and zero values.
 */
#include "platform/text/NumberFormat.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <limits>

TEST(NumberFormat, FormatsPatternsWithDecimalRoundingHalfAwayFromZero) {
    struct Case {
        const char* pattern;
        double value;
        const char* expected;
    } cases[] = {
        {"###,##0.00", 1234.5, "1,234.50"},
        {"###,##0.00", 1234567.891, "1,234,567.89"},
        {"###,##0.00", 0, "0.00"},
        {"###,##0.00", -1234.5, "-1,234.50"},
        {"###,##0.00##", 1.23456, "1.2346"},
        {"###,##0.00##", 1.2, "1.20"},
        {"#####0.00", 1.005, "1.01"},
        {"#####0.00", 2.675, "2.68"},
        {"#####0.00", -1.005, "-1.01"},
        {"#####0.00", 0.145 * 3, "0.44"},
        {"#####0.00", -0.001, "0.00"},
        {"0.##", 2, "2"},
        {"0.##", 2.5, "2.5"},
        {"0.##", 0.125, "0.13"},
        {"0.###", 1234567, "1234567"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"#.##", 0.5, ".5"},
        {"######0.000000", 0.1234565, "0.123457"},
        {"0.00", 9999999999999.99, "9999999999999.99"},
        {"¥#,##0.00元", 12.3, "¥12.30元"},
        {"'No.'0", 7, "No.7"},
        {"0.00;(0.00)", -3.5, "(3.50)"},
        {"0.00;(0.00);零", 0, "零"},
        {"0.00;;零", -3.5, "-3.50"},
        {"0.00;(0.00);零", -0.001, "零"},
    };
    // Rounding is decimal: 1.005 and 2.675 are stored just below their halves as doubles, yet both
    // round up. A result that rounds to zero prints with no minus sign, or through the zero
    // section, as -0.001 gives "零". An empty negative section falls back to the first one with a
    // minus.
    for (const Case& c : cases)
        EXPECT_EQ(text::formatFloat(QString::fromUtf8(c.pattern), c.value), QString::fromUtf8(c.expected))
            << c.pattern << " " << c.value;
}

// roundScaled(v, d) is v × 10^d rounded half away from zero as a 64-bit count: 2147483648.01 at 2
// decimals gives 214748364801, past 32 bits, and 1e30 does not fit, so it yields nullopt.
TEST(NumberFormat, RoundsToScaledIntegers) {
    EXPECT_EQ(text::roundScaled(1.005, 2), 101);
    EXPECT_EQ(text::roundScaled(1.999, 2), 200);
    EXPECT_EQ(text::roundScaled(-0.005, 2), -1);
    EXPECT_EQ(text::roundScaled(2147483648.01, 2), 214748364801);
    EXPECT_EQ(text::roundScaled(0.0000001, 2), 0);
    EXPECT_EQ(text::roundScaled(1e30, 2), std::nullopt);
}

// units hold the value times 10^decimals: 10000050 with 4 decimals is 1000.0050, which rounds to
// 1,000.01, and 125 with 1 decimal is 12.5, shown as 13.
TEST(NumberFormat, FormatsExactScaledCountsAndTellsMoneyPatternsByTheirFixedDecimals) {
    struct Case {
        const char* pattern;
        qint64 units;
        int decimals;
        const char* expected;
    } cases[] = {
        {"###,##0.00", 10000000, 4, "1,000.00"},
        {"###,##0.00", 10000050, 4, "1,000.01"},
        {"###,##0.00", -10000050, 4, "-1,000.01"},
        {"###,##0.00", -49, 4, "0.00"},
        {"0.00##", 3, 4, "0.0003"},
        {"0.00", 0, 4, "0.00"},
        {"0.00;(0.00);零", 0, 4, "零"},
        {"#,##0.00", 922337203685477580, 4, "92,233,720,368,547.76"},
        {"0.00", std::numeric_limits<qint64>::min(), 4, "-922337203685477.58"},
        {"0", 125, 1, "13"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text::formatScaled(QString::fromUtf8(c.pattern), c.units, c.decimals),
                  QString::fromUtf8(c.expected))
            << c.pattern << " " << c.units;

    // In these cases, a 0 after the decimal point marks a money pattern; only # decimals, or none
    // at all, do not.
    for (const char* money : {"#####0.00", "###,##0.00##", "0.0", "0.00;(0.00)"})
        EXPECT_TRUE(text::showsFixedDecimals(money)) << money;
    for (const char* quantity : {"0.##", "0", "", "记录数 0", "#,##0.###"})
        EXPECT_FALSE(text::showsFixedDecimals(quantity)) << quantity;
}
