#pragma once

#include "platform/rpt/Document.h"

#include <QFont>
#include <QRectF>
#include <QString>

#include <vector>

// Measuring and breaking text the same way for every device. Fonts are
// measured at fontScale times their size with hinting off, so the widths do
// not depend on the screen's or the printer's resolution; painting draws with
// the very same font under a 1/fontScale scale and never breaks a text again.
namespace rpt {

constexpr double fontScale = 64;

size_t qHash(const PageFont& font, size_t seed = 0);

// The font measured and painted: the design size in pixels at 96 per inch
// times fontScale, hinting off. Safe to call from any thread.
QFont drawingFont(const PageFont& font);

struct FontMetricsPx {
    double ascent = 0;
    double descent = 0;
    double lineHeight = 0; // from one baseline to the next
};

// In pixels at 96 per inch. Safe to call from any thread.
FontMetricsPx fontMetrics(const PageFont& font);
double textWidth(const PageFont& font, const QString& text);

struct BrokenLine {
    QString text;
    double width = 0;

    bool operator==(const BrokenLine&) const = default;
};

// Breaks a text into lines for a box width in pixels. Line ends ("\n",
// "\r\n", "\r") always break. With word wrap a line also breaks before the
// word that would pass the width: at spaces, and between Chinese characters;
// a word wider than the box alone is broken between characters. Blanks where
// a line breaks are dropped. Without word wrap only line ends break. An empty
// text is one empty line.
std::vector<BrokenLine> breakLines(const PageFont& font, double width, const QString& text, bool wordWrap);

// A text laid out in a box: broken for the box width (with word wrap) and its
// lines stacked from the box's top, each placed left, centred or right within
// the box. Colour, tag and clip are left for the caller.
TextRun layoutText(const PageFont& font, const QRectF& box, const QString& text, HAlign alignment,
                   bool wordWrap);

} // namespace rpt
