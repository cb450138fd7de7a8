/*
 * Checks conversion between numbers and text: amounts in Chinese capital characters, lenient and
 * strict number reading, the thirteen-digit limit, display formats driven by the decimal
 * parameters and zero-blanking switches, and caption tests. Warnings and errors go through a
 * scripted message port, so tests queue the answer beforehand and then assert the kind and text of
 * each message. The fixture resets TMVars state and TSysPara before and after each test.
 */
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/text/ChineseCapitals.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "platform/ui/Abort.h"
#include "support/ScriptedMessages.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Display formats and switches back to a fresh start around each test.
class DisplayFormatsTest : public testing::Test {
  protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        TMVars::resetState();
        TSysPara = TSysParaRecord{};
    }
};

} // namespace

// Amounts are rounded to whole cents before spelling, so 1.999 reads as two yuan. Zero, negatives,
// non-numbers, amounts under half a cent and amounts of 10^13 or more give empty text.
TEST(ChineseCapitals, ReadsAmountsToTheCent) {
    struct Case {
        QVariant amount;
        const char* text;
    } cases[] = {
        {1, "壹元整"},
        {1.05, "壹元零伍分整"},
        {1.5, "壹元伍角整"},
        {1.55, "壹元伍角伍分整"},
        {"0.50", "伍角整"},
        {0.05, "零伍分整"},
        {10, "壹拾元整"},
        {101, "壹佰零壹元整"},
        {1005.3, "壹仟零伍元叁角整"},
        {10010.01, "壹万零壹拾元零壹分整"},
        {20300.07, "贰万零叁佰元零柒分整"},
        {100000, "壹拾万整"},
        {120000.5, "壹拾贰万伍角整"},
        {100000000, "壹亿元整"},
        // Beyond the table: nothing for zero, negatives and what is no number;
        // whole cents first, also above 32 bits.
        {0, ""},
        {-5, ""},
        {"abc", ""},
        {0.001, ""},
        {1.999, "贰元整"},
        {0.995, "壹元整"},
        {2147483648.0, "贰拾壹亿肆仟柒佰肆拾捌万叁仟陆佰肆拾捌元整"},
        {1000010000.0, "壹拾亿零壹万整"},
        {9999999999999.99, "玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分整"},
        {10000000000000.0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TMVars::AmountInChineseCapitals(c.amount), QString::fromUtf8(c.text))
            << c.amount.toString().toStdString();
}

// After trimming, the text must be wholly a number, so commas, trailing letters and inf give 0;
// TextToInt also gives 0 for a decimal such as 12.5.
TEST(NumberText, LenientConversionsGiveZeroForWhatIsNoNumber) {
    struct Case {
        const char* text;
        double number;
        int integer;
    } cases[] = {
        {" 12.5 ", 12.5, 0}, {"42", 42, 42}, {"", 0, 0},      {"-", 0, 0},
        {".", 0, 0},         {"12a", 0, 0},  {"1,200", 0, 0}, {"inf", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TMVars::TextToFloat(c.text), c.number) << c.text;
        EXPECT_EQ(TMVars::TextToInt(c.text), c.integer) << c.text;
    }
    // Unlike TextToFloat, this strips grouping commas.
    EXPECT_EQ(TMVars::VariantToNumberText("1,234,567.5"), "1234567.5");
}

// Commas are stripped, and bare signs, points or blanks store 0 without a message; any other
// non-number is stored as 0 after one warning.
TEST(NumberText, NormalizeKeepsNumbersAndWarnsAboutTheRest) {
    struct Case {
        const char* text;
        const char* stored;
    } silent[] = {{"1,200", "1200"}, {"-", "0"}, {".-", "0"}, {"-.", "0"}, {" ", "0"}, {"-3.5", "-3.5"}};
    for (const Case& c : silent)
        EXPECT_EQ(TMVars::NormalizeNumberText(c.text), c.stored) << c.text;

    ScriptedMessagesScope scope;
    // The port answers the warning from this queued reply.
    scope.port.answer(ui::AnswerOk);
    EXPECT_EQ(TMVars::NormalizeNumberText("12a"), "0");
    ASSERT_EQ(scope.port.shown.size(), 1);
    EXPECT_EQ(scope.port.shown[0].kind, "Warning");
    EXPECT_EQ(scope.port.shown[0].text, "录入错误： 12a 不是有效的数字格式，该值将以0进行保存");
}

// Magnitudes up to 9999999999999 pass, with or without commas, as does blank text. Larger ones,
// including exponent forms, show one error and throw ui::Abort, while text that is no number
// throws std::invalid_argument.
TEST(NumberText, LimitBoundsThirteenDigitsOfEitherSign) {
    for (const char* accepted :
         {"9999999999999", "-9999999999999", "9,999,999,999,999", "", "-", ".", "-0.5"})
        EXPECT_NO_THROW(TMVars::CheckNumberLimit(accepted)) << accepted;

    for (const char* refused :
         {"10000000000000", "-10000000000000", "-99999999999999", "-1e15", "-1E308", "1E308"}) {
        ScriptedMessagesScope scope;
        scope.port.answer(ui::AnswerOk);
        EXPECT_THROW(TMVars::CheckNumberLimit(refused), ui::Abort) << refused;
        ASSERT_EQ(scope.port.shown.size(), 1) << refused;
        EXPECT_EQ(scope.port.shown[0].kind, "Error");
        EXPECT_EQ(scope.port.shown[0].text, "数字越界，数字不能大于9999999999999");
    }
    EXPECT_THROW(TMVars::CheckNumberLimit("12a"), std::invalid_argument);
}

// Amount formats keep two fixed decimals plus optional ones up to AmtDigitNum, so 1234.5 at three
// gives 1234.50. Quantities show up to DigitNumOfNum optional decimals, so 2.5 at zero rounds to
// 3. Empty parameters give two decimals in every format here.
TEST_F(DisplayFormatsTest, FollowTheDecimalParameters) {
    struct Case {
        const char* amtDigits;
        const char* numDigits;
        double value;
        const char* grouped;
        const char* amount;
        const char* quantity;
    } cases[] = {
        {"2", "3", 1234.5678, "1,234.57", "1234.57", "1234.568"},
        {"3", "1", 1234.5, "1,234.50", "1234.50", "1234.5"},
        {"4", "4", 1234.56789, "1,234.5679", "1234.5679", "1234.5679"},
        {"4", "0", 2.5, "2.50", "2.50", "3"},
        {"", "", 1.005, "1.01", "1.01", "1.01"},
    };
    for (const Case& c : cases) {
        TSysPara.AmtDigitNum = c.amtDigits;
        TSysPara.DigitNumOfNum = c.numDigits;
        TDBVar::ApplyNumberFormats();
        EXPECT_EQ(TMVars::FormatAmountGrouped(c.value), c.grouped) << c.amtDigits;
        EXPECT_EQ(TMVars::FormatAmount(c.value), c.amount) << c.amtDigits;
        EXPECT_EQ(TMVars::FormatQuantity(c.value), c.quantity) << c.numDigits;
    }
}

// Only an exact zero is blanked, and only by its own switch: 0.001 still shows 0.00, and text that
// is no number counts as zero. FormatAmount reads the grouped text 1,234.5 as zero, while
// FormatAmountThousands reads it as 1234.5; FormatQuantityKeepZero never blanks.
TEST_F(DisplayFormatsTest, ZeroSwitchesBlankOnlyExactZero) {
    struct Case {
        const char* zeroAmt;
        const char* zeroNum;
        QVariant value;
        const char* amount;
        const char* grouped;
        const char* quantity;
        const char* quantityKept;
    } cases[] = {
        {"Y", "N", 0, "", "", "0", "0"},
        {"Y", "N", 0.001, "0.00", "0.00", "0", "0"},
        {"N", "Y", 0, "0.00", "0.00", "", "0"},
        {"N", "Y", "abc", "0.00", "0.00", "", "0"},
        {"N", "N", "1,234.5", "0.00", "1,234.50", "0", "0"},
    };
    for (const Case& c : cases) {
        TSysPara.ZeroAmtToNull = c.zeroAmt;
        TSysPara.ZeroNumToNull = c.zeroNum;
        EXPECT_EQ(TMVars::FormatAmount(c.value), c.amount) << c.value.toString().toStdString();
        EXPECT_EQ(TMVars::FormatAmountThousands(c.value), c.grouped) << c.value.toString().toStdString();
        EXPECT_EQ(TMVars::FormatQuantity(c.value), c.quantity) << c.value.toString().toStdString();
        EXPECT_EQ(TMVars::FormatQuantityKeepZero(c.value), c.quantityKept)
            << c.value.toString().toStdString();
    }
    // These two helpers blank zero whatever the switches say.
    EXPECT_EQ(TMVars::FormatNumberBlankZero(0), "");
    EXPECT_EQ(TMVars::FormatNumberBlankZero(3.456), "3.46");
    EXPECT_EQ(TMVars::FormatSixDecimals(0), "");
    EXPECT_EQ(TMVars::FormatSixDecimals(0.17), "0.170000");
}

TEST(DisplayFormats, MoneyCaptionsAndBlankZeroTexts) {
    // Only whole captions match: a single character shared with a money caption is not enough.
    for (const char* money : {"金额", "单价", "货款", "运费", "税率", "债权", "债务", "其他收入", "支出"})
        EXPECT_TRUE(TMVars::IsMoneyCaption(QString::fromUtf8(money))) << money;
    for (const char* other : {"数量", "债", "收", "规格"})
        EXPECT_FALSE(TMVars::IsMoneyCaption(QString::fromUtf8(other))) << other;
    // Only these exact zero texts are blanked; other spellings of zero, and empty text, stay as
    // they are.
    for (const char* blank : {"0", "0.00", "0.000"})
        EXPECT_EQ(TMVars::BlankZeroText(blank), "");
    for (const char* kept : {"0.0", "0.0000", "00", "1", ""})
        EXPECT_EQ(TMVars::BlankZeroText(kept), kept);
}
