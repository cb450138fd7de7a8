/*
 * Tests the GBK helpers and the blank-trimming functions. gbkLength counts two bytes for each
 * double-byte character and one for ASCII. gbkLeft cuts to a byte budget without splitting a
 * character. Decoding takes UTF-8, with or without a leading mark, and falls back to GBK.
 * decodeLines picks the encoding line by line, so a file mixing both still yields the right text.
 */
#include "platform/text/Gbk.h"
#include "platform/text/Trim.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(Gbk, CountsChineseAsTwoBytesAndAsciiAsOne) {
    // The four Chinese characters, the circled ten and the full-width A are each two bytes in GBK:
    // 6 × 2 = 12.
    EXPECT_EQ(text::gbkLength("中国药品⑩Ａ"), 12);
    EXPECT_EQ(text::gbkLength("abc"), 3);
    EXPECT_EQ(text::gbkLength("药品A1"), 6);
    EXPECT_EQ(text::gbkLength(""), 0);
}

TEST(Gbk, CutsOnCharacterBoundaries) {
    struct Case {
        const char* text;
        int bytes;
        const char* expected;
    } cases[] = {
        {"药品名称", 4, "药品"}, {"药品名称", 5, "药品"}, // never half a character
        {"A药品", 2, "A"},       {"A药品", 3, "A药"},     {"abc", 10, "abc"}, {"药", 1, ""},
    };
    // With 5 bytes, "药品名称" keeps only "药品" (4 bytes), because the third character would need bytes
    // 5 and 6; a budget of 1 leaves nothing of "药".
    for (const Case& c : cases)
        EXPECT_EQ(text::gbkLeft(QString::fromUtf8(c.text), c.bytes), QString::fromUtf8(c.expected))
            << c.text << " / " << c.bytes;
}

TEST(Gbk, DecodesUtf8OrFallsBackToGbk) {
    const QString sample = QStringLiteral("药品库存");
    EXPECT_EQ(text::decodeUtf8OrGbk(sample.toUtf8()), sample);
    EXPECT_EQ(text::decodeUtf8OrGbk("\xEF\xBB\xBF" + sample.toUtf8()), sample);
    EXPECT_EQ(text::decodeUtf8OrGbk(text::toGbk(sample)), sample);
}

TEST(Gbk, DecodesEachLineByItsOwnEncoding) {
    const QByteArray title = QStringLiteral("AppTitle=康源药房").toUtf8();
    struct Case {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"UTF-8 with a Latin-1 byte on a comment", "; caf\xE9\n[LocalPara]\n" + title + "\n"},
        {"the stray byte at the end of its line", "; \xE9\r\n[LocalPara]\r\n" + title + "\r\n"},
        {"pure GBK", text::toGbk(QStringLiteral("; 注释\r\n[LocalPara]\r\nAppTitle=康源药房\r\n"))},
        {"one GBK line in a UTF-8 file",
         text::toGbk(QStringLiteral("; 注释\n")) + QStringLiteral("[LocalPara]\n").toUtf8() + title + "\n"},
    };
    for (const Case& c : cases) {
        const QStringList lines = text::decodeLines(c.bytes);
        ASSERT_EQ(lines.size(), 3) << c.name;
        EXPECT_EQ(lines[1], "[LocalPara]") << c.name;
        EXPECT_EQ(lines[2], QStringLiteral("AppTitle=康源药房")) << c.name;
    }
    EXPECT_EQ(text::decodeLines(text::toGbk(QStringLiteral("; 注释\n")))[0], QStringLiteral("; 注释"));
}

// Anything at or below the space character is cut, so \x01 goes on the right, while the
// ideographic space U+3000 stays on both sides.
TEST(Trim, RemovesOnlyCharactersUpToBlank) {
    struct Case {
        QString in, both, left, right;
    } cases[] = {
        {"  a b  ", "a b", "a b  ", "  a b"},
        {"\t\r\na\x01", "a", "a\x01", "\t\r\na"},
        {QStringLiteral("\u3000药\u3000"), QStringLiteral("\u3000药\u3000"), QStringLiteral("\u3000药\u3000"),
         QStringLiteral("\u3000药\u3000")},
        {"   ", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text::trim(c.in), c.both);
        EXPECT_EQ(text::trimLeft(c.in), c.left);
        EXPECT_EQ(text::trimRight(c.in), c.right);
    }
}
