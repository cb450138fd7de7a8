#include "platform/office/CellText.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

#include <cmath>

namespace office {

QString generalNumberText(double value) {
    if (std::abs(value) < 1e15 && value == std::trunc(value))
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

DateParts datePartsOfFormat(QString code) {
    static const QRegularExpression literals(R"("[^"]*"|\[[^\]]*\]|\\.)");
    code.remove(literals);
    code = code.toLower();
    const bool time = code.contains('h') || code.contains('s');
    // "m" is the month in a date and the minutes in a time.
    const bool date = code.contains('d') || code.contains('y') || (code.contains('m') && !time);
    if (date)
        return time ? DateParts::DateAndTime : DateParts::Date;
    return time ? DateParts::Time : DateParts::None;
}

QString dateSerialText(double serial, bool date1904, DateParts parts) {
    const qint64 seconds = std::llround(serial * 86400.0);
    const qint64 days = seconds / 86400;
    // The 1900 system counts a 29 February 1900 that never was: serials
    // before it are one day later than the plain count from 1899-12-30.
    const QDate base = date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, days < 61 ? 31 : 30);
    const QString date = base.addDays(days).toString(QStringLiteral("yyyy-MM-dd"));
    const QString time = QTime(0, 0).addSecs(int(seconds % 86400)).toString(QStringLiteral("HH:mm:ss"));
    switch (parts) {
    case DateParts::Time:
        return time;
    case DateParts::DateAndTime:
        return date + ' ' + time;
    default:
        return date;
    }
}

} // namespace office
