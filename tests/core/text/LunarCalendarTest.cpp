/*
 * Checks the lunar calendar tables and the conversions built on them over their range, solar
 * 1901-01-01 to 2050-12-31. Spot checks pin table entries, leap months and day captions. Two
 * exhaustive walks then convert every covered day: one requires each solar date to come back from
 * its lunar date, the other requires lunar dates to advance day by day with consistent month and
 * year lengths. Dates outside the tables give empty text.
 */
#include "core/text/CnDates.h"
#include "core/text/LunarDates.h"
#include "core/text/LunarTables.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

// Entries are indexed by year minus firstYear, with twelve solarTerms entries per year; a leap
// month of 0 means none, also for 2051, past the tables.
TEST(LunarCalendar, TablesHoldThePublishedRows) {
    using namespace CnDates::tables;
    struct Sizes {
        int year;
        quint16 word;
    } sizes[] = {{1901, 0x4AE0}, {2006, 0xAAD8}, {2024, 0x4B60}, {2050, 0x55B0}};
    for (const Sizes& c : sizes)
        EXPECT_EQ(monthSizes[c.year - firstYear], c.word) << c.year;
    struct Leap {
        int year;
        int month;
    } leaps[] = {{1903, 5}, {2006, 7}, {2023, 2}, {2033, 11}, {2050, 3}, {1901, 0}, {2024, 0}, {2051, 0}};
    for (const Leap& c : leaps)
        EXPECT_EQ(CnDates::GetLunarLeapMonth(c.year), c.month) << c.year;
    const quint8 terms2006[] = {0xA5, 0xB4, 0x96, 0xA5, 0xA6, 0x96, 0x88, 0x88, 0x78, 0x78, 0x87, 0x87};
    for (int month = 0; month < 12; ++month)
        EXPECT_EQ(solarTerms[(2006 - firstYear) * 12 + month], terms2006[month]) << month + 1;
}

