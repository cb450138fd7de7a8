#include "core/services/DueDateFilter.h"

#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "core/text/DateHelpers.h"
#include "core/text/LunarDates.h"

#include <QStringList>

namespace TDBVar {

namespace {

QString monthDayOfBirthDay() {
    return IsFirebird() ? QStringLiteral(" substring(cast(BirthDay as VARCHAR(30)) from 6 for 5) ")
                        : QStringLiteral(" substring(convert(varchar(10),BirthDay,21),6,5) ");
}

QString monthDay(const QDate& date) {
    return date.toString(QStringLiteral("MM-dd"));
}

// Birthdays from the month and day of `from` to those of from + days; a range
// across New Year is the end of one year or the start of the next.
QString birthdayRange(const QDate& from, int days) {
    const QString first = monthDay(from);
    const QString last = monthDay(from.addDays(days));
    const QString expression = monthDayOfBirthDay();
    if (first <= last)
        return " and " + expression + " between '" + first + "' and '" + last + "' ";
    return " and (" + expression + ">= '" + first + "' or " + expression + "<= '" + last + "') ";
}

// The working date's lunar month and day as a solar date of the lunar year,
// the way lunar birthdays are stored; a day the solar month lacks (the lunar
// 2-30, or 2-29 in a common year) becomes the month's last day.
std::optional<QDate> lunarNumbersAsDate(const QDate& date) {
    const QStringList parts = TMVars::LunarDateText(date).split('-');
    if (parts.size() != 3)
        return std::nullopt;
    const QDate monthStart(parts[0].toInt(), parts[1].toInt(), 1);
    return monthStart.addDays(qMin(parts[2].toInt(), monthStart.daysInMonth()) - 1);
}

} // namespace

void BuildDueDateFilter(const QString& fieldName, int days, QString& clause) {
    const QDate today = TMVars::state().LoginDate;
    const QString until = TMVars::DateToText(today.addDays(days));
    if (fieldName == "BirthDay1") {
        clause = " and Birth_Cal<>'阴历' " + birthdayRange(today, days);
    } else if (fieldName == "BirthDay2") {
        const std::optional<QDate> lunar = lunarNumbersAsDate(today);
        // Beyond the calendar's years no lunar birthday can be found.
        clause =
            " and Birth_Cal='阴历' " + (lunar ? birthdayRange(*lunar, days) : QStringLiteral(" and 1=0 "));
    } else if (fieldName == "Get_Days") {
        clause = " and DuePay_Date<='" + until + "' ";
    } else if (fieldName == "LicenseEnd_Date" || fieldName == "PermitEnd_Date" ||
               fieldName == "GSPEnd_Date") {
        clause = " and " + fieldName + "<='" + until + "' ";
    } else {
        clause = " and " + fieldName + " between '" + TMVars::DateToText(today) + "' and '" + until + "' ";
    }
}

} // namespace TDBVar
