#pragma once

#include "platform/rpt/Items.h"

#include <QColor>
#include <QPoint>
#include <QRect>

#include <vector>

// Where a rotated label draws, as numbers: the painter only measures the
// caption, asks for the geometry and draws the copies and the text.
namespace rpt {

// The rotated label's rounding: to the nearest integer, halves to the even
// neighbour.
int roundHalfEven(double value);

// The character size a rotated label draws with at a zoom in percent. Under
// auto-fit the size follows the box (the caption's GBK byte count, kept in
// 8 bits, 1 when that gives 0, shares the width).
struct RotatedLabelFont {
    int fontWidth = 0;  // the label's character width, after auto-fit
    int fontHeight = 0; // the label's character height, after auto-fit
    int charWidth = 0;  // at the zoom: round(fontWidth × zoom / 100)
    int charHeight = 0; // at the zoom: round(fontHeight × zoom / 100)
    bool boxFollowsText = false;
};
RotatedLabelFont rotatedLabelFont(const RotatedLabel& label, int zoom);

struct RotatedLabelGeometry {
    RotatedLabelFont font;
    int dx = 0; // offset of the raised, recessed and shadow copies
    int dy = 0;
    int boxWidth = 0; // the box the text takes, copies included
    int boxHeight = 0;
    // When the box follows the text, the item's new client size (the box).
    bool resize = false;
    QPoint text; // where the caption starts (its top-left corner, turned by the angle)
    struct Copy {
        QPoint at;
        QColor color;
    };
    std::vector<Copy> copies; // drawn in this order before the caption
    QColor color;             // the caption's own colour
};

// The drawing of a rotated label into `client` (the item's client rectangle)
// at a zoom in percent, given the size of its caption as measured in the font
// of rotatedLabelFont (width and height in pixels at that zoom).
RotatedLabelGeometry rotatedLabelGeometry(const RotatedLabel& label, const QRect& client, int zoom,
                                          double textWidth, double textHeight);

} // namespace rpt
