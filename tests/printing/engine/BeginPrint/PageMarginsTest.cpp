/*
 * Checks how the print dialog's page-margin settings are saved to a file for each bill kind in a
 * temporary workstation folder, how they are loaded back, and how ticked margins reach a report
 * page. Each case builds the form with formDefaults, sets the tick and the four margin edits, and
 * then calls SavePageMargins, LoadPageMargins or TDBVar::ApplyCustomPageMargins. It then compares
 * the folder's files, the file text, the edits or the page. A saved file holds "Y" or "N" for the
 * tick, then one line each for top, bottom, left and right.
 */
#include "printing/engine/BeginPrint/PageMargins.h"

#include "platform/rpt/Report.h"
#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"
#include "support/TempWorkstation.h"

#include <QDir>

#include <gtest/gtest.h>

namespace pagemargins {

// The dialog's controls as the form starts: margins 5, 10, 5, 5, no tick.
printing::MemoryOptions formDefaults(const QString& kind) {
    printing::MemoryOptions options;
    options.setText("eType", kind);
    options.setText("eTopMargin", "5");
    options.setText("eBottomMargin", "10");
    options.setText("eLeftMargin", "5");
    options.setText("eRightMargin", "5");
    return options;
}

// Returns the edits in the order the file stores them, so the form defaults read back as 5, 10, 5,
// 5.
QStringList margins(const printing::PrintOptions& options) {
    return {options.text("eTopMargin"), options.text("eBottomMargin"), options.text("eLeftMargin"),
            options.text("eRightMargin")};
}

// Lists only the plain files of the workstation folder, so an empty list shows that a save wrote
// nothing, and any stray file fails the comparison.
QStringList filesIn(const TempWorkstation& ws) {
    return QDir(ws.folder()).entryList(QDir::Files);
}

// A kind with no file, such as 养护单 or an unknown word, still makes SavePageMargins return true
// while leaving the folder empty.
TEST(PageMargins, EachKindSavesToItsOwnFileAndDrugCareToNone) {
    const struct {
        const char* kind;
        const char* file; // "" for none
    } cases[] = {
        {"出库单", "PageMaginOut.emd"},
        {"入库单", "PageMaginIn.emd"},
        {"结算单", "PageMaginSettle.emd"},
        {"报修单", "PageMaginFix.emd"},
        {"价签", "PageMaginPrice.emd"},
        {"处方", "PageMaginRecipe.emd"},
        {"养护单", ""},
        {"盘点单", ""}, // a word the dialog has no kind for
    };
    for (const auto& c : cases) {
        TempWorkstation ws;
        printing::MemoryOptions options = formDefaults(QString::fromUtf8(c.kind));
        options.setChecked("cbSelfPageMargin", true);
        EXPECT_TRUE(printing::SavePageMargins(options)) << c.kind;
        const QStringList expected = *c.file ? QStringList{c.file} : QStringList{};
        EXPECT_EQ(filesIn(ws), expected) << c.kind;
        if (*c.file) {
            // The tick saves as "Y", and the defaults follow as top 5, bottom 10, left 5, right 5.
            EXPECT_EQ(ws.read(c.file), "Y\n5\n10\n5\n5\n") << c.kind;
        }
    }
}

// Only what is no number is replaced (with a warning); a negative margin and
// one with a thousands separator keep their digits as typed.
TEST(PageMargins, SaveStoresNumberTextsAndWarnsOfTheRest) {
    TempWorkstation ws;
    ScriptedMessagesScope messages;
    // Two OK answers are queued because exactly two warnings are expected, for "abc" and "1,2x";
    // the empty bottom edit becomes 0 without a warning.
    messages.port.answer(ui::AnswerOk).answer(ui::AnswerOk);
    printing::MemoryOptions options = formDefaults("出库单");
    options.setText("eTopMargin", "abc");
    options.setText("eBottomMargin", "");
    options.setText("eLeftMargin", "-3");
    options.setText("eRightMargin", "1,2x");
    EXPECT_TRUE(printing::SavePageMargins(options));
    // The tick was never set, so the file starts with "N"; "-3" is kept and the three non-numbers
    // are stored as 0.
    EXPECT_EQ(ws.read("PageMaginOut.emd"), "N\n0\n0\n-3\n0\n");
    // ASSERT ends the test before shown[1] is read if fewer than two messages appeared.
    ASSERT_EQ(messages.port.shown.size(), 2);
    EXPECT_EQ(messages.port.shown[0].kind, "Warning");
    EXPECT_EQ(messages.port.shown[0].text, "录入错误： abc 不是有效的数字格式，该值将以0进行保存");
    EXPECT_EQ(messages.port.shown[1].text, "录入错误： 1,2x 不是有效的数字格式，该值将以0进行保存");
    // The edits still show what was typed.
    EXPECT_EQ(margins(options), (QStringList{"abc", "", "-3", "1,2x"}));
}

// The cases show the loader's rules. Only an exact "Y" first line ticks, and "\r\n" ends are
// stripped. Values stay as text such as "6.5" and "-2", and missing lines leave the form defaults.
// An empty file unticks, a missing file or another kind's file changes nothing, and 养护单 reads no
// file at all.
TEST(PageMargins, LoadTakesTheKindsFileAsRead) {
    const QStringList defaults{"5", "10", "5", "5"};
    const struct {
        const char* name;
        const char* kind;
        const char* file;     // written into the folder, nullptr for none
        const char* contents; // ignored without a file
        bool ticked;
        QStringList margins;
    } cases[] = {
        {"ticked", "入库单", "PageMaginIn.emd", "Y\n8\n12\n6.5\n-2\n", true, {"8", "12", "6.5", "-2"}},
        {"unticked", "价签", "PageMaginPrice.emd", "N\n1\n2\n3\n4\n", false, {"1", "2", "3", "4"}},
        {"windows line ends",
         "处方",
         "PageMaginRecipe.emd",
         "Y\r\n7\r\n7\r\n7\r\n7\r\n",
         true,
         {"7", "7", "7", "7"}},
        {"only Y ticks", "结算单", "PageMaginSettle.emd", "y\n1\n1\n1\n1\n", false, {"1", "1", "1", "1"}},
        {"short file", "报修单", "PageMaginFix.emd", "Y\n9\n", true, {"9", "10", "5", "5"}},
        {"empty file", "出库单", "PageMaginOut.emd", "", false, defaults},
        {"no file", "出库单", nullptr, "", true, defaults},
        {"another kind's file", "出库单", "PageMaginIn.emd", "N\n1\n1\n1\n1\n", true, defaults},
        {"drug care has none", "养护单", "PageMagin.emd", "N\n1\n1\n1\n1\n", true, defaults},
    };
    for (const auto& c : cases) {
        TempWorkstation ws;
        if (c.file)
            ws.write(c.file, c.contents);
        printing::MemoryOptions options = formDefaults(QString::fromUtf8(c.kind));
        // The box is ticked before loading so that each case shows whether the file cleared it;
        // with no file it stays ticked.
        options.setChecked("cbSelfPageMargin", true);
        printing::LoadPageMargins(options);
        EXPECT_EQ(options.checked("cbSelfPageMargin"), c.ticked) << c.name;
        EXPECT_EQ(margins(options), c.margins) << c.name;
    }
}

TEST(PageMargins, SavedMarginsLoadAgain) {
    TempWorkstation ws;
    printing::MemoryOptions saved = formDefaults("结算单");
    saved.setChecked("cbSelfPageMargin", true);
    // The blanks around "12.5" are trimmed on save, so it loads back as "12.5".
    saved.setText("eTopMargin", " 12.5 ");
    saved.setText("eRightMargin", "-4");
    ASSERT_TRUE(printing::SavePageMargins(saved));

    // This form starts unticked, so a tick after loading can only come from the saved "Y".
    printing::MemoryOptions loaded = formDefaults("结算单");
    printing::LoadPageMargins(loaded);
    EXPECT_TRUE(loaded.checked("cbSelfPageMargin"));
    EXPECT_EQ(margins(loaded), (QStringList{"12.5", "10", "5", "-4"}));
}

TEST(PageMargins, SaveReportsAFolderItCannotWrite) {
    TempWorkstation ws;
    // A directory at the file's path makes the write fail, and SavePageMargins reports that as
    // false.
    QDir().mkpath(ws.path("PageMaginOut.emd")); // a folder where the file belongs
    EXPECT_FALSE(printing::SavePageMargins(formDefaults("出库单")));
}

// When ticked, each typed value is multiplied by ten onto the page, so "5.5" becomes 55. Negative
// and non-number text give 0, and "1,5" gives 150.
TEST(ApplyCustomPageMargins, SetsThePageOnlyWhenTicked) {
    const struct {
        const char* name;
        bool ticked;
        QStringList margins;             // top, bottom, left, right as typed
        double top, bottom, left, right; // tenths of a millimetre afterwards
    } cases[] = {
        {"not ticked", false, {"20", "20", "20", "20"}, 1, 2, 3, 4},
        {"ticked", true, {"5", "10", "5.5", "0"}, 50, 100, 55, 0},
        {"negative prints as none", true, {"-3", "10", "-0.5", "5"}, 0, 100, 0, 50},
        // The file stores "1,5" as "15": the print agrees with what opens next time.
        {"no number prints as none", true, {"abc", "", "-", "1,5"}, 0, 0, 0, 150},
    };
    for (const auto& c : cases) {
        printing::MemoryOptions options = formDefaults("出库单");
        options.setChecked("cbSelfPageMargin", c.ticked);
        options.setText("eTopMargin", c.margins[0]);
        options.setText("eBottomMargin", c.margins[1]);
        options.setText("eLeftMargin", c.margins[2]);
        options.setText("eRightMargin", c.margins[3]);
        rpt::Report report;
        // Distinct starting margins of 1 to 4 show that the unticked case writes none of the four.
        report.page.topMargin = 1;
        report.page.bottomMargin = 2;
        report.page.leftMargin = 3;
        report.page.rightMargin = 4;
        // A copy of the page taken before the call, used to check that width and length are
        // unchanged.
        const rpt::PageSetup before = report.page;
        TDBVar::ApplyCustomPageMargins(options, report);
        EXPECT_DOUBLE_EQ(report.page.topMargin, c.top) << c.name;
        EXPECT_DOUBLE_EQ(report.page.bottomMargin, c.bottom) << c.name;
        EXPECT_DOUBLE_EQ(report.page.leftMargin, c.left) << c.name;
        EXPECT_DOUBLE_EQ(report.page.rightMargin, c.right) << c.name;
        // The paper itself is never touched.
        EXPECT_EQ(report.page.width, before.width) << c.name;
        EXPECT_EQ(report.page.length, before.length) << c.name;
    }
}

} // namespace pagemargins
