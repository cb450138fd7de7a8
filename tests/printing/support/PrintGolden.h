#pragma once

#include "platform/rpt/Document.h"

#include <QImage>
#include <QString>
#include <QStringList>

// Proof of a printed layout against files kept in the repository, named by
// "<form class>/<case>" ("TQROut_F/QRaOutMemo-20lines"):
// - the text of every band of every page, compared exactly with
//   tests/printing/golden/<name>.txt;
// - every page rendered at 96 dpi in grey, compared with the reviewed image
//   tests/printing/references/<name>-p<k>.png.
// With ZQ_UPDATE_PRINT_REFERENCES set both are rewritten first (the build
// target update-print-references does so); the reviewer reads the text diff
// and looks at each changed image.
namespace printgolden {

// The text file: per page and band a heading ("page 2 / pageFooter QRBand3")
// and then the band's non-empty item texts in reading order, one a line
// (a line break inside a text written as "\n").
QString bandTextDump(const rpt::Document& document);
void expectBandText(const rpt::Document& document, const QString& name);

// The families the document prints in whose stand-ins are not installed, each
// as "<family> (<package>)"; empty when every family prints in the font the
// references were drawn with.
QStringList missingFonts(const rpt::Document& document);

// How two grey pages differ: a pixel differs when its grey values differ by
// more than 48. Too different when more than 0.1 % of the pixels differ or any
// 16 × 16 tile (cut at the edges) has more than a quarter of its pixels
// different, or the sizes differ.
struct ImageDifference {
    bool sizesDiffer = false;
    qint64 pixels = 0;    // pixels that differ
    qint64 total = 0;     // pixels of the page
    double worstTile = 0; // the largest share of differing pixels in a tile
    int worstTileX = 0;   // its top-left corner
    int worstTileY = 0;
    QImage map; // differing pixels black on white
    bool tooDifferent() const;
    QString describe() const;
};
ImageDifference compareImages(const QImage& expected, const QImage& actual);

// Compares every page; on a difference writes "<case>-p<k>-actual.png" and
// "<case>-p<k>-diff.png" into a kept temporary folder and names it. Skips the
// test (after the text comparison has run) when the fonts are missing.
void expectPageImages(const rpt::Document& document, const QString& name);

} // namespace printgolden
