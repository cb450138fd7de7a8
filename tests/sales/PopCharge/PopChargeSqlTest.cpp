// The payment popup's sums: the change as the cash is typed, and what the
// change display speaks.

#include "sales/PopCharge/PopChargeSql.h"

#include <gtest/gtest.h>

namespace {

TEST(PopChargeSums, TheChangeAsTheCashIsTyped) {
    struct Case {
        const char* cash;
        const char* total;
        std::optional<QString> change;
    } cases[] = {
        {"", "100", QString()},
        {"120", "100", "20.00"},
        {"80", "100", "-20.00"},
        {"1,200", "1,000.00", "200.00"},
        {"120", "", "120.00"},
        {"-1", "-100", "99.00"},
        // Half-typed or no number: the change keeps its text.
        {"-", "-100", std::nullopt},
        {".", "100", std::nullopt},
        {"120", "abc", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(popcharge::ChangeText(c.cash, c.total), c.change) << c.cash << " / " << c.total;
}

TEST(PopChargeSums, TheDisplaySpeaksCashAndChangeAboveZero) {
    struct Case {
        const char* cash;
        const char* change;
        const char* spoken;
    } cases[] = {
        {"120", "20.00", " 收款 壹佰贰拾元整 找零 贰拾元整"},
        {"1,000.50", "", " 收款 壹仟元伍角整"},
        {"0", "-100.00", ""},
        {"-100", "0.00", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(popcharge::SpokenPayment(c.cash, c.change), QString::fromUtf8(c.spoken)) << c.cash;
}

} // namespace
