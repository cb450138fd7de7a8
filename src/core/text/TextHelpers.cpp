/*
 * Edits texts and number texts and keeps no state. It increments zero-padded counters, pads by GBK
 * byte width, removes and replaces characters, builds an SQL in-list through db::quote and joins
 * paths. Only the two increment functions throw, through integerOf, for a text that is no integer.
 */
#include "core/text/TextHelpers.h"

#include "platform/db/SqlText.h"
#include "platform/text/Gbk.h"
#include "platform/text/Trim.h"

#include <QStringList>

#include <stdexcept>

namespace TMVars {

namespace {

qint64 integerOf(const QString& trimmed) {
    bool ok = false;
    // toLongLong also fails on overflow, so a counter past the qint64 range throws like a text
    // that is no number.
    const qint64 value = trimmed.toLongLong(&ok);
    if (!ok)
        throw std::invalid_argument(("'" + trimmed + "' 不是有效的整数").toStdString());
    return value;
}

QString zeroPadded(qint64 value, int width) {
    // rightJustified never truncates, so a value wider than width comes out longer: 999 plus 1 at
    // width 3 gives "1000".
    return QString::number(value).rightJustified(width, '0');
}

} // namespace

QString IncrementNumberText(const QString& numberText) {
    const QString trimmed = text::trim(numberText);
    if (trimmed.isEmpty())
        return numberText;
    // The width is the trimmed length, so blanks around the text are dropped from the result.
    return zeroPadded(integerOf(trimmed) + 1, int(trimmed.size()));
}

QString IncrementNumberPadded(const QString& numberText, int width) {
    const QString trimmed = text::trim(numberText);
    return zeroPadded((trimmed.isEmpty() ? 0 : integerOf(trimmed)) + 1, width);
}

QString PadText(const QString& text, QChar alignment, int width) {
    const int blanks = width - text::gbkLength(text);
    if (blanks <= 0)
        return text;
    if (alignment == 'R')
        return QString(blanks, ' ') + text;
    if (alignment == 'C') {
        // Half of an odd count rounds to the even neighbour: 5 → 2, 7 → 4.
        const int half = blanks / 2;
        // An even count splits exactly: 6 puts 3 in front.
        const int front = (blanks % 2 == 1 && half % 2 == 1) ? half + 1 : half;
        return QString(front, ' ') + text;
    }
    return text + QString(blanks, ' ');
}

QString RemoveSpaces(const QString& text) {
    return RemoveChar(text, ' ');
}

QString RemoveChar(const QString& text, QChar character) {
    return QString(text).remove(character);
}

QString RemoveQuotesAndCommas(const QString& text) {
    QString out = text;
    for (const QChar c : {QChar('\''), QChar('('), QChar(')'), QChar(',')})
        out.remove(c);
    return out;
}

QString ReplaceAllText(const QString& text, const QString& oldText, const QString& newText) {
    if (oldText.isEmpty())
        return text;
    return QString(text).replace(oldText, newText);
}

QString QuoteCommaList(const QString& commaList) {
    QStringList quoted;
    // Empty items between commas are skipped; blanks inside items are kept and quoted with them.
    for (const QString& item : commaList.split(',', Qt::SkipEmptyParts))
        quoted << db::quote(item);
    return quoted.join(',');
}

QString JoinPath(const QString& folder, const QString& fileName) {
    if (folder.isEmpty())
        return fileName;
    return folder.endsWith('/') ? folder + fileName : folder + '/' + fileName;
}

} // namespace TMVars
