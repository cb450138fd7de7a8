#include "platform/rpt/Output.h"

#include "PagesFixture.h"

#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <thread>
#include <tuple>

namespace imageoutput {

// The rule by which two renderings of one page count as the same picture.
// The finer one is first scaled down to the coarser one's size. A pixel is
// ink when its grey is darker than 128 of 255, and marked when darker than
// 224. Every ink pixel of either picture must find a marked pixel within one
// pixel of it in the other; at most 1 % of the ink may fail to. Smoothing
// and scaling move edges by a fraction of a pixel and lighten thin strokes;
// a text or a rule in another place moves whole strokes.
struct PixelComparison {
    int ink = 0;
    int unmatched = 0;
    bool same() const { return ink > 0 && unmatched * 100 <= ink; }
};

bool darker(const QImage& image, int x, int y, int grey) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < grey;
}

bool isInk(const QImage& image, int x, int y) {
    return darker(image, x, y, 128);
}

bool markNear(const QImage& image, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (darker(image, x + dx, y + dy, 224))
                return true;
    return false;
}

PixelComparison comparePixels(const QImage& coarse, const QImage& fine) {
    const QImage a = coarse.convertToFormat(QImage::Format_RGB32);
    const QImage b = fine.scaled(coarse.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    PixelComparison result;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const bool inA = isInk(a, x, y), inB = isInk(b, x, y);
            if (!inA && !inB)
                continue;
            ++result.ink;
            if ((inA && !markNear(b, x, y)) || (inB && !markNear(a, x, y)))
                ++result.unmatched;
        }
    return result;
}

// The bill with one entry's text moved by a few pixels, for the rule's
// counter-proof.
std::shared_ptr<const rpt::Document> withTitleMoved(const rpt::Document& document, double dx) {
    std::vector<rpt::Page> pages{document.page(1)};
    for (rpt::Entry& entry : pages[0].entries)
        if (auto* run = std::get_if<rpt::TextRun>(&entry);
            run && run->tag.itemName == QLatin1String("rtNote"))
            for (rpt::TextLine& line : run->lines)
                line.pos.rx() += dx;
    return std::make_shared<const rpt::Document>(document.title(), std::move(pages));
}

TEST(ImageOutput, A300DpiPageScaledDownMatchesThe96DpiPage) {
    const auto document = pagesfixture::billDocument();
    const QImage screen = rpt::renderPage(*document, 1, 96);
    const QImage print = rpt::renderPage(*document, 1, 300);
    ASSERT_EQ(screen.size(), QSize(794, 559)); // 210 × 148 mm, to the nearest pixel
    ASSERT_EQ(print.size(), QSize(2480, 1748));
    const PixelComparison same = comparePixels(screen, print);
    EXPECT_TRUE(same.same()) << same.unmatched << " of " << same.ink << " ink pixels differ";

    // The rule has teeth: the wrapped note three pixels to the right is
    // another page.
    const PixelComparison moved =
        comparePixels(screen, rpt::renderPage(*withTitleMoved(*document, 3), 1, 300));
    EXPECT_FALSE(moved.same()) << moved.unmatched << " of " << moved.ink << " ink pixels differ";
}

TEST(ImageOutput, WritesOnePngPerPageOfTheRange) {
    QTemporaryDir dir;
    const auto document = pagesfixture::billDocument();
    const struct {
        const char* pattern;
        int first, last;
        QStringList files;
    } cases[] = {
        {"page%1.png", 1, 2, {"page1.png", "page2.png"}},
        {"bill.png", 2, 9, {"bill-2.png"}}, // cut to the document
    };
    for (const auto& c : cases) {
        QTemporaryDir out(dir.filePath("XXXXXX"));
        ASSERT_TRUE(rpt::writeImages(*document, out.filePath(c.pattern), 150, c.first, c.last)) << c.pattern;
        EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), c.files) << c.pattern;
        QImageReader reader(out.filePath(c.files.first()));
        EXPECT_EQ(reader.format(), "png");
        EXPECT_EQ(reader.size(), QSize(1240, 874)) << "210 × 148 mm at 150 dpi";
    }
    for (const auto& [first, last, dpi] : {std::tuple{3, 4, 96}, std::tuple{1, 2, 0}}) {
        QString error;
        EXPECT_FALSE(rpt::writeImages(*document, dir.filePath("none%1.png"), dpi, first, last, &error));
        EXPECT_FALSE(error.isEmpty()) << first << ".." << last << " at " << dpi;
    }
    EXPECT_TRUE(QDir(dir.path()).entryList({"none*"}, QDir::Files).isEmpty());
}

TEST(ImageOutput, PaintsTheSamePageFromSeveralThreadsAtOnce) {
    const auto document = pagesfixture::billDocument();
    const QImage expected = rpt::renderPage(*document, 2, 120);
    std::vector<QImage> images(4);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < images.size(); ++i)
        threads.emplace_back([&, i] { images[i] = rpt::renderPage(*document, 2, 120); });
    for (std::thread& thread : threads)
        thread.join();
    for (const QImage& image : images)
        EXPECT_EQ(image, expected);
}

TEST(ImageOutput, DrawsNothingOfAnEntryOutsideItsClip) {
    // Each entry reaches past the right edge of its clip (x = 100): a text
    // too long for its box, a rule, a filled box, a picture, a turned text.
    const QRectF clip(20, 0, 80, 200);
    const auto tagged = pagesfixture::tag("detail", "DetailBand1", 0, "item");
    rpt::TextRun text = pagesfixture::text(tagged, pagesfixture::font("宋体", 12), QRectF(20, 10, 80, 20),
                                           QStringLiteral("阿莫西林胶囊阿莫西林胶囊"));
    text.clip = clip;
    rpt::TextRun turned = text;
    turned.angle = 100;
    for (rpt::TextLine& line : turned.lines)
        line.pos.ry() += 100;
    const struct {
        const char* name;
        rpt::Entry entry;
    } cases[] = {
        {"text", text},
        {"turned text", turned},
        {"rule", rpt::LineEntry{tagged, QPointF(20, 50), QPointF(190, 50), rpt::Stroke{Qt::black, 3}, clip}},
        {"box",
         rpt::RectEntry{tagged, QRectF(20, 60, 170, 20), rpt::Stroke{}, rpt::Fill{Qt::black, true}, clip}},
        {"picture", rpt::ImageEntry{tagged, QRectF(20, 150, 170, 30), pagesfixture::logo(), clip}},
    };
    for (const auto& c : cases) {
        rpt::Page page;
        page.format.paperWidth = 529; // 200 × 200 pixels
        page.format.paperLength = 529;
        page.entries.push_back(c.entry);
        const rpt::Document document(QStringLiteral("裁剪"), {page});
        const QImage image = rpt::renderPage(document, 1, 96);
        int inside = 0, outside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    ++(x < 101 ? inside : outside);
        EXPECT_GT(inside, 20) << c.name;
        EXPECT_EQ(outside, 0) << c.name;
    }
}

} // namespace imageoutput
