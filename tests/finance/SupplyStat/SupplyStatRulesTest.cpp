// The periods of the client arrears statement around month ends and a year
// start, and the remembered choice read back from the texts it is kept as.

#include "finance/SupplyStat/SupplyStatRules.h"

#include <gtest/gtest.h>

using finance::DebtPeriods;
using finance::PeriodSetting;
using finance::StatPeriod;

namespace {

// Joins start and end as ISO dates with one space, so a whole period compares as a single string
// such as "2024-01-01 2024-03-31".
QString shown(const StatPeriod& period) {
    return period.start.toString("yyyy-MM-dd") + " " + period.end.toString("yyyy-MM-dd");
}

// The order is before-last, last, current, then year to date, which is the order of every expected
// list below.
QStringList shown(const DebtPeriods& periods) {
    return {shown(periods.beforeLast), shown(periods.last), shown(periods.current),
            shown(periods.yearToDate)};
}

} // namespace

// Each case gives an end date, a start day and an end day. An empty list means no periods may come
// back. With end 2024-03-31 and days 26/25, the current period runs from 26 February to the end
// date itself rather than to a 25th. Each earlier period steps back one month, and year to date
// starts on 1 January.
TEST(SupplyStatPeriods, MonthToMonthAroundAMonthEndAndAYearStart) {
    const struct {
        QDate end;
        int startDay;
        int endDay;
        QStringList periods;
    } cases[] = {
        {QDate(2024, 3, 31),
         26,
         25,
         {"2023-12-26 2024-01-25", "2024-01-26 2024-02-25", "2024-02-26 2024-03-31",
          "2024-01-01 2024-03-31"}},
        // Early in the year the periods reach back into the last one.
        {QDate(2024, 1, 5),
         26,
         25,
         {"2023-10-26 2023-11-25", "2023-11-26 2023-12-25", "2023-12-26 2024-01-05",
          "2024-01-01 2024-01-05"}},
        // 31 April does not exist.
        {QDate(2024, 5, 31), 1, 31, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end.toString("yyyy-MM-dd").toStdString());
        const std::optional<DebtPeriods> periods = finance::MonthToMonthPeriods(c.end, c.startDay, c.endDay);
        // An empty expected list marks a day rule that some month in the range cannot meet, as
        // with 31 April.
        if (c.periods.isEmpty()) {
            EXPECT_FALSE(periods);
            continue;
        }
        // This is an ASSERT rather than an EXPECT, so *periods below is never read when no value
        // came back.
        ASSERT_TRUE(periods);
        EXPECT_EQ(shown(*periods), c.periods);
    }
    // 2023 is not a leap year, so a start day of 30 has no February day to land on.
    EXPECT_FALSE(finance::MonthToMonthPeriods(QDate(2023, 3, 31), 30, 25)) << "no 30 February";
    // 2024 is a leap year, so the same rule with day 29 still finds 29 February.
    EXPECT_TRUE(finance::MonthToMonthPeriods(QDate(2024, 3, 31), 29, 25)) << "29 February 2024";
}

// Whole months come before the current one, and the current one ends on the end date. February
// ends on the 29th in 2024 and the 28th in 2023. Ten days into January, the two earlier months are
// November and December of the year before, while year to date still starts on 1 January.
TEST(SupplyStatPeriods, CalendarMonthsAroundAYearStart) {
    const struct {
        QDate end;
        QStringList periods;
    } cases[] = {
        {QDate(2024, 3, 15),
         {"2024-01-01 2024-01-31", "2024-02-01 2024-02-29", "2024-03-01 2024-03-15",
          "2024-01-01 2024-03-15"}},
        {QDate(2023, 3, 31),
         {"2023-01-01 2023-01-31", "2023-02-01 2023-02-28", "2023-03-01 2023-03-31",
          "2023-01-01 2023-03-31"}},
        {QDate(2024, 1, 10),
         {"2023-11-01 2023-11-30", "2023-12-01 2023-12-31", "2024-01-01 2024-01-10",
          "2024-01-01 2024-01-10"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end.toString("yyyy-MM-dd").toStdString());
        EXPECT_EQ(shown(finance::CalendarMonthPeriods(c.end)), c.periods);
    }
}

// The text is "1", the start day and the end day on separate lines, with a final newline or CRLF
// endings allowed; a missing file stands as nullopt. A first line other than 1, too few or too
// many lines, a non-number, or a day of 40 all fall back to the calendar-month rule.
TEST(SupplyStatPeriods, TheRememberedChoiceReadBackAndWritten) {
    const struct {
        std::optional<QString> text;
        bool monthToMonth;
        int startDay;
        int endDay;
    } cases[] = {
        {std::nullopt, true, 26, 25},   {"1\n20\n19\n", true, 20, 19},  {"1\r\n20\r\n19", true, 20, 19},
        {"2\n", false, 26, 25},         {"1\n20\n", false, 26, 25},     {"1\n20\n19\n7\n", false, 26, 25},
        {"1\nxx\n19\n", false, 26, 25}, {"1\n40\n19\n", false, 26, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.value_or("(no file)").toStdString());
        const PeriodSetting setting = finance::PeriodSettingFromText(c.text);
        EXPECT_EQ(setting.monthToMonth, c.monthToMonth);
        // Days are compared only for month-to-month cases, because the fallback cases' days are
        // not checked.
        if (c.monthToMonth) {
            EXPECT_EQ(setting.startDay, c.startDay);
            EXPECT_EQ(setting.endDay, c.endDay);
        }
        // Writing any setting read above, fallbacks included, and reading it back must give the
        // same flag and days.
        const PeriodSetting again = finance::PeriodSettingFromText(finance::PeriodSettingText(setting));
        EXPECT_EQ(again.monthToMonth, setting.monthToMonth);
        EXPECT_EQ(again.startDay, setting.startDay);
        EXPECT_EQ(again.endDay, setting.endDay);
    }
}
