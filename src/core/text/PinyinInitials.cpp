#include "core/text/PinyinInitials.h"

#include "core/text/PinyinTable.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace TMVars {

namespace {

// ASCII punctuation that separates words in names and never enters a code.
const QByteArray droppedAscii = " ',/;=\\_`{|}~";

QString asciiInitial(char c) {
    if (c < 0x21 || c > 0x7E || droppedAscii.contains(c))
        return {};
    return QString(QLatin1Char(c));
}

// The numbered signs of GBK row 0xA2 stand for their number's first digit.
QString numberedSignInitial(unsigned char trail) {
    struct Group {
        unsigned char first;
        int count;
    };
    // ⅰ..ⅹ, ⒈..⒛, ⑴..⒇, ①..⑩, ㈠..㈩, Ⅰ..Ⅻ
    static const Group groups[] = {{0xA1, 10}, {0xB1, 20}, {0xC5, 20}, {0xD9, 10}, {0xE5, 10}, {0xF1, 12}};
    for (const Group& g : groups) {
        if (trail >= g.first && trail < g.first + g.count)
            return QString::number(trail - g.first + 1).left(1);
    }
    return {};
}

// Full-width brackets, digits and letters give their ASCII twins.
QString fullWidthInitial(unsigned char trail) {
    const bool kept = trail == 0xA8 || trail == 0xA9 || (trail >= 0xB0 && trail <= 0xB9) ||
                      (trail >= 0xC1 && trail <= 0xDB) || trail == 0xDD || (trail >= 0xE1 && trail <= 0xFA);
    return kept ? QString(QLatin1Char(char(trail - 0x80))) : QString();
}

// Greek letters give the first letter of their Latin transliteration.
QString greekInitial(unsigned char trail) {
    static const char initials[] = "abgdezetiklmnxoprstupkpo";
    for (const unsigned char first : {0xA1, 0xC1}) {
        if (trail >= first && trail < first + 24)
            return QString(QLatin1Char(initials[trail - first]));
    }
    return {};
}

QString twoByteInitial(unsigned char lead, unsigned char trail) {
    if (trail < 0x40)
        return {};
    if (lead == 0xA2 && trail > 0xA0)
        return numberedSignInitial(trail);
    if (lead == 0xA3)
        return fullWidthInitial(trail);
    if (lead == 0xA6)
        return greekInitial(trail);
    return QString::fromLatin1(pinyin::syllableOf(lead, trail)).left(1);
}

// The GBK bytes of one character; empty when GBK has no such character (the
// encoder would write "?" for it).
QByteArray gbkOf(const QString& character) {
    QStringEncoder encoder("GBK");
    const QByteArray bytes = encoder.encode(character);
    QStringDecoder decoder("GBK");
    return QString(decoder.decode(bytes)) == character ? bytes : QByteArray();
}

QString initials(const QString& text) {
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray bytes = gbkOf(text.mid(i, length));
        i += length - 1;
        if (bytes.size() == 1)
            out += asciiInitial(bytes.at(0));
        else if (bytes.size() == 2)
            out += twoByteInitial(static_cast<unsigned char>(bytes.at(0)),
                                  static_cast<unsigned char>(bytes.at(1)));
    }
    return out;
}

} // namespace

QString MakeAbbreviationOfLength(const QString& text, int length) {
    return initials(text).left(length).toUpper();
}

QString MakeNameAbbreviation(const QString& text, int length) {
    return MakeAbbreviationOfLength(text, length);
}

QString MakeAbbreviation(const QString& text) {
    return MakeAbbreviationOfLength(text, 8);
}

QString MakeLongAbbreviation(const QString& text) {
    return MakeAbbreviationOfLength(text, 30);
}

} // namespace TMVars
