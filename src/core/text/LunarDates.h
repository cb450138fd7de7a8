#pragma once

#include <QDate>
#include <QString>

// The lunar date of the day, as the login form, the main window and the
// lunar birthdays of clients use it. Dates outside 1901-2050 give empty texts.
namespace TMVars {

// "2006-2-20": lunar year, month and day without leading zeros.
QString LunarDateText(const QDate& date);
// The date holds a lunar year, month and day as lunar birthdays are stored;
// "YYYY-MM-DD" of the first solar date from it to 100 days after it with
// that lunar date, else empty.
QString LunarToSolarText(const QDate& lunarNumbers);
// "乙酉鸡年十二月廿一 大寒": year, month and day names, a blank and the solar term.
QString LunarDateCaption(const QDate& date);

} // namespace TMVars
