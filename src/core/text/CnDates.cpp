/*
 * Converts between solar and lunar dates by counting days from 1901-01-01 through per-year tables
 * of month sizes, leap months and solar-term days, and names years, months, days and terms in
 * Chinese. Month sizes come from bits read by GetLunarMonthDays, and the year and conversion
 * functions add these up, counting a leap month right after the month it repeats. The first 49
 * days belong to lunar 1900, which lies outside the tables, and are mapped by a fixed rule before
 * the table walk starts.
 */
#include "core/text/CnDates.h"

#include "core/text/LunarTables.h"

#include <QStringList>

namespace CnDates {

namespace {

using tables::firstYear;
using tables::lastYear;

bool inTables(int year) {
    return year >= firstYear && year <= lastYear;
}

bool bitSet(int year, int bit) {
    return (tables::monthSizes[year - firstYear] >> bit) & 1;
}

// Solar 1901-01-01 .. 1901-02-18 lie in the last two months of lunar 1900,
// which the tables do not hold: 1901-01-01 is 1900-11-11.
constexpr int daysOfLunar1900 = 49;

LunarDate lunar1900(int days) {
    // Solar day 0 is lunar 1900-11-11, so days 0..18 are 11-11 to 11-29, and day 19 starts the
    // twelfth month at day 1.
    if (days > 18)
        return {1900, 12, days - 18};
    return {1900, 11, days + 11};
}

// Walks the months of a year (the leap month after its twin) until the day
// count falls inside one.
LunarDate inYear(int year, int days) {
    for (int month = 1; month <= 12; ++month) {
        const MonthDays sizes = GetLunarMonthDays(year, month);
        if (days < sizes.days)
            return {year, month, days + 1};
        days -= sizes.days;
        // The leap days follow the month's own days, so a count past the month lands in its leap
        // twin under the same month number.
        if (days < sizes.leapDays)
            return {year, month, days + 1};
        days -= sizes.leapDays;
    }
    return {year, 12, days + 1}; // unreachable: a year's days are its months'
}

} // namespace

int GetLunarLeapMonth(int year) {
    if (!inTables(year))
        return 0;
    const int index = year - firstYear;
    const quint8 pair = tables::leapMonths[index / 2];
    // Two years share one byte: the even index is in the high nibble, the odd one in the low
    // nibble.
    return index % 2 == 0 ? pair >> 4 : pair & 0x0F;
}

MonthDays GetLunarMonthDays(int year, int month) {
    if (!inTables(year))
        return {};
    const int leap = GetLunarLeapMonth(year);
    MonthDays sizes;
    // Months are stored high bit first, in the order they occur, and a set bit means 30 days. A
    // month up to the leap month uses bit 16 - m, its leap twin uses 15 - leap, and each later
    // month uses 15 - m. For example, with leap 4, month 4 uses bit 12, leap 4 uses bit 11 and
    // month 5 uses bit 10.
    if (leap == 0 || month <= leap)
        sizes.days = bitSet(year, 16 - month) ? 30 : 29;
    else
        sizes.days = bitSet(year, 15 - month) ? 30 : 29;
    if (month == leap)
        sizes.leapDays = bitSet(year, 15 - leap) ? 30 : 29;
    return sizes;
}

int GetLunarYearDays(int year) {
    int days = 0;
    for (int month = 1; month <= 12; ++month) {
        const MonthDays sizes = GetLunarMonthDays(year, month);
        days += sizes.days + sizes.leapDays;
    }
    return days;
}

QString GetLunarYearName(int year) {
    static const QString stems = QStringLiteral("甲乙丙丁戊己庚辛壬癸");
    static const QString branches = QStringLiteral("子丑寅卯辰巳午未申酉戌亥");
    static const QString animals = QStringLiteral("鼠牛虎兔龙蛇马羊猴鸡狗猪");
    // The offset of 4 aligns the sixty-year cycle, and the double modulo keeps the index
    // non-negative for years before 4. For 2006, 2002 % 10 = 2 gives 丙 and 2002 % 12 = 10 gives 戌
    // and 狗.
    const int stem = ((year - 4) % 10 + 10) % 10;
    const int branch = ((year - 4) % 12 + 12) % 12;
    return QString(stems.at(stem)) + branches.at(branch) + animals.at(branch) + QStringLiteral("年");
}

QString GetLunarMonthName(int month, bool useZhengYue) {
    static const QStringList names{"正", "二", "三", "四", "五",   "六",
                                   "七", "八", "九", "十", "十一", "十二"};
    if (month < 1 || month > 12)
        return {};
    const QString name = month == 1 && !useZhengYue ? QStringLiteral("一") : names.at(month - 1);
    return name + QStringLiteral("月");
}

QString GetLunarDayName(int day) {
    static const QString prefixes = QStringLiteral("初十廿三");
    static const QString digits = QStringLiteral("一二三四五六七八九十");
    if (day < 1 || day > 30)
        return {};
    if (day == 20)
        return QStringLiteral("二十");
    if (day == 30)
        return QStringLiteral("三十");
    // Day 21 gives prefix index 2 (廿) and 一, and day 10 gives 初十. Days 20 and 30 are handled
    // above, because the formula would give 十十 and 廿十.
    return QString(prefixes.at((day - 1) / 10)) + digits.at((day - 1) % 10);
}

int DaysBetween(const QDate& base, const QDate& date) {
    return int(base.daysTo(date));
}

std::optional<LunarDate> DaysToLunarDate(int daysSince1901) {
    if (daysSince1901 < 0 || daysSince1901 > DaysBetween(firstSolarDate, lastSolarDate))
        return std::nullopt;
    if (daysSince1901 < daysOfLunar1900)
        return lunar1900(daysSince1901);
    int days = daysSince1901 - daysOfLunar1900;
    int year = firstYear;
    // Whole lunar years are subtracted until the rest falls inside one year; inYear then walks
    // that year's months.
    while (days >= GetLunarYearDays(year)) {
        days -= GetLunarYearDays(year);
        ++year;
    }
    return inYear(year, days);
}

std::optional<LunarDate> SolarToLunar(const QDate& date) {
    if (!date.isValid())
        return std::nullopt;
    return DaysToLunarDate(DaysBetween(firstSolarDate, date));
}

QList<QDate> LunarToSolar(const LunarDate& lunar) {
    if (!inTables(lunar.year) || lunar.month < 1 || lunar.month > 12 || lunar.day < 1)
        return {};
    int days = daysOfLunar1900;
    for (int year = firstYear; year < lunar.year; ++year)
        days += GetLunarYearDays(year);
    for (int month = 1; month < lunar.month; ++month) {
        const MonthDays sizes = GetLunarMonthDays(lunar.year, month);
        days += sizes.days + sizes.leapDays;
    }
    const MonthDays sizes = GetLunarMonthDays(lunar.year, lunar.month);
    QList<QDate> dates;
    if (lunar.day <= sizes.days)
        dates << firstSolarDate.addDays(days + lunar.day - 1);
    // A day can also fit the leap month, which gives a second date after the whole first month.
    if (lunar.day <= sizes.leapDays)
        dates << firstSolarDate.addDays(days + sizes.days + lunar.day - 1);
    dates.removeIf([](const QDate& date) { return date > lastSolarDate; });
    return dates;
}

int GetSolarTermIndex(int year, int month, int day) {
    if (!inTables(year) || month < 1 || month > 12)
        return 0;
    const quint8 terms = tables::solarTerms[(year - firstYear) * 12 + month - 1];
    // The byte holds two offsets from the 15th: the high nibble counts back for the first term,
    // the low nibble forward for the second. With 0x56 in January, the 10th returns 1 (小寒) and the
    // 21st returns 2 (大寒).
    const int termDay = day >= 15 ? 15 + (terms & 0x0F) : 15 - (terms >> 4);
    if (day != termDay)
        return 0;
    return day > 15 ? 2 * month : 2 * month - 1;
}

QString GetSolarTermName(int index) {
    static const QStringList names{"小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨",
                                   "立夏", "小满", "芒种", "夏至", "小暑", "大暑", "立秋", "处暑",
                                   "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};
    return index >= 1 && index <= 24 ? names.at(index - 1) : QString();
}

} // namespace CnDates
