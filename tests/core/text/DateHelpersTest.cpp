/*
 * Checks the date helpers against a fixed working date: completion of typed text, strict parsing,
 * SQL quoting, and the names and compact forms of dates. The fixture sets the login date so that
 * partial input borrows its year and month, and resets TMVars state afterwards.
 */
#include "core/text/DateHelpers.h"
#include "core/controls/DateCompletion.h"
#include "core/records/MVarsState.h"
#include "support/FixedClock.h"

#include <QLineEdit>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Working date 2006-01-20, restored to a fresh start afterwards.
class WorkingDate : public testing::Test {
  protected:
    void SetUp() override { TMVars::SetLoginDate(QDate(2006, 1, 20)); }
    void TearDown() override { TMVars::resetState(); }
};

} // namespace

// Short input borrows from the working date: one or two digits are the day, four are month and
// day, six add a two-digit year, and s, even after a digit, gives the working date itself.
// Impossible dates return false but still rewrite the text, as 0230 becoming 2006-02-30 shows;
// dots are dropped, leaving 200612.
TEST_F(WorkingDate, CompletesTypedDates) {
    struct Case {
        const char* typed;
        bool valid;
        const char* result;
    } cases[] = {
        {"5", true, "2006-01-05"},
        {"0102", true, "2006-01-02"},
        {"060102", true, "2006-01-02"},
        {"20060102", true, "2006-01-02"},
        {"2006-1-2", true, "2006-01-02"},
        {"2006.1.2", false, "200612"},
        {"s", true, "2006-01-20"},
        {"2006/01/02", true, "2006-01-02"},
        {"1s", true, "2006-01-20"},
        {"31", true, "2006-01-31"},
        {"20060231", false, "2006-02-31"},
        {"0230", false, "2006-02-30"},
        {"123", false, "123"},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        QString text = c.typed;
        EXPECT_EQ(TMVars::CompleteDateText(text), c.valid) << c.typed;
        EXPECT_EQ(text, c.result) << c.typed;
    }
    QLineEdit edit("0102");
    EXPECT_TRUE(TMVars::CompleteDateEdit(&edit));
    EXPECT_EQ(edit.text(), "2006-01-02");
}

// TextToDate trims, accepts two-digit years and gives the working date for empty text, but throws
// on impossible or undelimited dates that completion would accept.
TEST_F(WorkingDate, ReadsAndQuotesDates) {
    EXPECT_EQ(TMVars::TextToDate(""), QDate(2006, 1, 20));
    EXPECT_EQ(TMVars::TextToDate(" 2006-1-2 "), QDate(2006, 1, 2));
    EXPECT_EQ(TMVars::TextToDate("06-01-02"), QDate(2006, 1, 2));
    EXPECT_THROW(TMVars::TextToDate("2006-02-30"), std::invalid_argument);
    EXPECT_THROW(TMVars::TextToDate("20060102"), std::invalid_argument);

    // Blank text is quoted as it stands; text that is no date throws instead of being quoted.
    EXPECT_EQ(TMVars::QuoteDateForSql("2006-1-2"), "' 2006-01-02' ");
    EXPECT_EQ(TMVars::QuoteDateForSql(""), "' ' ");
    EXPECT_EQ(TMVars::QuoteDateForSql("  "), "'   ' ");
    EXPECT_THROW(TMVars::QuoteDateForSql("x' or '1'='1"), std::invalid_argument);

    QString kept = "old";
    // Valid text is kept as typed, without padding; invalid text empties the target.
    TDBVar::KeepValidDateText("2006-1-2", kept);
    EXPECT_EQ(kept, "2006-1-2");
    TDBVar::KeepValidDateText("2006-13-01", kept);
    EXPECT_EQ(kept, "");
}

TEST(DateHelpers, NamesAndCompactForms) {
    const QDate date(2006, 3, 5); // a Sunday
    EXPECT_EQ(TMVars::DateToText(date), "2006-03-05");
    EXPECT_EQ(TMVars::YearText(date) + TMVars::MonthText(date) + TMVars::DayText(date), "20060305");
    EXPECT_EQ(TMVars::WeekdayName(date), "星期日");
    EXPECT_EQ(TMVars::WeekdayName(date.addDays(6)), "星期六");

    struct Case {
        int style;
        const char* text;
    } cases[] = {{8, "20060305"}, {6, "200635"}, {4, "06.3.5"}, {5, "unchanged"}};
    for (const Case& c : cases) {
        QString result = "unchanged";
        TMVars::FormatDateCompact(c.style, date, result);
        EXPECT_EQ(result, c.text) << c.style;
    }

    // The clock is pinned at 09:05, so the hour comes out without a leading zero.
    FixedClock clock(QDateTime(QDate(2006, 1, 2), QTime(9, 5)));
    EXPECT_EQ(TMVars::CurrentHourText(), "9");
}
