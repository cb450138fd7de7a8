#include "core/text/LunarDates.h"

#include "core/text/CnDates.h"
#include "core/text/DateHelpers.h"

namespace TMVars {

QString LunarDateText(const QDate& date) {
    const std::optional<CnDates::LunarDate> lunar = CnDates::SolarToLunar(date);
    if (!lunar)
        return {};
    return QStringLiteral("%1-%2-%3").arg(lunar->year).arg(lunar->month).arg(lunar->day);
}

QString LunarToSolarText(const QDate& lunarNumbers) {
    const CnDates::LunarDate wanted{lunarNumbers.year(), lunarNumbers.month(), lunarNumbers.day()};
    // The tables give the dates of a lunar date at once; the first of them
    // within the 100 days from its numbers is the one the day-by-day search
    // below finds, which serves the year before the tables (1900).
    if (wanted.year >= CnDates::firstSolarDate.year()) {
        for (const QDate& solar : CnDates::LunarToSolar(wanted)) {
            if (solar >= lunarNumbers && solar <= lunarNumbers.addDays(100))
                return DateToText(solar);
        }
        return {};
    }
    for (int offset = 0; offset <= 100; ++offset) {
        const QDate solar = lunarNumbers.addDays(offset);
        if (CnDates::SolarToLunar(solar) == wanted)
            return DateToText(solar);
    }
    return {};
}

QString LunarDateCaption(const QDate& date) {
    const std::optional<CnDates::LunarDate> lunar = CnDates::SolarToLunar(date);
    if (!lunar)
        return {};
    const int term = CnDates::GetSolarTermIndex(date.year(), date.month(), date.day());
    return CnDates::GetLunarYearName(lunar->year) + CnDates::GetLunarMonthName(lunar->month) +
           CnDates::GetLunarDayName(lunar->day) + " " + CnDates::GetSolarTermName(term);
}

} // namespace TMVars
