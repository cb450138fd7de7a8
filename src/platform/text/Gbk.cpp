#include "platform/text/Gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace text {

QByteArray toGbk(const QString& s) {
    // Finding the converter by name costs more than most texts take to
    // encode; a stateless one is reused by every call of its thread.
    thread_local QStringEncoder encoder("GBK", QStringEncoder::Flag::Stateless);
    return encoder.encode(s);
}

QString fromGbk(const QByteArray& bytes) {
    QStringDecoder decoder("GBK");
    return decoder.decode(bytes);
}

int gbkLength(const QString& s) {
    // Codes and figures are plain ASCII: one byte a character.
    const bool ascii = std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x80; });
    return ascii ? int(s.size()) : int(toGbk(s).size());
}

QString gbkLeft(const QString& s, int maxBytes) {
    int used = 0;
    int i = 0;
    while (i < s.size()) {
        const int charLength = (s.at(i).isHighSurrogate() && i + 1 < s.size()) ? 2 : 1;
        const int bytes = gbkLength(s.mid(i, charLength));
        if (used + bytes > maxBytes)
            break;
        used += bytes;
        i += charLength;
    }
    return s.left(i);
}

QString decodeUtf8OrGbk(const QByteArray& bytes) {
    // Stateless: a character cut off at the end of a line counts as invalid
    // instead of waiting, unseen, for the next line.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QStringDecoder gb18030("GB18030", QStringDecoder::Flag::Stateless);
    QString decoded;
    decoded.reserve(bytes.size());
    // Line by line, so that one stray byte costs its own line and not the
    // whole file. The line break is left out of the decoding: a GBK decoder
    // could take it as the trail of a broken character.
    qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < bytes.size()) {
        const qsizetype lineBreak = bytes.indexOf('\n', start);
        qsizetype end = lineBreak < 0 ? bytes.size() : lineBreak;
        if (end > start && bytes.at(end - 1) == '\r')
            --end;
        const QByteArrayView line(bytes.constData() + start, end - start);
        utf8.resetState();
        const QString text = utf8.decode(line);
        if (utf8.hasError()) {
            gb18030.resetState();
            decoded += gb18030.decode(line);
        } else {
            decoded += text;
        }
        const qsizetype next = lineBreak < 0 ? bytes.size() : lineBreak + 1;
        decoded += QLatin1StringView(bytes.constData() + end, next - end);
        start = next;
    }
    return decoded;
}

QStringList decodeLines(const QByteArray& bytes) {
    QString content = decodeUtf8OrGbk(bytes);
    content.replace("\r\n", "\n");
    QStringList lines = content.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace text
