/*
 * Tests line breaking and placing text in a box with fonts from pagesfixture. rpt::breakLines
 * splits text into rpt::BrokenLine pieces, each holding its text and its measured width, for a
 * given box width and word-wrap setting. rpt::layoutText then places those lines in a rectangle by
 * horizontal alignment, one line height apart, using the ascent and line height that
 * rpt::fontMetrics reports.
 */
#include "platform/rpt/TextLayout.h"

#include "PagesFixture.h"

#include <QGuiApplication>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <thread>

namespace textlayout {

// Keeps only each line's text, so whole break results can be compared as string lists.
QStringList texts(const std::vector<rpt::BrokenLine>& lines) {
    QStringList result;
    for (const rpt::BrokenLine& line : lines)
        result << line.text;
    return result;
}

// A Latin font of fixed pitch, so the boxes below can be counted in
// characters.
rpt::PageFont mono() {
    return pagesfixture::font("DejaVu Sans Mono", 9);
}

// A line may fill the box exactly, and the blanks at a break are dropped while leading blanks
// stay. A word wider than the box is cut by characters, and a box of width 0 still gets one
// character per line. CR, LF and CRLF each end a line, and empty text gives one empty line. The
// Chinese boxes get 0.01 extra so that summed character widths fit despite rounding.
TEST(TextLayout, BreaksAtBlanksBetweenChineseCharactersAndOnlyWhereItMust) {
    const double ch = rpt::textWidth(mono(), "x");
    const rpt::PageFont song = pagesfixture::font("宋体", 10.5);
    const double han = rpt::textWidth(song, QStringLiteral("药"));
    struct Case {
        const char* name;
        rpt::PageFont font;
        double width;
        QString text;
        bool wordWrap;
        QStringList lines;
    } cases[] = {
        {"blanks", mono(), 10 * ch, "aaa bbb ccc ddd", true, {"aaa bbb", "ccc ddd"}},
        {"exact fit", mono(), 7 * ch, "aaa bbb ccc", true, {"aaa bbb", "ccc"}},
        {"blanks at a break are dropped", mono(), 4 * ch, "aaa     bbb", true, {"aaa", "bbb"}},
        {"leading blanks stay", mono(), 20 * ch, "  aaa", true, {"  aaa"}},
        {"a word wider than the box", mono(), 4 * ch, "abcdefghij kl", true, {"abcd", "efgh", "ij", "kl"}},
        {"a box narrower than one character", mono(), 0, "abc", true, {"a", "b", "c"}},
        {"line ends always break",
         mono(),
         100 * ch,
         "one\ntwo\r\nthree\rfour",
         true,
         {"one", "two", "three", "four"}},
        {"an empty line is kept", mono(), 100 * ch, "one\n\ntwo", true, {"one", "", "two"}},
        {"without word wrap only line ends", mono(), 3 * ch, "aaa bbb\nccc", false, {"aaa bbb", "ccc"}},
        {"empty text", mono(), 10 * ch, "", true, {""}},
        {"Chinese between characters",
         song,
         4 * han + 0.01,
         QStringLiteral("阿莫西林胶囊片剂"),
         true,
         {QStringLiteral("阿莫西林"), QStringLiteral("胶囊片剂")}},
        {"a closing mark stays with its character",
         song,
         3 * han + 0.01,
         QStringLiteral("胶囊片，剂型"),
         true,
         {QStringLiteral("胶囊"), QStringLiteral("片，剂"), QStringLiteral("型")}},
    };
    for (const Case& c : cases) {
        const auto lines = rpt::breakLines(c.font, c.width, c.text, c.wordWrap);
        EXPECT_EQ(texts(lines), c.lines) << c.name;
        // Each line's reported width must equal a fresh measurement of its text.
        for (const rpt::BrokenLine& line : lines)
            EXPECT_NEAR(line.width, rpt::textWidth(c.font, line.text), 1e-9) << c.name;
    }
}

TEST(TextLayout, MeasuresTheSameOnEveryThreadAndAtEveryScreenResolution) {
    // The widths come from the font at a fixed size, not from a screen: the
    // same on a worker thread, and the break points of a long note do not
    // move however the note's box is drawn later.
    const rpt::PageFont song = pagesfixture::font("宋体", 10.5);
    const auto here = rpt::breakLines(song, 260, pagesfixture::wrappedNote(), true);
    std::vector<rpt::BrokenLine> there;
    std::thread worker([&] { there = rpt::breakLines(song, 260, pagesfixture::wrappedNote(), true); });
    worker.join();
    EXPECT_EQ(here, there);
    // At least three lines show that the note really wraps at 260.
    ASSERT_GE(here.size(), 3u);
    for (const rpt::BrokenLine& line : here)
        EXPECT_LE(line.width, 260 + 1e-6);
    // 10.5 points are 14 pixels: the Chinese font's characters are 14 wide.
    EXPECT_DOUBLE_EQ(rpt::textWidth(song, QStringLiteral("阿莫西林")), 56);
}

TEST(TextLayout, PlacesLinesLeftCentredOrRightAndStacksThemFromTheTop) {
    const rpt::PageFont font = mono();
    const double ch = rpt::textWidth(font, "x");
    // The box is eight characters wide, so "aaaaaa bbb" breaks into "aaaaaa" and "bbb". Centring
    // the three-character second line puts it (8 − 3) / 2 = 2.5 characters in, and right alignment
    // puts it 5 in.
    const QRectF box(100, 50, 8 * ch, 60);
    const rpt::FontMetricsPx metrics = rpt::fontMetrics(font);
    const struct {
        rpt::HAlign alignment;
        double secondX;
    } cases[] = {
        {rpt::HAlign::Left, 100},
        {rpt::HAlign::Center, 100 + 2.5 * ch},
        {rpt::HAlign::Right, 100 + 5 * ch},
    };
    for (const auto& c : cases) {
        const rpt::TextRun run = rpt::layoutText(font, box, "aaaaaa bbb", c.alignment, true);
        ASSERT_EQ(run.lines.size(), 2u);
        EXPECT_NEAR(run.lines[1].pos.x(), c.secondX, 1e-9);
        EXPECT_DOUBLE_EQ(run.lines[0].pos.y(), 50);
        EXPECT_DOUBLE_EQ(run.lines[1].pos.y(), 50 + metrics.lineHeight);
        EXPECT_DOUBLE_EQ(run.ascent, metrics.ascent);
        EXPECT_EQ(run.rect, box);
    }
}

} // namespace textlayout
