#include "platform/text/Gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace text {

QByteArray toGbk(const QString& s) {
    QStringEncoder encoder("GBK");
    return encoder.encode(s);
}

QString fromGbk(const QByteArray& bytes) {
    QStringDecoder decoder("GBK");
    return decoder.decode(bytes);
}

int gbkLength(const QString& s) { return int(toGbk(s).size()); }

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
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8.decode(body);
    if (!utf8.hasError())
        return decoded;
    return fromGbk(body);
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
