/*
 * Builds byte strings for a receipt printer and a customer display. parseCommandText reads a
 * command text of terms joined by "+", each chr(n), #n or a quoted string, and turns it into raw
 * bytes, with quoted strings encoded by text::toGbk. A text that does not parse as a whole is sent
 * as encoded text instead. displayFrame builds a display frame from a command name and an amount.
 */
#include "platform/pos/EscPos.h"

#include "platform/text/Gbk.h"

#include <optional>

namespace pos {

namespace {

// Reads a decimal number 0–255 at `at`; advances past it.
std::optional<int> byteNumber(const QString& text, qsizetype& at) {
    const qsizetype start = at;
    int value = 0;
    // Only ASCII digits count, since isDigit also accepts other scripts. The limit is checked
    // after each digit: "0255" gives 255 and "256" fails.
    while (at < text.size() && text.at(at).isDigit() && text.at(at).unicode() < 128) {
        value = value * 10 + (text.at(at).unicode() - '0');
        if (value > 255)
            return std::nullopt;
        ++at;
    }
    if (at == start)
        return std::nullopt;
    return value;
}

void skipSpaces(const QString& text, qsizetype& at) {
    while (at < text.size() && text.at(at) == QLatin1Char(' '))
        ++at;
}

// One term of a command text: chr(n), #n or a quoted string ('' stands for a
// quote inside it). Appends its bytes; false when the term is none of these.
bool readTerm(const QString& text, qsizetype& at, QByteArray& bytes) {
    // Case-insensitive, with spaces allowed inside the parentheses: "CHR( 27 )" is valid.
    if (text.mid(at, 4).compare(QLatin1String("chr("), Qt::CaseInsensitive) == 0) {
        at += 4;
        skipSpaces(text, at);
        const std::optional<int> value = byteNumber(text, at);
        skipSpaces(text, at);
        if (!value || at >= text.size() || text.at(at) != QLatin1Char(')'))
            return false;
        ++at;
        bytes += char(*value);
        return true;
    }
    if (at < text.size() && text.at(at) == QLatin1Char('#')) {
        // No space is allowed between "#" and the number.
        ++at;
        const std::optional<int> value = byteNumber(text, at);
        if (!value)
            return false;
        bytes += char(*value);
        return true;
    }
    if (at < text.size() && text.at(at) == QLatin1Char('\'')) {
        QString quoted;
        ++at;
        while (at < text.size()) {
            if (text.at(at) == QLatin1Char('\'')) {
                // A doubled quote stands for one quote: 'it''s' gives it's.
                if (at + 1 < text.size() && text.at(at + 1) == QLatin1Char('\'')) {
                    quoted += QLatin1Char('\'');
                    at += 2;
                    continue;
                }
                ++at;
                // The empty string '' is no term.
                if (quoted.isEmpty())
                    return false;
                bytes += text::toGbk(quoted);
                return true;
            }
            quoted += text.at(at++);
        }
        // An unterminated quote fails.
        return false;
    }
    return false;
}

std::optional<QByteArray> commandBytes(const QString& text) {
    QByteArray bytes;
    qsizetype at = 0;
    for (;;) {
        // Spaces may surround terms and "+": "#27 + 'A'" gives byte 27 and then the encoded A.
        skipSpaces(text, at);
        if (!readTerm(text, at, bytes))
            return std::nullopt;
        skipSpaces(text, at);
        if (at == text.size())
            return bytes;
        // Anything else between terms makes the whole text fail.
        if (text.at(at) != QLatin1Char('+'))
            return std::nullopt;
        ++at;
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
    // When parsing fails the text is printed as it stands: "#300" comes out as those four
    // characters.
    return text::toGbk(text);
}

char displayMode(const QString& command) {
    // Any other command gives mode '0'.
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
    // Mode '0' sends no amount.
    if (mode == '0')
        return frame + '\x0C';
    frame += "\x1BQA";
    // Only ASCII digits, "." and "-" are kept: "¥1,234.50" sends "1234.50".
    for (const QChar c : amountText)
        if ((c.isDigit() && c.unicode() < 128) || c == QLatin1Char('.') || c == QLatin1Char('-'))
            frame += char(c.unicode());
    return frame + '\r';
}

} // namespace pos
