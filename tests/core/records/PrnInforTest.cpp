/*
 * Tests the shared print settings: file extensions chosen by database kind, paper names looked up
 * by index, and the paper conversion table. Each call reads or writes the global TrSetup and
 * TPrnInfor records, so DBKind is set before every call that depends on it.
 */
#include "core/records/PrnInfor.h"
#include "core/records/TrSetup.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

// The kind "FB" gives extensions ending in "f". Any other kind, empty here, gives the plain ones.
TEST(PrnInfor, DataFileExtensionsFollowTheDatabaseKind) {
    TrSetup.DBKind = "FB";
    TMVars::SetDataFileExtensions();
    EXPECT_EQ(TPrnInfor.BackupExt, "datf");
    EXPECT_EQ(TPrnInfor.CodeTableExt, "daif");
    EXPECT_EQ(TPrnInfor.AccountSetExt, "ztf");
    TrSetup.DBKind = "";
    TMVars::SetDataFileExtensions();
    EXPECT_EQ(TPrnInfor.BackupExt, "dat");
    EXPECT_EQ(TPrnInfor.BranchDataExt, "ept");
    EXPECT_EQ(TPrnInfor.BranchGoodsExt, "dtc");
}

// Index 0 leaves the output argument as it was. 9 names A4, and 27 and 28 both give Custom.
TEST(PrnInfor, PaperNames) {
    QString name = "kept";
    TMVars::PaperSizeName(0, name);
    EXPECT_EQ(name, "kept");
    TMVars::PaperSizeName(9, name);
    EXPECT_EQ(name, "A4");
    TMVars::PaperSizeName(27, name);
    EXPECT_EQ(name, "Custom");
    TMVars::PaperSizeName(28, name);
    EXPECT_EQ(name, "Custom");
}

// ConvertPaper turns a chosen paper name and the current paper into a target paper plus a scale
// written as numerator over denominator. For example, A4 chosen while on A3 scales by 210/297. The
// same paper, a Letter sheet asked for B5, and the unknown name "X" all keep their paper at 1/1.
// "C22" gives a custom paper with the B5 ratio.
TEST(PrnInfor, PaperConversionTable) {
    struct Case {
        const char* chosen;
        int paper;
        PaperConversion expected;
    } cases[] = {
        {"A4", PaperA3, {PaperA4, 210, 297}},      {"A4", PaperA4, {PaperA4, 1, 1}},
        {"A4", PaperB5, {PaperA4, 257, 220}},      {"A3", PaperA4, {PaperA3, 297, 210}},
        {"C22", PaperB5, {PaperCustom, 257, 220}}, {"B5", PaperA3, {PaperB5, 156, 257}},
        {"B5", PaperLetter, {PaperLetter, 1, 1}},  {"X", PaperA4, {PaperA4, 1, 1}},
    };
    for (const Case& c : cases) {
        const PaperConversion got = TMVars::ConvertPaper(c.chosen, c.paper);
        EXPECT_EQ(got.paper, c.expected.paper) << c.chosen << " " << c.paper;
        EXPECT_EQ(got.numerator, c.expected.numerator) << c.chosen << " " << c.paper;
        EXPECT_EQ(got.denominator, c.expected.denominator) << c.chosen << " " << c.paper;
    }
}
