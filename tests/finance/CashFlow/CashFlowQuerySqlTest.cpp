// The cash book window's statements and rules without a window: the list's
// condition, the adjustment's amount read as an exact decimal, the question,
// and the SQL Server text of the list and of an adjustment's booking.

#include "finance/CashFlow/CashFlowQuerySql.h"

#include "../../documents/DocumentsFixture.h"
#include "documents/BillSave.h"
#include "sales/CashFlow/CashFlowSql.h"
#include "support/GoldenFiles.h"

#include <gtest/gtest.h>

namespace cash_flow_query_sql_test {

// The upper bound is the day after the end date, so the "between" covers everything up to that
// midnight. End 2024-12-31 gives '2025-01-01' across the year, and the leap day 2024-02-29 gives
// '2024-03-01'. A filter of blanks only adds no Input_Man clause. Any other filter goes between
// quotes untrimmed, with each quote doubled.
TEST(CashFlowQuerySql, TheConditionEndsAtMidnightAfterTheEndDateAndTakesTheOperatorAsTyped) {
    const struct {
        const char* name;
        QDate start;
        QDate end;
        const char* operatorFilter;
        const char* where;
    } cases[] = {
        {"blank filter ignored",
         {2024, 6, 1},
         {2024, 6, 30},
         "   ",
         " and ComUnit_ID='U1' and  Biz_Time between '2024-06-01' and '2024-07-01' "},
        {"end of year",
         {2024, 12, 1},
         {2024, 12, 31},
         "",
         " and ComUnit_ID='U1' and  Biz_Time between '2024-12-01' and '2025-01-01' "},
        {"filter kept with its blanks",
         {2024, 2, 29},
         {2024, 2, 29},
         " 张三 ",
         " and ComUnit_ID='U1' and  Biz_Time between '2024-02-29' and '2024-03-01' "
         " and Input_Man=' 张三 ' "},
        {"quote doubled",
         {2024, 6, 1},
         {2024, 6, 1},
         "O'Neil",
         " and ComUnit_ID='U1' and  Biz_Time between '2024-06-01' and '2024-06-02' "
         " and Input_Man='O''Neil' "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(finance::CashFlowListWhere("U1", c.start, c.end, c.operatorFilter), c.where) << c.name;
    // Equal start and end is an allowed one-day range; only a start later than the end is refused.
    EXPECT_FALSE(finance::CashFlowRangeRefused({2024, 6, 1}, {2024, 6, 1}));
    EXPECT_TRUE(finance::CashFlowRangeRefused({2024, 6, 2}, {2024, 6, 1}));
}

// Empty, zero or unreadable amounts book nothing; the others are booked as
// the exact decimal they read as, on the side the kind names.
TEST(CashFlowQuerySql, TheAdjustmentIsBookedAsAnExactDecimalOrNotAtAll) {
    // Each case pairs the kind (add or not) and the typed text with the expected added and removed
    // texts; a null added means no booking is expected.
    const struct {
        bool add;
        const char* typed;
        const char* added; // nullptr: nothing booked
        const char* removed;
    } cases[] = {
        {true, "", nullptr, nullptr},        {true, "0", nullptr, nullptr},
        {false, "0.00", nullptr, nullptr},   {false, "-", nullptr, nullptr},
        {true, ".", nullptr, nullptr},       {true, "12a", nullptr, nullptr},
        {false, "1-2", nullptr, nullptr},    {true, "100", "100", "0"},
        {false, "80.50", "0", "80.5"},       {true, "-20", "-20", "0"},
        {false, "1,000.05", "0", "1000.05"}, {true, "0.1", "0.1", "0"},
    };
    for (const auto& c : cases) {
        const auto booking = finance::CashFlowAdjustmentBooking({c.add, c.typed, "店长", "支付货款"});
        // Asserted rather than expected, so a booking that is wrongly missing or present stops the
        // test before the dereferences below.
        ASSERT_EQ(booking.has_value(), c.added != nullptr) << c.typed;
        if (!booking)
            continue;
        // The read decimal, not the typed text, is compared: "80.50" books removed "80.5" with
        // added "0", "1,000.05" loses its thousands comma, and "-20" is kept as a negative
        // addition.
        EXPECT_EQ(booking->added, c.added) << c.typed;
        EXPECT_EQ(booking->removed, c.removed) << c.typed;
        EXPECT_EQ(booking->businessType, "金额调整");
        EXPECT_EQ(booking->operatorName, "店长");
        EXPECT_EQ(booking->remark, "支付货款");
    }
    // The question shows the amount next to the kind's word, and a negative amount is still asked
    // about.
    EXPECT_EQ(finance::CashFlowAdjustmentQuestion({true, "100.5", "", ""}), "确实要 增加 金额(100.5)吗？");
    EXPECT_EQ(finance::CashFlowAdjustmentQuestion({false, "-3", "", ""}), "确实要 减少 金额(-3)吗？");
}

TEST(CashFlowQuerySql, SqlServerTexts) {
    TempWorkstation ws;
    SqlServerTexts texts;
    const QDateTime at(QDate(2024, 6, 1), QTime(18, 30, 5));
    // The operator name holds a quote and the amount a thousands comma, so the golden adjustment
    // text pins how both are written into the batch.
    const auto booking = finance::CashFlowAdjustmentBooking({false, "1,000.5", "O'Neil", "交给药店经理"});
    ASSERT_TRUE(booking);
    // Compares the list statement, whose condition carries the quoted operator filter, and the
    // save batch of the adjustment booked at 18:30:05 with the stored files under
    // finance/cash-flow.
    ExpectGoldenFiles(
        "finance/cash-flow",
        {{"list",
          finance::CashFlowListSql(finance::CashFlowListWhere("U1", {2024, 6, 1}, {2024, 6, 30}, "O'Neil"))},
         {"adjustment", TDBVar::BillSaveBatchSql(TZwVar::CashFlowSaveRequest("U1", *booking, at), true)}});
}

} // namespace cash_flow_query_sql_test
