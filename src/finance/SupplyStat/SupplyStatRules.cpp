/*
 * Works out the date spans of the arrears statement and turns the remembered period choice to and
 * from text, using plain QDate arithmetic and no database.
 */
#include "finance/SupplyStat/SupplyStatRules.h"

#include <QStringList>

namespace finance {

namespace {

// The day of the month k months before the end date; invalid when that month
// lacks the day.
QDate dayOfMonthBefore(const QDate& end, int k, int day) {
    // Stepping back from the first of the month keeps addMonths from clamping the day; the QDate
    // constructor then gives an invalid date for a day such as 30 in February.
    const QDate month = QDate(end.year(), end.month(), 1).addMonths(-k);
    return QDate(month.year(), month.month(), day);
}

} // namespace

std::optional<DebtPeriods> MonthToMonthPeriods(const QDate& end, int startDay, int endDay) {
    DebtPeriods periods{{dayOfMonthBefore(end, 3, startDay), dayOfMonthBefore(end, 2, endDay)},
                        {dayOfMonthBefore(end, 2, startDay), dayOfMonthBefore(end, 1, endDay)},
                        {dayOfMonthBefore(end, 1, startDay), end},
                        {QDate(end.year(), 1, 1), end}};
    // The year-to-date span, from the first of January to the end date, is always valid, so only
    // the first three are checked.
    for (const StatPeriod& period : {periods.beforeLast, periods.last, periods.current}) {
        if (!period.start.isValid() || !period.end.isValid())
            return std::nullopt;
    }
    return periods;
}

DebtPeriods CalendarMonthPeriods(const QDate& end) {
    const QDate current = QDate(end.year(), end.month(), 1);
    const QDate last = current.addMonths(-1);
    const QDate beforeLast = current.addMonths(-2);
    return {{beforeLast, last.addDays(-1)},
            {last, current.addDays(-1)},
            {current, end},
            {QDate(end.year(), 1, 1), end}};
}

PeriodSetting PeriodSettingFromText(const std::optional<QString>& text) {
    PeriodSetting setting;
    if (!text)
        return setting;
    QStringList lines = text->split(QLatin1Char('\n'));
    // Trailing blank lines are dropped, so a file with or without a final newline reads the same.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    bool startRead = false;
    bool endRead = false;
    const int startDay = lines.value(1).trimmed().toInt(&startRead);
    const int endDay = lines.value(2).trimmed().toInt(&endRead);
    // Days the pickers could not hold fall back to the calendar month, as
    // any other text does.
    if (lines.size() == 3 && startRead && endRead && startDay >= 1 && startDay <= 31 && endDay >= 1 &&
        endDay <= 31)
        return {true, startDay, endDay};
    // The days keep their defaults of 26 and 25 here.
    setting.monthToMonth = false;
    return setting;
}

QString PeriodSettingText(const PeriodSetting& setting) {
    if (!setting.monthToMonth)
        return QStringLiteral("2\n");
    return QStringLiteral("1\n%1\n%2\n").arg(setting.startDay).arg(setting.endDay);
}

} // namespace finance
