/*
 * Strips characters at or below U+0020 from either end. trim strips the right end first, then the
 * left, so an all-blank string becomes empty.
 */
#include "platform/text/Trim.h"

namespace text {

namespace {
bool isTrimmed(QChar c) {
    return c.unicode() <= 0x20;
}
} // namespace

QString trimLeft(const QString& s) {
    qsizetype first = 0;
    while (first < s.size() && isTrimmed(s.at(first)))
        ++first;
    return s.mid(first);
}

QString trimRight(const QString& s) {
    qsizetype end = s.size();
    while (end > 0 && isTrimmed(s.at(end - 1)))
        --end;
    return s.left(end);
}

QString trim(const QString& s) {
    return trimLeft(trimRight(s));
}

} // namespace text
