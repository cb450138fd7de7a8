/*
 * Turns a rotated label's settings and its measured caption size into whole pixels: the character
 * size at the zoom, the box the turned text takes, where the caption starts in the client
 * rectangle and the offset coloured copies drawn under it. rotatedLabelFont comes first so the
 * caller can measure the caption; rotatedLabelGeometry repeats it, then adds box and positions.
 * Angles are tenths of a degree.
 */
#include "platform/rpt/RotatedLabelGeometry.h"

#include "platform/text/Gbk.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rpt {

namespace {

QColor shifted(const QColor& color, int by) {
    // Each channel is clamped, so (200, 10, 100) shifted by 64 becomes (255, 74, 164).
    const auto channel = [by](int value) { return std::clamp(value + by, 0, 255); };
    return QColor(channel(color.red()), channel(color.green()), channel(color.blue()));
}

} // namespace

int roundHalfEven(double value) {
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(value));
}

RotatedLabelFont rotatedLabelFont(const RotatedLabel& label, int zoom) {
    RotatedLabelFont font;
    font.fontWidth = label.fontWidth;
    font.fontHeight = label.fontHeight;
    // A zoom of 0 or below counts as 100.
    const double z = zoom > 0 ? zoom : 100;
    if (label.autoFit) {
        // A 300-byte caption counts as 300 & 255 = 44. Ten bytes in a 200-pixel box, ratio 1000,
        // zoom 100, give a width of 200 / 10 = 20.
        int bytes = int(text::gbkLength(label.caption)) & 0xFF;
        if (bytes == 0)
            bytes = 1;
        font.fontWidth = roundHalfEven(label.xAspectRatio * label.width / 1000.0 / bytes * 100.0 / z);
        font.fontHeight = roundHalfEven(label.yAspectRatio * label.height / 1000.0 * 100.0 / z);
    } else {
        font.boxFollowsText = label.autoSize;
    }
    // A font width of 20 at zoom 150 gives 30.
    font.charWidth = roundHalfEven(font.fontWidth * z / 100.0);
    font.charHeight = roundHalfEven(font.fontHeight * z / 100.0);
    return font;
}

RotatedLabelGeometry rotatedLabelGeometry(const RotatedLabel& label, const QRect& client, int zoom,
                                          double textWidth, double textHeight) {
    RotatedLabelGeometry g;
    g.font = rotatedLabelFont(label, zoom);
    const double z = zoom > 0 ? zoom : 100;
    // A font width of 20 at zoom 100 gives 20 × 100 / 19000 + 1 ≈ 1.1, so dx is 1.
    g.dx = roundHalfEven(g.font.fontWidth * z / 19000.0 + 1);
    g.dy = roundHalfEven(g.font.fontHeight * z / 19000.0 + 1);

    const int angle = label.angle;
    const double theta = angle * std::numbers::pi / 1800.0;
    const double c = std::abs(std::cos(theta));
    const double s = std::abs(std::sin(theta));
    // The absolute cosine and sine give the turned text's bounding box: at 900 the box is
    // textHeight wide and textWidth tall, plus shadow and 4.
    g.boxWidth = int(std::trunc(c * textWidth + s * textHeight)) + g.dx * label.shadowDepth + 4;
    g.boxHeight = int(std::trunc(s * textWidth + c * textHeight)) + g.dy * label.shadowDepth + 4;

    int y0 = 2;
    // At 900 with text 60 wide, y0 is 2 + 60 = 62.
    if (angle < 1800)
        y0 += int(std::trunc(s * textWidth));
    if (angle > 900 && angle < 2700)
        y0 += int(std::trunc(c * textHeight));

    int x = 0;
    int y = y0;
    // The box-follows-text case starts near the client's corner and flags the resize; otherwise
    // the box is aligned across the client and centred down it.
    if (g.font.boxFollowsText) {
        g.resize = true;
        x = 2;
        if (angle > 900 && angle < 2700)
            x += int(std::trunc(c * textWidth));
        if (angle > 1800)
            x += int(std::trunc(s * textHeight));
    } else {
        switch (label.alignment) {
        case Alignment::Left:
            x = 0;
            break;
        case Alignment::Right:
            x = client.width() - g.boxWidth;
            break;
        case Alignment::Center:
            // Client width 100 and box width 16 give x = 42.
            x = (client.width() - g.boxWidth) / 2;
            break;
        }
        y = (client.height() - g.boxHeight) / 2 + y0;
    }
    g.text = QPoint(x + client.left(), y + client.top());

    g.color = label.fontColor;
    const QColor lighter = shifted(g.color, 64);
    const QColor darker = shifted(g.color, -64);
    const QPoint up(-g.dx, -g.dy);
    const QPoint down(g.dx, g.dy);
    switch (label.textStyle) {
    case TextStyle::None:
        break;
    case TextStyle::Raise1:
        // Raised styles put the lighter copy up-left; recessed ones put it down-right.
        g.copies = {{g.text + up, lighter}};
        break;
    case TextStyle::Raise2:
        g.copies = {{g.text + down, darker}, {g.text + up, lighter}};
        break;
    case TextStyle::Recess1:
        g.copies = {{g.text + down, lighter}};
        break;
    case TextStyle::Recess2:
        g.copies = {{g.text + down, lighter}, {g.text + up, darker}};
        break;
    case TextStyle::Shadow:
        g.copies = {{g.text + QPoint(label.shadowDepth * g.dx, label.shadowDepth * g.dy), label.shadowColor}};
        break;
    }
    return g;
}

} // namespace rpt
