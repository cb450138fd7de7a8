#pragma once

#include <QColor>
#include <QString>

// The small value types that bands and items share: font, frame, pen, brush.
// Geometry of a layout is in pixels at 96 per inch, font sizes in points.
namespace rpt {

struct Font {
    QString family = QStringLiteral("宋体");
    double points = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    friend bool operator==(const Font&, const Font&) = default;
};

enum class LineStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear };

// The sides of a box that print a line, in one colour, width and style.
struct Frame {
    bool top = false;
    bool bottom = false;
    bool left = false;
    bool right = false;
    QColor color = Qt::black;
    double width = 1;
    LineStyle style = LineStyle::Solid;

    bool any() const { return top || bottom || left || right; }
    friend bool operator==(const Frame&, const Frame&) = default;
};

struct Pen {
    QColor color = Qt::black;
    double width = 1;
    LineStyle style = LineStyle::Solid;

    friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushStyle { Solid, Clear };

struct Brush {
    QColor color = Qt::white;
    BrushStyle style = BrushStyle::Solid;

    friend bool operator==(const Brush&, const Brush&) = default;
};

enum class Alignment { Left, Center, Right };

} // namespace rpt
