/*
 * Proves a rendered rpt::Document against repository files in two ways: an exact text dump of
 * every band, and each page drawn as a grey PNG and compared within tolerances. Both checks look
 * at ZQ_UPDATE_PRINT_REFERENCES first and, when it is set, rewrite the stored files before
 * comparing, so an update run passes and leaves the diff for review. Image checks are skipped when
 * a font family the document uses is not installed. Failing pages leave their actual image and a
 * difference map in a temporary folder that is not removed.
 */
#include "printing/support/PrintGolden.h"

#include "platform/rpt/Fonts.h"
#include "platform/rpt/Output.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace printgolden {

namespace {

// A pixel counts as different only when the two grey values are more than 48 apart, so smaller
// antialiasing shifts are ignored.
constexpr int greyTolerance = 48;
// These are the page share, tile edge and tile share that tooDifferent tests against. For example,
// a page of 1,000,000 pixels may have up to 1000 differing pixels.
constexpr double pageShare = 0.001;
constexpr int tile = 16;
constexpr double tileShare = 0.25;

bool updating() {
    return !qEnvironmentVariableIsEmpty("ZQ_UPDATE_PRINT_REFERENCES");
}

QString printingFolder() {
    return QDir(qEnvironmentVariable("ZQ_TEST_DATA") + "/../printing").absolutePath() + "/";
}
QString goldenPath(const QString& name) {
    return printingFolder() + "golden/" + name + ".txt";
}
QString referencePath(const QString& name, int page) {
    return printingFolder() + "references/" + name + "-p" + QString::number(page) + ".png";
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    // Creates any missing parent folders so a new case can write its first file. Returns false
    // when the file can't be opened or is written short.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The package of scripts/install-deps that brings a family.
QString packageOf(const QString& family) {
    const std::pair<const char*, const char*> packages[] = {
        {"Liberation", "fonts-liberation"},  {"AR PL UMing", "fonts-arphic-uming"},
        {"AR PL UKai", "fonts-arphic-ukai"}, {"WenQuanYi", "fonts-wqy-zenhei"},
        {"DejaVu", "fonts-dejavu-core"},
    };
    // The first prefix that matches wins, so "Liberation Serif" maps to fonts-liberation. A family
    // with no known package is named in the message instead.
    for (const auto& [prefix, package] : packages)
        if (family.startsWith(QString::fromLatin1(prefix)))
            return QString::fromLatin1(package);
    return "a font of the family " + family;
}

QImage greyPage(const rpt::Document& document, int page, const QString& folder) {
    const QString file = folder + "/page-" + QString::number(page) + ".png";
    QString error;
    // Renders only this page (it is both first and last) at 96 dpi and reads the file back. On
    // failure the test is marked failed and a null image is returned, which compareImages reports
    // as a size difference against a real reference.
    if (!rpt::writeImages(document, folder + "/page-%1.png", 96, page, page, &error)) {
        ADD_FAILURE() << "page " << page << " not drawn: " << error.toStdString();
        return {};
    }
    return QImage(file).convertToFormat(QImage::Format_Grayscale8);
}

} // namespace

QString bandTextDump(const rpt::Document& document) {
    // Empty texts are dropped and line breaks escaped, so each item is exactly one line of the
    // dump.
    QString dump;
    for (int page = 1; page <= document.pageCount(); ++page) {
        for (const rpt::BandText& band : rpt::bandTexts(document, page)) {
            dump += "page " + QString::number(page) + " / " + band.bandKind + " " + band.bandName + "\n";
            for (const QString& text : band.texts)
                if (!text.isEmpty())
                    dump += "  " + QString(text).replace("\n", "\\n") + "\n";
        }
    }
    return dump;
}

void expectBandText(const rpt::Document& document, const QString& name) {
    const QString path = goldenPath(name);
    const QString dump = bandTextDump(document);
    // In update mode the file is written and then read back below, so the comparison runs against
    // what was just written and passes.
    if (updating()) {
        ASSERT_TRUE(writeFile(path, dump.toUtf8())) << path.toStdString();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly))
        << path.toStdString() << " is missing: run the target update-print-references";
    EXPECT_EQ(QString::fromUtf8(file.readAll()).toStdString(), dump.toStdString()) << path.toStdString();
}

QStringList missingFonts(const rpt::Document& document) {
    QSet<QString> families;
    for (int page = 1; page <= document.pageCount(); ++page)
        for (const rpt::TextRun& run : rpt::pageText(document, page))
            families.insert(run.font.family);
    const QStringList available = QFontDatabase::families();
    QStringList missing;
    for (const QString& family : families) {
        // The design family is looked up in the font table without regard to case. When several
        // rows match, the last one's first installed font is checked. A family with no row is
        // checked under its own name.
        QString wanted = family;
        for (const rpt::FontMapping& row : rpt::fontTable())
            if (row.design.compare(family, Qt::CaseInsensitive) == 0 && !row.installed.isEmpty())
                wanted = row.installed.front();
        if (!available.contains(wanted, Qt::CaseInsensitive))
            missing << family + " (" + packageOf(wanted) + ")";
    }
    // Sorted so that the skip message keeps the same order from run to run, which the order of
    // QSet does not guarantee.
    missing.sort();
    return missing;
}

bool ImageDifference::tooDifferent() const {
    // All three tests are strict: exactly 0.1 % of the pixels, or exactly a quarter of a tile,
    // still passes.
    return sizesDiffer || pixels > total * pageShare || worstTile > tileShare;
}

