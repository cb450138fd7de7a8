/*
 * Writes dates as the program's texts and reads "year-month-day" text back, placing two-digit
 * years relative to today's clock date. ReadDateText is the one parser. TextToDate,
 * QuoteDateForSql and KeepValidDateText build on it, adding the login date for blank text and an
 * exception for bad text.
 */
#include "core/text/DateHelpers.h"

#include "core/records/MVarsState.h"
#include "platform/sys/Clock.h"
#include "platform/text/Trim.h"

#include <QStringList>

#include <stdexcept>

namespace TMVars {

namespace {

// A part of one to maxDigits ASCII digits, else -1.
int numberPart(const QString& part, int maxDigits) {
    // Rejecting too many digits and any character outside '0'..'9' keeps toInt from accepting
    // signs, spaces or other scripts' digits.
    if (part.isEmpty() || part.size() > maxDigits)
        return -1;
    for (const QChar c : part) {
        if (c < '0' || c > '9')
            return -1;
    }
    return part.toInt();
}

int fullYear(const QString& part) {
    if (part.size() == 4)
        return numberPart(part, 4);
    const int shortYear = numberPart(part, 2);
    if (shortYear < 0)
        return -1;
    const int year = 2000 + shortYear;
    // A two-digit year becomes 20yy unless that lies more than 50 years ahead. With a limit of
    // 2074, "74" gives 2074 and "75" gives 1975.
    return year <= sys::clock().today().year() + 50 ? year : year - 100;
}

} // namespace

QString DateToText(const QDate& date) {
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString YearText(const QDate& date) {
    return date.toString(QStringLiteral("yyyy"));
}

QString MonthText(const QDate& date) {
    return date.toString(QStringLiteral("MM"));
}

QString DayText(const QDate& date) {
    return date.toString(QStringLiteral("dd"));
}

QString CurrentHourText() {
    return QString::number(sys::clock().now().time().hour());
}

QString WeekdayName(const QDate& date) {
    static const QStringList names{"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
    // dayOfWeek gives 1 for Monday through 7 for Sunday; the % 7 turns Sunday into index 0.
    return names.at(date.dayOfWeek() % 7);
}

std::optional<QDate> ReadDateText(const QString& text) {
    const QStringList parts = text::trim(text).split('-');
    if (parts.size() != 3)
        return std::nullopt;
    // A failed part is -1, which QDate rejects, so isValid catches bad parts and impossible days
    // such as 02-30 alike.
    const QDate date(fullYear(parts[0]), numberPart(parts[1], 2), numberPart(parts[2], 2));
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QDate TextToDate(const QString& text) {
    if (text::trim(text).isEmpty())
        return state().LoginDate;
    const std::optional<QDate> date = ReadDateText(text);
    if (!date)
        throw std::invalid_argument(("'" + text + "' 不是有效的日期").toStdString());
    return *date;
}

QString QuoteDateForSql(const QString& text) {
    // NUL characters are removed first; a text that is blank after trimming is returned without
    // its spaces being trimmed.
    const QString plain = QString(text).remove(QChar(0));
    const QString date = text::trim(plain).isEmpty() ? plain : DateToText(TextToDate(plain));
    return "' " + date + "' ";
}

void FormatDateCompact(int style, const QDate& date, QString& result) {
    if (style == 8)
        result = date.toString(QStringLiteral("yyyyMMdd"));
    else if (style == 6)
        result = date.toString(QStringLiteral("yyyyMd"));
    else if (style == 4)
        result = date.toString(QStringLiteral("yy.M.d"));
}

} // namespace TMVars

namespace TDBVar {

void KeepValidDateText(const QString& text, QString& result) {
    result = TMVars::ReadDateText(text) ? text : QString();
}

} // namespace TDBVar
