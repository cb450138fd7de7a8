#include "platform/pos/EscPos.h"

#include "platform/text/Gbk.h"

#include <optional>

namespace pos {

namespace {

// Reads a decimal number 0–255 at `pos`; advances past it.
std::optional<int> byteNumber(const QString& text, qsizetype& pos) {
    const qsizetype start = pos;
    int value = 0;
    while (pos < text.size() && text.at(pos).isDigit() && text.at(pos).unicode() < 128) {
        value = value * 10 + (text.at(pos).unicode() - '0');
        if (value > 255)
            return std::nullopt;
        ++pos;
    }
    if (pos == start)
        return std::nullopt;
    return value;
}

void skipSpaces(const QString& text, qsizetype& pos) {
    while (pos < text.size() && text.at(pos) == QLatin1Char(' '))
        ++pos;
}

// One term of a command text: chr(n), #n or a quoted string ('' stands for a
// quote inside it). Appends its bytes; false when the term is none of these.
bool readTerm(const QString& text, qsizetype& pos, QByteArray& bytes) {
    if (text.mid(pos, 4).compare(QLatin1String("chr("), Qt::CaseInsensitive) == 0) {
        pos += 4;
        skipSpaces(text, pos);
        const std::optional<int> value = byteNumber(text, pos);
        skipSpaces(text, pos);
        if (!value || pos >= text.size() || text.at(pos) != QLatin1Char(')'))
            return false;
        ++pos;
        bytes += char(*value);
        return true;
    }
    if (pos < text.size() && text.at(pos) == QLatin1Char('#')) {
        ++pos;
        const std::optional<int> value = byteNumber(text, pos);
        if (!value)
            return false;
        bytes += char(*value);
        return true;
    }
    if (pos < text.size() && text.at(pos) == QLatin1Char('\'')) {
        QString quoted;
        ++pos;
        while (pos < text.size()) {
            if (text.at(pos) == QLatin1Char('\'')) {
                if (pos + 1 < text.size() && text.at(pos + 1) == QLatin1Char('\'')) {
                    quoted += QLatin1Char('\'');
                    pos += 2;
                    continue;
                }
                ++pos;
                if (quoted.isEmpty())
                    return false;
                bytes += text::toGbk(quoted);
                return true;
            }
            quoted += text.at(pos++);
        }
        return false;
    }
    return false;
}

std::optional<QByteArray> commandBytes(const QString& text) {
    QByteArray bytes;
    qsizetype pos = 0;
    for (;;) {
        skipSpaces(text, pos);
        if (!readTerm(text, pos, bytes))
            return std::nullopt;
        skipSpaces(text, pos);
        if (pos == text.size())
            return bytes;
        if (text.at(pos) != QLatin1Char('+'))
            return std::nullopt;
        ++pos;
    }
}

} // namespace

QByteArray textLine(const QString& text) {
    return text::toGbk(text) + "\r\n";
}

QByteArray drawerPulse() {
    return QByteArray("\x1B\x70\x00\x12\x16", 5);
}

QByteArray parseCommandText(const QString& text) {
    if (const std::optional<QByteArray> bytes = commandBytes(text))
        return *bytes;
    return text::toGbk(text);
}

char displayMode(const QString& command) {
    if (command == QLatin1String("ZJ") || command == QLatin1String("CS"))
        return '2';
    if (command == QLatin1String("SX"))
        return '3';
    if (command == QLatin1String("ZL"))
        return '4';
    return '0';
}

QByteArray displayFrame(const QString& command, const QString& amountText) {
    const char mode = displayMode(command);
    QByteArray frame = QByteArray("\x1Bs") + mode;
    if (mode == '0')
        return frame + '\x0C';
    frame += "\x1BQA";
    for (const QChar c : amountText)
        if ((c.isDigit() && c.unicode() < 128) || c == QLatin1Char('.') || c == QLatin1Char('-'))
            frame += char(c.unicode());
    return frame + '\r';
}

} // namespace pos
