/*
 * Tests PDF output by writing the fixture with writePdf and reading the result back through the
 * poppler tools. pdftotext -bbox gives words with boxes, plain pdftotext gives text, pdffonts
 * gives fonts and pdfinfo gives page sizes. pdfWords turns the bbox output into per-page word
 * lists in pixels at 96 per inch, so they compare directly with positions in the prepared pages.
 * wordsOnLine picks out one text line's words. The tests cover line positions, Chinese font
 * embedding, per-page paper and scaling, concurrent writing and refused ranges or paths.
 */
#include "platform/rpt/Output.h"

#include "PagesFixture.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "support/QtPrinters.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

#include <thread>

namespace pdfoutput {

// One word of `pdftotext -bbox`, its box turned from points into pixels at
// 96 per inch.
struct PdfWord {
    QString text;
    double xMin, yMin, xMax, yMax;
};

// Returns an empty string if the program cannot start, runs past patientWaitMs or exits non-zero.
// A missing tool then shows up as no pages or no text rather than a crash.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(patientWaitMs) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The words of each page, as pdftotext (poppler-utils) finds them.
std::vector<std::vector<PdfWord>> pdfWords(const QString& pdf) {
    std::vector<std::vector<PdfWord>> pages;
    // One pattern matches either a page start or a whole word element, so globalMatch visits both
    // in document order. Captures 1 to 4 hold the box and capture 5 holds the text.
    static const QRegularExpression tag(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    // pdftotext reports points, 72 per inch. Multiplying by 96/72 gives pixels, so 30 pt becomes
    // 40 px.
    const double px = 96.0 / 72.0;
    for (const auto& match : tag.globalMatch(run("pdftotext", {"-bbox", pdf, "-"}))) {
        if (match.captured(0).startsWith(QLatin1String("<page"))) {
            pages.emplace_back();
            continue;
        }
        // Words before any page marker are ignored, which keeps pages.back() valid below.
        if (pages.empty())
            continue;
        QString text = match.captured(5);
        // Undoes the XML entity escapes in the word text.
        text.replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"");
        pages.back().push_back({text, match.captured(1).toDouble() * px, match.captured(2).toDouble() * px,
                                match.captured(3).toDouble() * px, match.captured(4).toDouble() * px});
    }
    return pages;
}

// The words the PDF shows on one line of a text run: those starting within
// the line's box, left to right.
QStringList wordsOnLine(const std::vector<PdfWord>& words, const rpt::TextLine& line) {
    std::vector<PdfWord> found;
    // A word belongs to the line if its top is within half a pixel of the line's top and it lies
    // inside the line's measured width, with half a pixel of slack on each side.
    for (const PdfWord& word : words)
        if (std::abs(word.yMin - line.pos.y()) <= 0.5 && word.xMin >= line.pos.x() - 0.5 &&
            word.xMax <= line.pos.x() + line.width + 0.5)
            found.push_back(word);
    // Sorting by left edge makes the result read left to right, whatever order the PDF lists the
    // words in.
    std::sort(found.begin(), found.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
    QStringList texts;
    for (const PdfWord& word : found)
        texts << word.text;
    return texts;
}

TEST(PdfOutput, EveryTextLineComesBackFromThePdfWhereThePagesPutIt) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("bill.pdf");
    const auto document = pagesfixture::billDocument();
    // Writes pages 1 to 2 inclusive.
    ASSERT_TRUE(rpt::writePdf(*document, pdf, 1, 2));
    const auto pages = pdfWords(pdf);
    ASSERT_EQ(pages.size(), 2u) << "pdftotext (poppler-utils) missing?";
    // The wrapped note breaks at the same words in the PDF as in the pages.
    ASSERT_EQ(rpt::itemText(*document, 1, "rtNote"),
              QStringList{"Goods delivered in good order and\ncondition unless otherwise noted 货物\n"
                          "完好无损，如有异议请于三日内提出\nthank you for your business"});
    for (int pageNo = 1; pageNo <= 2; ++pageNo) {
        const std::vector<PdfWord>& words = pages[std::size_t(pageNo - 1)];
        int wordsExpected = 0;
        for (const rpt::TextRun& run : rpt::pageText(*document, pageNo)) {
            for (const rpt::TextLine& line : run.lines) {
                // The PDF tool splits words at spaces, so the expected words are the line split
                // the same way. A Chinese stretch without spaces counts as one word.
                const QStringList expected = line.text.split(' ', Qt::SkipEmptyParts);
                wordsExpected += int(expected.size());
                // For the rotated stamp the box turns as well: its height equals the line's width
                // and its bottom sits at the line's start. It is found by text alone, since its
                // text is one word.
                if (run.angle == 900) {
                    // Turned a quarter to the left: the line rises from its
                    // start point, its height lying to the right.
                    const auto word = std::find_if(words.begin(), words.end(),
                                                   [&](const PdfWord& w) { return w.text == line.text; });
                    ASSERT_NE(word, words.end()) << line.text.toStdString();
                    EXPECT_NEAR(word->xMin, line.pos.x(), 0.5);
                    EXPECT_NEAR(word->yMax, line.pos.y(), 0.5);
                    EXPECT_NEAR(word->yMax - word->yMin, line.width, 0.5);
                    continue;
                }
                EXPECT_EQ(wordsOnLine(words, line), expected)
                    << "page " << pageNo << ": " << line.text.toStdString();
                // Same start and same end: the PDF spaces the glyphs as the
                // line was measured.
                const auto first = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) {
                    return std::abs(w.yMin - line.pos.y()) <= 0.5 && std::abs(w.xMin - line.pos.x()) <= 0.5;
                });
                EXPECT_NE(first, words.end())
                    << "no word starts where \"" << line.text.toStdString() << "\" does";
                const auto last = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) {
                    return std::abs(w.yMin - line.pos.y()) <= 0.5 &&
                           std::abs(w.xMax - (line.pos.x() + line.width)) <= 0.5;
                });
                EXPECT_NE(last, words.end())
                    << "no word ends where \"" << line.text.toStdString() << "\" does";
            }
        }
        EXPECT_EQ(int(words.size()), wordsExpected)
            << "page " << pageNo << " shows text the pages do not hold";
    }
}