QString ImageDifference::describe() const {
    if (sizesDiffer)
        return "the page sizes differ";
    return QString("%1 of %2 pixels differ (%3 %); the worst 16x16 tile at (%4, %5) has %6 % different")
        .arg(pixels)
        .arg(total)
        .arg(100.0 * double(pixels) / double(std::max<qint64>(total, 1)), 0, 'f', 3)
        .arg(worstTileX)
        .arg(worstTileY)
        .arg(100.0 * worstTile, 0, 'f', 1);
}

ImageDifference compareImages(const QImage& expected, const QImage& actual) {
    ImageDifference result;
    if (expected.size() != actual.size()) {
        result.sizesDiffer = true;
        // Returns with total, pixels and map left empty; the caller checks map for null before
        // saving it.
        return result;
    }
    const QImage a = expected.convertToFormat(QImage::Format_Grayscale8);
    const QImage b = actual.convertToFormat(QImage::Format_Grayscale8);
    const int width = a.width();
    const int height = a.height();
    result.total = qint64(width) * height;
    result.map = QImage(a.size(), QImage::Format_Grayscale8);
    result.map.fill(255);
    // Tile counts round up so that partial tiles at the right and bottom edges are included. A 100
    // × 40 image has 7 tiles across and 3 down.
    const int tilesAcross = (width + tile - 1) / tile;
    std::vector<int> tileCounts(std::size_t(tilesAcross) * std::size_t((height + tile - 1) / tile), 0);
    for (int y = 0; y < height; ++y) {
        const uchar* lineA = a.constScanLine(y);
        const uchar* lineB = b.constScanLine(y);
        uchar* mark = result.map.scanLine(y);
        for (int x = 0; x < width; ++x) {
            if (std::abs(int(lineA[x]) - int(lineB[x])) > greyTolerance) {
                ++result.pixels;
                mark[x] = 0;
                ++tileCounts[std::size_t(y / tile) * std::size_t(tilesAcross) + std::size_t(x / tile)];
            }
        }
    }
    for (std::size_t i = 0; i < tileCounts.size(); ++i) {
        const int x = int(i % std::size_t(tilesAcross)) * tile;
        const int y = int(i / std::size_t(tilesAcross)) * tile;
        // Edge tiles use their cut area. In the 100 × 40 example, the bottom-right tile at (96,
        // 32) covers 4 × 8 = 32 pixels, so 9 differing pixels exceed a quarter while 8 do not.
        const int area = std::min(tile, width - x) * std::min(tile, height - y);
        const double share = double(tileCounts[i]) / double(area);
        // Strictly greater, so on a tie the first tile in row order is kept. With no differing
        // pixel at all, worstTile stays 0 at (0, 0).
        if (share > result.worstTile) {
            result.worstTile = share;
            result.worstTileX = x;
            result.worstTileY = y;
        }
    }
    return result;
}

void expectPageImages(const rpt::Document& document, const QString& name) {
    // GTEST_SKIP returns from this function, so in update mode no reference is rewritten either.
    const QStringList missing = missingFonts(document);
    if (!missing.isEmpty())
        GTEST_SKIP() << "images not compared, fonts missing: " << missing.join(", ").toStdString();
    QTemporaryDir drawn;
    ASSERT_TRUE(drawn.isValid());
    if (updating()) {
        // Pages the document no longer has go with their references.
        const QFileInfo first(referencePath(name, 1));
        QDir folder(first.absolutePath());
        const QString stem = QFileInfo(name).fileName() + "-p";
        // The page number is read from the file name after "<case>-p", with ".png" cut off. With 2
        // pages left, "<case>-p3.png" is removed. The stem uses only the last part of name,
        // because the folder already carries the form class.
        for (const QString& file : folder.entryList({stem + "*.png"}, QDir::Files))
            if (file.mid(stem.size()).chopped(4).toInt() > document.pageCount())
                folder.remove(file);
        for (int page = 1; page <= document.pageCount(); ++page) {
            const QImage image = greyPage(document, page, drawn.path());
            QDir().mkpath(first.absolutePath());
            ASSERT_TRUE(image.save(referencePath(name, page))) << referencePath(name, page).toStdString();
        }
    }
    EXPECT_FALSE(QFile::exists(referencePath(name, document.pageCount() + 1)))
        << name.toStdString() << " has a reference for a page beyond the last, " << document.pageCount();
    std::unique_ptr<QTemporaryDir> kept;
    for (int page = 1; page <= document.pageCount(); ++page) {
        const QString reference = referencePath(name, page);
        const QImage expected(reference);
        if (expected.isNull()) {
            ADD_FAILURE() << reference.toStdString() << " is missing: run the target update-print-references";
            continue;
        }
        const QImage actual = greyPage(document, page, drawn.path());
        const ImageDifference difference = compareImages(expected, actual);
        if (!difference.tooDifferent())
            continue;
        // The kept folder is made once, at the first failing page, so a passing run creates
        // nothing. setAutoRemove(false) keeps the folder after the test ends.
        if (!kept) {
            kept = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/zq-print-proof-XXXXXX");
            kept->setAutoRemove(false);
        }
        const QString stem = kept->path() + "/" + QFileInfo(name).fileName() + "-p" + QString::number(page);
        actual.save(stem + "-actual.png");
        if (!difference.map.isNull())
            difference.map.save(stem + "-diff.png");
        ADD_FAILURE() << name.toStdString() << " page " << page << ": " << difference.describe().toStdString()
                      << "\n  reference " << reference.toStdString() << "\n  actual and difference in "
                      << kept->path().toStdString();
    }
}

} // namespace printgolden
