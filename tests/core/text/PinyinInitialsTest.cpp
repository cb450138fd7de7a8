/*
 * Checks the pinyin-initial abbreviation helpers against a table of names. Chinese characters
 * become capital initials, and full-width, Greek and circled forms become plain letters or digits.
 * Separators and unknown signs drop out. The shorter forms cut the long code to a requested
 * length.
 */
#include "core/text/PinyinInitials.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(PinyinInitials, MakesAbbreviationCodes) {
    struct Case {
        const char* name;
        const char* code;
    } cases[] = {
        {"中国药品", "ZGYP"},
        {"银行卡", "YHK"},
        {"三九感冒灵（颗粒）", "SJGML(KL)"},
        {"Ａ４纸", "A4Z"},
        {"维生素B6片", "WSSB6P"},
        {"α-干扰素", "A-GRS"},
        {"⑩号, 红色/大", "1HHSD"},
        // The telling characters of the reading table.
        {"配件汽车啊阿长", "PJQCAAZ"},
        // Separators, control characters and unknown signs leave no trace.
        {"a b,c;d=e_f~g\th", "ABCDEFGH"},
        {"Ⅻ⒛ⅹΩ［］，", "121O[]"},
        {"药\U0001F600品€", "YP"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TMVars::MakeLongAbbreviation(QString::fromUtf8(c.name)), c.code) << c.name;
}

TEST(PinyinInitials, CutsToTheRequestedLength) {
    const QString name = QString::fromUtf8("中华人民共和国国务院办公厅");
    // The plain form keeps the first eight characters of the long code, as both this name and the
    // bracketed one show.
    EXPECT_EQ(TMVars::MakeAbbreviation(name), "ZHRMGHGG");
    EXPECT_EQ(TMVars::MakeAbbreviation(QString::fromUtf8("三九感冒灵（颗粒）")), "SJGML(KL");
    EXPECT_EQ(TMVars::MakeLongAbbreviation(name), "ZHRMGHGGWYBGT");
    EXPECT_EQ(TMVars::MakeAbbreviationOfLength(name, 3), "ZHR");
    EXPECT_EQ(TMVars::MakeNameAbbreviation(name, 4), "ZHRM");
    // A 40-character name gives 30 capitals, so the long form stops at 30 characters and also
    // upper-cases Latin letters.
    EXPECT_EQ(TMVars::MakeLongAbbreviation(QString(40, 'x')), QString(30, 'X'));
}
