#pragma once

#include "platform/rpt/Document.h"

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <vector>

// Drawing prepared pages on any device, writing them as PDF or images, and
// reading their texts back. Every function here only reads the document, so
// any number of them may run at once on other threads.
namespace rpt {

// Draws one page (1 = the first) with the painter's origin at the page's
// top-left corner; scale is device pixels per page pixel (1 on a 96-dpi
// screen at 100 %). A paper conversion of the document scales on top.
void paintPage(QPainter& painter, const Document& document, int pageNo, double scale);

// The paper a page goes out on (the converted paper when the document is
// shown on another), without margins: pages are drawn from the paper's corner.
QPageLayout paperLayout(const Document& document, int pageNo);

// One page as an image of the given resolution, white underneath.
QImage renderPage(const Document& document, int pageNo, int dpi);

// Writes pages first..last (counted from 1, inclusive, cut to the document)
// as one PDF file with its fonts embedded. False, with the reason in *error,
// when the range is empty or the file cannot be written.
bool writePdf(const Document& document, const QString& fileName, int first, int last,
              QString* error = nullptr);

// Writes pages first..last as PNG files, one per page. The page number takes
// the place of "%1" in the pattern ("page%1.png"); a pattern without it gets
// "-<n>" before its extension.
bool writeImages(const Document& document, const QString& pattern, int dpi, int first, int last,
                 QString* error = nullptr);

// The text runs of a page in reading order (top to bottom, then left to
// right), without the decoration copies of rotated labels.
std::vector<TextRun> pageText(const Document& document, int pageNo);

// The texts of one band as printed on a page, in reading order.
struct BandText {
    QString bandKind;
    QString bandName;
    int bandOrdinal = 0;
    QStringList texts; // each text run's lines joined by "\n"

    bool operator==(const BandText&) const = default;
};

// Per printed band of a page, in the order the bands were printed.
std::vector<BandText> bandTexts(const Document& document, int pageNo);

// Every text the named item printed on a page, in reading order (a detail
// band's item once per row); empty when the item printed nothing there.
QStringList itemText(const Document& document, int pageNo, const QString& itemName);

} // namespace rpt
