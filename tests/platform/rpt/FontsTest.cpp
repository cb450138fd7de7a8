/*
 * Checks how report fonts are chosen and reported. printFamily maps a layout's design family onto
 * an installed one, using the machine's family list. fontTable's first choices must exist on the
 * test machine, and reportFont turns a family, size and bold flag into a QFont. MissingFontLog
 * reports through a callback and remembers what it has already reported across calls. fontFamilies
 * gathers the families a Report names.
 */
#include "platform/rpt/Fonts.h"

#include <QFontDatabase>

#include <gtest/gtest.h>

namespace fontstest {

// Each case gives a design family, the installed list and the family expected. With noLiberation,
// "Arial" falls through to "DejaVu Sans", so a row's later choices are tried in order. "arial
// narrow" in lower case still matches, so the design name is compared without case. An unknown
// family such as "Courier New" comes back unchanged.
TEST(ReportFonts, MapsTheLayoutsFamiliesOntoInstalledFonts) {
    const QStringList everything = {"AR PL UMing CN",  "AR PL UKai CN",   "WenQuanYi Zen Hei",
                                    "DejaVu Sans",     "Liberation Sans", "Liberation Sans Narrow",
                                    "Liberation Serif"};
    const QStringList noLiberation = {"AR PL UMing CN", "AR PL UKai CN", "WenQuanYi Zen Hei", "DejaVu Sans",
                                      "DejaVu Sans Condensed"};
    struct Case {
        const char* design;
        const QStringList& available;
        const char* family;
    } cases[] = {
        {"宋体", everything, "AR PL UMing CN"},
        {"SimSun", everything, "AR PL UMing CN"},
        {"黑体", everything, "WenQuanYi Zen Hei"},
        {"SimHei", everything, "WenQuanYi Zen Hei"},
        {"楷体_GB2312", everything, "AR PL UKai CN"},
        {"隶书", everything, "AR PL UKai CN"},
        {"LiSu", everything, "AR PL UKai CN"},
        {"Arial", everything, "Liberation Sans"},
        {"Arial Black", everything, "Liberation Sans"},
        {"arial narrow", everything, "Liberation Sans Narrow"},
        {"Tahoma", everything, "DejaVu Sans"},
        {"Arial", noLiberation, "DejaVu Sans"},
        {"Arial Narrow", noLiberation, "DejaVu Sans Condensed"},
        {"黑体", {"AR PL UMing CN"}, "AR PL UMing CN"},
        {"宋体", {}, "AR PL UMing CN"}, // nothing installed: the first stand-in, Qt falls back from there
        {"SimHei", {"SimHei", "WenQuanYi Zen Hei"}, "SimHei"}, // the design family itself is installed
        {"Courier New", everything, "Courier New"},            // not in the table
    };
    // The design name is streamed after the check so a failing case names itself. fromUtf8 is
    // needed because the Chinese literals are UTF-8 bytes.
    for (const Case& c : cases)
        EXPECT_EQ(rpt::printFamily(QString::fromUtf8(c.design), c.available).toStdString(), c.family)
            << c.design;
}

// This reads the real QFontDatabase, so it passes only on a machine that has the fonts installed.
TEST(ReportFonts, EveryFamilyTheTableChoosesFirstIsInstalledByTheSetUpScript) {
    const QStringList available = QFontDatabase::families();
    // Only each row's first choice is checked, and without case, matching how printFamily compares
    // names.
    for (const rpt::FontMapping& row : rpt::fontTable())
        EXPECT_TRUE(available.contains(row.installed.first(), Qt::CaseInsensitive))
            << row.installed.first().toStdString() << " for " << row.design.toStdString();

    const QFont font = rpt::reportFont({QStringLiteral("Arial Narrow"), 10.5, true});
    EXPECT_EQ(font.family(), QStringLiteral("Liberation Sans Narrow"));
    EXPECT_EQ(font.pointSizeF(), 10.5);
    EXPECT_TRUE(font.bold());
    // Hinting would snap glyphs to the device grid and make widths differ between 96 dpi and 300
    // dpi output.
    EXPECT_EQ(font.hintingPreference(), QFont::PreferNoHinting) << "text measures alike at every resolution";
}

// The log is checked once per page for three pages, with only "DejaVu Sans" installed. Arial gets
// no line, since DejaVu Sans is among its choices. 宋体 and SimSun share one line, so exactly two
// lines come back over all three pages.
TEST(ReportFonts, LogsAMissingChineseFontOncePerFamilyNotPerPage) {
    QStringList lines;
    rpt::MissingFontLog log([&lines](const QString& line) { lines.append(line); });
    const QStringList used = {"宋体", "Arial", "黑体", "SimSun"};
    for (int page = 0; page < 3; ++page)
        log.check(used, {"DejaVu Sans"});
    ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString(); // 宋体 and SimSun share their fonts
    EXPECT_TRUE(lines[0].contains(QStringLiteral("宋体")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("黑体")));

    // The families a layout names, each once; an item in its band's font
    // adds none of its own.
    rpt::Report report;
    report.font.family = QStringLiteral("宋体");
    rpt::Band band;
    band.font.family = QStringLiteral("黑体");
    rpt::Label own;
    own.parentFont = false;
    own.font.family = QStringLiteral("隶书");
    rpt::Label inherited;
    inherited.font.family = QStringLiteral("Tahoma");
    // own appears twice but is counted once. inherited keeps the default parentFont, so its Tahoma
    // is ignored.
    band.items = {own, inherited, own};
    report.bands = {band};
    // The families come in first-seen order: the report's, then the band's, then the items'.
    EXPECT_EQ(rpt::fontFamilies(report), QStringList({"宋体", "黑体", "隶书"}));

    lines.clear();
    rpt::MissingFontLog installed([&lines](const QString& line) { lines.append(line); });
    // When a first choice is installed for every family used, the callback is never called.
    installed.check(used, {"WenQuanYi Zen Hei", "AR PL UMing CN"});
    EXPECT_TRUE(lines.isEmpty());
}

} // namespace fontstest