// The text is the lunar year-month-day, unpadded. The caption adds the cyclic year and animal
// name, the month and day names, and then that day's solar term or just a trailing space. Days
// early in 1901 still fall in lunar 1900.
TEST(LunarCalendar, NamesAndCaptionsOfDays) {
    struct Case {
        QDate date;
        const char* text;
        const char* caption;
    } cases[] = {
        {QDate(2006, 1, 29), "2006-1-1", "丙戌狗年正月初一 "},
        {QDate(2006, 2, 4), "2006-1-7", "丙戌狗年正月初七 立春"},
        {QDate(2006, 9, 10), "2006-7-18", "丙戌狗年七月十八 "},
        {QDate(2006, 9, 22), "2006-8-1", "丙戌狗年八月初一 "},
        {QDate(2006, 3, 19), "2006-2-20", "丙戌狗年二月二十 "},
        {QDate(2006, 1, 20), "2005-12-21", "乙酉鸡年十二月廿一 大寒"},
        {QDate(2006, 1, 5), "2005-12-6", "乙酉鸡年十二月初六 小寒"},
        {QDate(2011, 2, 3), "2011-1-1", "辛卯兔年正月初一 "},
        {QDate(2001, 3, 24), "2001-2-30", "辛巳蛇年二月三十 "},
        {QDate(2023, 4, 19), "2023-2-29", "癸卯兔年二月廿九 "},
        {QDate(1901, 1, 1), "1900-11-11", "庚子鼠年十一月十一 "},
        {QDate(1901, 2, 18), "1900-12-30", "庚子鼠年十二月三十 "},
        {QDate(1901, 2, 19), "1901-1-1", "辛丑牛年正月初一 雨水"},
        {QDate(2050, 12, 31), "2050-11-18", "庚午马年十一月十八 "},
        // The tables end there: nothing instead of a guess.
        {QDate(1900, 12, 31), "", ""},
        {QDate(2051, 1, 1), "", ""},
        {QDate(), "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TMVars::LunarDateText(c.date), c.text) << c.date.toString().toStdString();
        EXPECT_EQ(TMVars::LunarDateCaption(c.date), QString::fromUtf8(c.caption))
            << c.date.toString().toStdString();
    }
    EXPECT_EQ(CnDates::GetLunarMonthName(1, false), "一月");
    EXPECT_EQ(CnDates::GetLunarMonthName(11), "十一月");
    EXPECT_EQ(CnDates::GetLunarDayName(10), "初十");
    EXPECT_EQ(CnDates::GetLunarDayName(21), "廿一");
}

// The lunar numbers travel in a QDate's year, month and day fields; a lunar day that does not
// exist, or one past the tables, gives empty text.
TEST(LunarCalendar, FindsTheSolarDateOfLunarNumbers) {
    EXPECT_EQ(TMVars::LunarToSolarText(QDate(2006, 2, 20)), "2006-03-19");
    EXPECT_EQ(TMVars::LunarToSolarText(QDate(2006, 1, 1)), "2006-01-29");
    // Lunar 2006-7-18 comes twice; the first wins.
    EXPECT_EQ(TMVars::LunarToSolarText(QDate(2006, 7, 18)), "2006-08-11");
    // The twelfth lunar month of 2006 begins in solar 2007, so the result's year can differ from
    // the lunar year.
    EXPECT_EQ(TMVars::LunarToSolarText(QDate(2006, 12, 1)), "2007-01-19");
    // The fourth month of 2006 has 29 days; lunar 2050-12-1 lies beyond the tables.
    EXPECT_EQ(TMVars::LunarToSolarText(QDate(2006, 4, 30)), "");
    EXPECT_EQ(TMVars::LunarToSolarText(QDate(2050, 12, 1)), "");
}

// Every solar date is among the dates its own lunar date gives, first when
// it lies in the month and not in its leap repeat.
TEST(LunarCalendar, EverySolarDateComesBackFromItsLunarDate) {
    // Starting 49 days after 1901-01-01 reaches 1901-02-19, lunar 1901-1-1, so the days of lunar
    // 1900 are skipped.
    for (QDate date = CnDates::firstSolarDate.addDays(49); date <= CnDates::lastSolarDate;
         date = date.addDays(1)) {
        // LunarToSolar returns every solar date with these lunar numbers, which is two for a month
        // that has a leap repeat.
        const QList<QDate> dates = CnDates::LunarToSolar(*CnDates::SolarToLunar(date));
        ASSERT_TRUE(dates.contains(date)) << date.toString(Qt::ISODate).toStdString();
    }
}

TEST(LunarCalendar, EveryDayFrom1901To2050IsAValidLunarDate) {
    QDate date = CnDates::firstSolarDate;
    CnDates::LunarDate previous = *CnDates::SolarToLunar(date);
    // The first covered day lies mid-month, so the month count starts at its day number.
    int daysInMonth = previous.day;
    int daysInYear = 0;
    for (date = date.addDays(1); date <= CnDates::lastSolarDate; date = date.addDays(1)) {
        const std::optional<CnDates::LunarDate> lunar = CnDates::SolarToLunar(date);
        ASSERT_TRUE(lunar) << date.toString().toStdString();
        ASSERT_GE(lunar->month, 1);
        ASSERT_LE(lunar->month, 12);
        if (lunar->day != 1) {
            ASSERT_EQ(lunar->day, previous.day + 1) << date.toString().toStdString();
            ASSERT_EQ(lunar->month, previous.month);
        } else {
            // A new month closes the previous one, which must have had 29 or 30 days.
            ASSERT_TRUE(daysInMonth == 29 || daysInMonth == 30) << date.toString().toStdString();
            const bool leapMonth = lunar->month == previous.month;
            // A repeated month number must be the leap month the table gives for that year;
            // otherwise the month advances, with previous.month % 12 + 1 wrapping 12 to 1.
            ASSERT_TRUE(leapMonth ? CnDates::GetLunarLeapMonth(lunar->year) == lunar->month
                                  : lunar->month == previous.month % 12 + 1)
                << date.toString().toStdString();
            if (lunar->month == 1 && !leapMonth) {
                ASSERT_EQ(lunar->year, previous.year + 1);
                // Lunar 1900 is only partly covered, so its length cannot be checked.
                if (previous.year >= 1901) {
                    ASSERT_EQ(daysInYear, CnDates::GetLunarYearDays(previous.year)) << previous.year;
                }
                // The counters are zeroed here and incremented below, so the new first day counts
                // as one.
                daysInYear = 0;
            }
            daysInMonth = 0;
        }
        ++daysInMonth;
        ++daysInYear;
        previous = *lunar;
    }
}
