#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The Chinese lunar calendar for the solar dates 1901-01-01 to 2050-12-31.
namespace CnDates {

// A leap month carries the number of the month it repeats.
struct LunarDate {
    int year = 0;
    int month = 0;
    int day = 0;
    bool operator==(const LunarDate&) const = default;
};

struct MonthDays {
    int days = 30;
    int leapDays = 0; // 0 unless the month is followed by its leap month
};

inline const QDate firstSolarDate(1901, 1, 1);
inline const QDate lastSolarDate(2050, 12, 31);

// 0 for none, and for years outside 1901..2050.
int GetLunarLeapMonth(int year);
// 30 and 0 for years outside 1901..2050.
MonthDays GetLunarMonthDays(int year, int month);
int GetLunarYearDays(int year);

QString GetLunarYearName(int year);                            // 丙戌狗年
QString GetLunarMonthName(int month, bool useZhengYue = true); // 正月 (or 一月), 十二月
QString GetLunarDayName(int day);                              // 初一, 二十, 廿九

int DaysBetween(const QDate& base, const QDate& date);
// Empty for days before 1901-01-01 or after 2050-12-31.
std::optional<LunarDate> DaysToLunarDate(int daysSince1901);
std::optional<LunarDate> SolarToLunar(const QDate& date);
// The solar dates whose lunar date it is: in its month, then in the leap
// month that repeats it; none for a day the month lacks, nor outside the
// tables' years and solar dates.
QList<QDate> LunarToSolar(const LunarDate& lunar);
// 1 (小寒) .. 24 (冬至) when a solar term falls on that day, else 0.
int GetSolarTermIndex(int year, int month, int day);
QString GetSolarTermName(int index); // "" for 0

} // namespace CnDates
