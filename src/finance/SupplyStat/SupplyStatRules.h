#pragma once

#include <QDate>
#include <QString>

#include <optional>

// The periods of the client arrears statement and the remembered choice of
// how they run, as plain values.
namespace finance {

struct StatPeriod {
    QDate start;
    QDate end;
};

// The four periods of the detail page, side by side.
struct DebtPeriods {
    StatPeriod beforeLast;
    StatPeriod last;
    StatPeriod current;
    StatPeriod yearToDate;
};

// How the periods run: from a day of one month to a day of the next, or the
// calendar month.
struct PeriodSetting {
    bool monthToMonth = true;
    int startDay = 26;
    int endDay = 25;
};

// Month to month: each period from the start day of one month to the end day
// of the next, the current one ending at the end date; none when a period's
// day does not exist in its month (30 in February).
std::optional<DebtPeriods> MonthToMonthPeriods(const QDate& end, int startDay, int endDay);
// Calendar months: the two whole months before the end date's, then its
// month up to the end date.
DebtPeriods CalendarMonthPeriods(const QDate& end);

// The remembered choice as the file holds it: "1", the start day and the end
// day on three lines, or the single line "2". Any other text is the calendar
// month; no text at all keeps the defaults.
PeriodSetting PeriodSettingFromText(const std::optional<QString>& text);
QString PeriodSettingText(const PeriodSetting& setting);

} // namespace finance