TEST(PdfOutput, ChineseTextIsWrittenInAnEmbeddedChineseFont) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("bill.pdf");
    // Only page 2 is written, so the text holds detail names 4 to 6 and its own page number.
    ASSERT_TRUE(rpt::writePdf(*pagesfixture::billDocument(), pdf, 2, 2));
    const QString text = run("pdftotext", {pdf, "-"});
    EXPECT_TRUE(text.contains(QStringLiteral("销售出库单")));
    EXPECT_TRUE(text.contains(QStringLiteral("阿莫西林胶囊 6")));
    EXPECT_TRUE(text.contains(QStringLiteral("第 2 页 / 共 2 页")));
    EXPECT_FALSE(text.contains(QStringLiteral("阿莫西林胶囊 1"))) << "page 1 was not asked for";
    // pdffonts: name, type, encoding, then the "emb" column.
    bool embeddedCjk = false;
    for (const QString& line : run("pdffonts", {pdf}).split('\n')) {
        const QStringList columns = line.split(' ', Qt::SkipEmptyParts);
        static const QRegularExpression cjk(QStringLiteral("UMing|UKai|ZenHei|CJK"));
        // The emb column is taken as the one after the Identity-H encoding column. indexOf gives
        // -1 when that column is absent, so emb becomes 0 and header or other-encoding lines are
        // skipped.
        const int emb = int(columns.indexOf(QStringLiteral("Identity-H"))) + 1;
        // A font counts only if its name matches one of the listed CJK families and its emb column
        // says yes.
        if (emb > 0 && emb < columns.size() && columns[0].contains(cjk) &&
            columns[emb] == QLatin1String("yes"))
            embeddedCjk = true;
    }
    EXPECT_TRUE(embeddedCjk) << run("pdffonts", {pdf}).toStdString();
}

