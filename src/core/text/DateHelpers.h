#pragma once

#include <QDate>
#include <QString>

#include <optional>

// Dates as the whole program writes and reads them: year-month-day with '-'.
namespace TMVars {

// Shown by callers whose date completion failed.
inline const QString DateErrorText =
    QStringLiteral("日期格式不正确或日期越界（格式：4位年2位月2位日，\r\n如：20060102表示2006年1月2日）");

QString DateToText(const QDate& date); // "YYYY-MM-DD"
QString YearText(const QDate& date);   // "YYYY"
QString MonthText(const QDate& date);  // "MM"
QString DayText(const QDate& date);    // "DD"
// The hour of the current time without a leading zero.
QString CurrentHourText();
// "星期日" .. "星期六".
QString WeekdayName(const QDate& date);

// The trimmed text as a date: year, month and day separated by '-', month and
// day with or without their leading zero ("2006-1-2"), a two-digit year taken
// within 50 years of today. Empty when the text is no valid date.
std::optional<QDate> ReadDateText(const QString& text);
// LoginDate for an empty text; throws std::invalid_argument for no date.
QDate TextToDate(const QString& text);
// A date for the query filters, between "' " and "' "; a blank text is kept
// as it is. Throws std::invalid_argument for a text that is no date.
QString QuoteDateForSql(const QString& text);
// Style 8 "YYYYMMDD", 6 "YYYYMD", 4 "YY.M.D"; other styles leave result as it was.
void FormatDateCompact(int style, const QDate& date, QString& result);

} // namespace TMVars

namespace TDBVar {

// The text when it reads as a date, else empty.
void KeepValidDateText(const QString& text, QString& result);

} // namespace TDBVar
