/*
 * Checks the small text helpers: incrementing digit strings while keeping their width, padding to
 * a width counted in GBK bytes, quoting comma lists for SQL, and joining paths or stripping
 * characters. Each case table pairs an input with its expected output and prints the input when a
 * case fails.
 */
#include "core/text/TextHelpers.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(TextHelpers, IncrementsZeroPaddedNumbers) {
    struct Case {
        const char* text;
        const char* next;
    } cases[] = {{"099", "100"}, {"0099", "0100"}, {"99", "100"}, {" 007 ", "008"}, {"", ""}, {"  ", "  "}};
    for (const Case& c : cases)
        EXPECT_EQ(TMVars::IncrementNumberText(c.text), c.next) << c.text;
    // Any non-digit throws rather than giving a partial number, while blank or empty text comes
    // back unchanged and surrounding blanks are dropped.
    EXPECT_THROW(TMVars::IncrementNumberText("12a"), std::invalid_argument);

    EXPECT_EQ(TMVars::IncrementNumberPadded("", 4), "0001");
    // When the increment outgrows the width the result grows rather than being cut, so 9999 at
    // width 4 gives 10000.
    EXPECT_EQ(TMVars::IncrementNumberPadded("9999", 4), "10000");
    EXPECT_EQ(TMVars::IncrementNumberPadded("2006000001", 10), "2006000002");
    EXPECT_THROW(TMVars::IncrementNumberPadded("x", 4), std::invalid_argument);
}

TEST(TextHelpers, PadsByGbkBytes) {
    struct Case {
        const char* text;
        char alignment;
        int width;
        const char* padded;
    } cases[] = {
        {"ab", 'C', 7, "  ab"},   // 5 blanks: 2 in front
        {"ab", 'C', 9, "    ab"}, // 7 blanks: 4 in front
        {"ab", 'C', 5, "  ab"},   // 3 blanks: 2 in front
        {"ab", 'R', 5, "   ab"},    {"ab", 'L', 5, "ab   "},
        {"药品", 'R', 6, "  药品"}, {"药品", 'L', 3, "药品"},
    };
    // Each Chinese character counts as two GBK bytes, so 药品 is 4 bytes: width 6 adds two blanks,
    // and width 3 is already exceeded and adds none.
    for (const Case& c : cases)
        EXPECT_EQ(TMVars::PadText(QString::fromUtf8(c.text), c.alignment, c.width),
                  QString::fromUtf8(c.padded))
            << c.text << c.alignment << c.width;
}

TEST(TextHelpers, EditsListsAndPaths) {
    EXPECT_EQ(TMVars::QuoteCommaList("1,2"), "'1','2'");
    EXPECT_EQ(TMVars::QuoteCommaList("a,,b,"), "'a','b'");
    EXPECT_EQ(TMVars::QuoteCommaList(""), "");
    EXPECT_EQ(TMVars::QuoteCommaList("O'Neil,x"), "'O''Neil','x'");

    EXPECT_EQ(TMVars::JoinPath("/a/b", "c.txt"), "/a/b/c.txt");
    EXPECT_EQ(TMVars::JoinPath("/a/b/", "c.txt"), "/a/b/c.txt");
    EXPECT_EQ(TMVars::JoinPath("", "c.txt"), "c.txt");

    EXPECT_EQ(TMVars::RemoveSpaces(" a b "), "ab");
    EXPECT_EQ(TMVars::RemoveChar("a-b-c", '-'), "abc");
    EXPECT_EQ(TMVars::RemoveQuotesAndCommas("'1,234'(5)"), "12345");
    EXPECT_EQ(TMVars::ReplaceAllText("a.b.c", ".", "--"), "a--b--c");
}