TEST(PdfOutput, PagesKeepTheirOwnPaperAndAConversionScalesThemOntoAnother) {
    QTemporaryDir dir;
    const auto bill = pagesfixture::billDocument();
    std::vector<rpt::Page> pages{bill->page(1), bill->page(2)};
    // 210 mm is 595 points and 148 mm is 420 points. Setting Landscape on page 2 alone swaps the
    // two for that page only.
    pages[1].format.orientation = QPageLayout::Landscape;
    const rpt::Document mixed(QStringLiteral("混合"), pages);
    ASSERT_TRUE(rpt::writePdf(mixed, dir.filePath("mixed.pdf"), 1, 2));
    const QString info = run("pdfinfo", {"-f", "1", "-l", "2", dir.filePath("mixed.pdf")});
    EXPECT_TRUE(info.contains(QRegularExpression(R"(Page\s+1 size:\s+595 x 420 )"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(R"(Page\s+2 size:\s+420 x 595 )"))) << info.toStdString();

    // An A5 page on A4: 297/210 larger, text and all.
    const auto onA4 = bill->withConversion({QStringLiteral("A4"), 2100, 2970, 297.0 / 210.0});
    // The scale 297/210 ≈ 1.414 maps 210 mm onto 297 mm, so the sheet becomes A4 at 595 by 842
    // points. The signature at pixel (40, 500) moves to about (56.6, 707.1).
    ASSERT_TRUE(rpt::writePdf(*onA4, dir.filePath("a4.pdf"), 1, 1));
    EXPECT_TRUE(run("pdfinfo", {dir.filePath("a4.pdf")}).contains(QRegularExpression(R"(595 x 842 )")));
    const auto words = pdfWords(dir.filePath("a4.pdf"));
    ASSERT_EQ(words.size(), 1u);
    const auto sign = std::find_if(words[0].begin(), words[0].end(),
                                   [](const PdfWord& w) { return w.text == QLatin1String("Checked"); });
    ASSERT_NE(sign, words[0].end());
    EXPECT_NEAR(sign->xMin, 40 * 297.0 / 210.0, 0.5);
    EXPECT_NEAR(sign->yMin, 500 * 297.0 / 210.0, 0.5);
}

TEST(PdfOutput, SeveralThreadsWriteOneDocumentAtOnce) {
    QTemporaryDir dir;
    const auto document = pagesfixture::billDocument();
    ASSERT_TRUE(rpt::writePdf(*document, dir.filePath("alone.pdf"), 1, 2));
    const QString expected = run("pdftotext", {"-layout", dir.filePath("alone.pdf"), "-"});
    ASSERT_TRUE(expected.contains(QStringLiteral("阿莫西林胶囊 6")));
    // Three threads write the same const document to separate files at once. Each file must be
    // written and must give the same layout text as the file written alone.
    std::vector<std::thread> threads;
    // Each thread writes only its own slot of written, and join makes those writes visible before
    // they are read.
    bool written[3] = {};
    for (int i = 0; i < 3; ++i)
        threads.emplace_back([&, i] {
            written[i] = rpt::writePdf(*document, dir.filePath(QStringLiteral("copy%1.pdf").arg(i)), 1, 2);
        });
    for (std::thread& thread : threads)
        thread.join();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(written[i]);
        EXPECT_EQ(run("pdftotext", {"-layout", dir.filePath(QStringLiteral("copy%1.pdf").arg(i)), "-"}),
                  expected);
    }
}

TEST(PdfOutput, AnEmptyRangeOrAnUnwritableFileIsRefused) {
    QTemporaryDir dir;
    const auto document = pagesfixture::billDocument();
    QString error;
    // Pages 3 to 5 lie beyond the document's two pages, so nothing is written and the error
    // message is set.
    EXPECT_FALSE(rpt::writePdf(*document, dir.filePath("none.pdf"), 3, 5, &error));
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    // The folder does not exist, so the file cannot be created. The cleared message must be filled
    // in again.
    EXPECT_FALSE(rpt::writePdf(*document, dir.filePath("no/such/folder/x.pdf"), 1, 2, &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace pdfoutput
