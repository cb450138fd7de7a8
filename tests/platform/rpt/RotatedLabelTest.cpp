/*
 * Tests the rotated label's model and its two pure functions, without drawing anything. The
 * setters keep the angle within one turn of 3600 units and switch between auto-size and auto-fit,
 * rescaling the box width by 1000 / 950 as they do. rpt::rotatedLabelGeometry turns a label, a
 * client rectangle, a zoom and a text extent into a box size, a text origin, an offset dx and a
 * list of coloured copies drawn before the text. rpt::rotatedLabelFont computes the character size
 * under auto-fit from the box and the caption's GBK byte count.
 */
#include "platform/rpt/RotatedLabelGeometry.h"

#include <gtest/gtest.h>

namespace rotatedlabeltest {

TEST(RotatedLabel, BringsTheAngleIntoOneTurn) {
    // Angles are reduced modulo 3600 and negatives are brought up into range: −10 becomes 3590,
    // 7205 becomes 5, and −3600 becomes 0.
    const std::pair<int, int> cases[] = {{-10, 3590}, {3600, 0}, {0, 0}, {3599, 3599}, {7205, 5}, {-3600, 0}};
    for (const auto& [set, kept] : cases) {
        rpt::RotatedLabel label;
        label.setAngle(set);
        EXPECT_EQ(label.angle, kept) << set;
    }
}

TEST(RotatedLabel, SwitchesBetweenAutoSizeAndAutoFitScalingTheBox) {
    rpt::RotatedLabel label; // auto-size on, auto-fit off
    label.width = 95;
    label.height = 26;
    label.setAutoFit(true);
    EXPECT_TRUE(label.autoFit);
    EXPECT_EQ(label.width, 100); // 95 × 1000 / 950
    EXPECT_EQ(label.height, 26);

    // Auto-size wins over auto-fit and scales the box back.
    label.setAutoSize(true);
    EXPECT_TRUE(label.autoSize);
    EXPECT_FALSE(label.autoFit);
    EXPECT_EQ(label.width, 95);

    // Auto-fit off from on also ends auto-size.
    label.setAutoFit(true);
    label.setAutoFit(false);
    EXPECT_FALSE(label.autoSize);
    EXPECT_FALSE(label.autoFit);
}

// The box is the text extent plus 4 plus 2 × dx: 100 + 4 + 2 = 106 by 20 + 4 + 2 = 26. The text
// origin moves to the corner the rotation starts from. In a fixed box, left puts x at 0, right at
// 200 − 106 = 94, and centre at 10 + (200 − 106) / 2 = 57. y is the client top + (50 − 26) / 2 +
// 2, so 14, or 19 when the client starts at y = 5.
TEST(RotatedLabel, PlacesItsBoxAndTextByAngleAlignmentAndZoom) {
    struct Case {
        const char* what;
        int angle;
        bool autoSize;
        rpt::Alignment alignment;
        QRect client;
        int zoom;
        int fontWidth; // the label's character width
        QSize box;
        QPoint text;
        int dx;
    } cases[] = {
        // A caption 100 wide and 20 high with the defaults.
        {"angle 0 follows the text",
         0,
         true,
         rpt::Alignment::Center,
         {0, 0, 10, 10},
         100,
         9,
         {106, 26},
         {2, 2},
         1},
        {"angle 900 starts below the text's width",
         900,
         true,
         rpt::Alignment::Center,
         {0, 0, 10, 10},
         100,
         9,
         {26, 106},
         {2, 102},
         1},
        {"angle 1800 starts at the right",
         1800,
         true,
         rpt::Alignment::Center,
         {0, 0, 10, 10},
         100,
         9,
         {106, 26},
         {102, 22},
         1},
        {"angle 2700 starts right of the height",
         2700,
         true,
         rpt::Alignment::Center,
         {0, 0, 10, 10},
         100,
         9,
         {26, 106},
         {22, 2},
         1},
        {"left in a fixed box",
         0,
         false,
         rpt::Alignment::Left,
         {0, 0, 200, 50},
         100,
         9,
         {106, 26},
         {0, 14},
         1},
        {"right in a fixed box",
         0,
         false,
         rpt::Alignment::Right,
         {0, 0, 200, 50},
         100,
         9,
         {106, 26},
         {94, 14},
         1},
        {"centre in a fixed box, moved by its place",
         0,
         false,
         rpt::Alignment::Center,
         {10, 5, 200, 50},
         100,
         9,
         {106, 26},
         {57, 19},
         1},
        // 100 × 100 / 19000 + 1 = 1.53 gives offsets of 2.
        {"a large font moves its copies further",
         0,
         true,
         rpt::Alignment::Center,
         {0, 0, 10, 10},
         100,
         100,
         {108, 28},
         {2, 2},
         2},
    };
    for (const Case& c : cases) {
        rpt::RotatedLabel label;
        label.angle = c.angle;
        label.autoSize = c.autoSize;
        label.alignment = c.alignment;
        label.fontWidth = c.fontWidth;
        label.fontHeight = c.fontWidth * 2;
        // The last two arguments are the caption's width and height; zoom 100 is passed as well.
        const rpt::RotatedLabelGeometry g = rpt::rotatedLabelGeometry(label, c.client, c.zoom, 100, 20);
        EXPECT_EQ(QSize(g.boxWidth, g.boxHeight), c.box) << c.what;
        EXPECT_EQ(g.text, c.text) << c.what;
        EXPECT_EQ(g.dx, c.dx) << c.what;
        // resize follows autoSize in every case.
        EXPECT_EQ(g.resize, c.autoSize) << c.what;
    }
}

// The available width is box width × xAspectRatio / 1000, divided among the caption's GBK bytes,
// and halves round to the even neighbour. For example, 100 × 950 / 1000 / 2 = 47.5 gives 48.
// charWidth is the width at the given zoom and fontWidth the same width brought back to zoom 100:
// at zoom 200, 50 becomes 25.
TEST(RotatedLabel, AutoFitSizesTheCharactersFromTheBoxAndTheCaptionsBytes) {
    struct Case {
        const char* caption;
        int xAspect;
        int zoom;
        int fontWidth;
        int charWidth;
    } cases[] = {
        {"", 950, 100, 95, 95},     // an empty caption counts one character
        {"AB", 950, 100, 48, 48},   // 47.5: halves go to the even neighbour
        {"AB", 930, 100, 46, 46},   // 46.5
        {"出库", 950, 100, 24, 24}, // four GBK bytes: 23.75
        {"AB", 1000, 200, 25, 50},  // the size at zoom 100, drawn at zoom 200
    };
    for (const Case& c : cases) {
        rpt::RotatedLabel label;
        label.autoFit = true;
        label.width = 100;
        label.height = 40;
        label.xAspectRatio = c.xAspect;
        label.caption = QString::fromUtf8(c.caption);
        const rpt::RotatedLabelFont font = rpt::rotatedLabelFont(label, c.zoom);
        EXPECT_EQ(font.fontWidth, c.fontWidth) << c.caption << " " << c.xAspect;
        EXPECT_EQ(font.charWidth, c.charWidth) << c.caption << " " << c.xAspect;
        // The font height is the box height brought back to zoom 100: 40 at zoom 100, 20 at zoom
        // 200.
        EXPECT_EQ(font.fontHeight, 40 * 100 / c.zoom);
        EXPECT_FALSE(font.boxFollowsText) << "under auto-fit the text follows the box";
    }
    // A caption of 256 bytes counts as none, and so as one character.
    rpt::RotatedLabel label;
    label.autoFit = true;
    label.width = 100;
    // A 256-byte caption is treated as empty, so the whole width of 95 goes to a single character.
    label.caption = QString(256, QLatin1Char('x'));
    EXPECT_EQ(rpt::rotatedLabelFont(label, 100).fontWidth, 95);
}

// The lighter and darker colours are the font colour plus and minus 64 per channel, held within
// 0..255. So (100, 200, 10) gives (164, 255, 74) and (36, 136, 0). The shadow copy is moved by
// shadowDepth in both directions. Copies are listed in drawing order, and the text itself is not
// among them.
TEST(RotatedLabel, DrawsRaisedRecessedAndShadowCopiesBeforeTheText) {
    using Copy = std::pair<QPoint, QColor>;
    const QColor colour(100, 200, 10);
    const QColor lighter(164, 255, 74);
    const QColor darker(36, 136, 0);
    const QColor shadow(1, 2, 3);
    const QPoint t(2, 2);
    struct Case {
        rpt::TextStyle style;
        std::vector<Copy> copies;
    } cases[] = {
        {rpt::TextStyle::None, {}},
        {rpt::TextStyle::Raise1, {{t - QPoint(1, 1), lighter}}},
        {rpt::TextStyle::Raise2, {{t + QPoint(1, 1), darker}, {t - QPoint(1, 1), lighter}}},
        {rpt::TextStyle::Recess1, {{t + QPoint(1, 1), lighter}}},
        {rpt::TextStyle::Recess2, {{t + QPoint(1, 1), lighter}, {t - QPoint(1, 1), darker}}},
        {rpt::TextStyle::Shadow, {{t + QPoint(3, 3), shadow}}},
    };
    for (const Case& c : cases) {
        rpt::RotatedLabel label;
        label.fontColor = colour;
        label.shadowColor = shadow;
        label.shadowDepth = 3;
        label.textStyle = c.style;
        // With the default angle and auto-size, the text sits at (2, 2), which is the origin every
        // copy offset is taken from.
        const rpt::RotatedLabelGeometry g = rpt::rotatedLabelGeometry(label, {0, 0, 10, 10}, 100, 100, 20);
        std::vector<Copy> copies;
        for (const auto& copy : g.copies)
            copies.emplace_back(copy.at, copy.color);
        EXPECT_EQ(copies, c.copies) << int(c.style);
        EXPECT_EQ(g.text, t);
        EXPECT_EQ(g.color, colour);
    }
}

} // namespace rotatedlabeltest
