#pragma once

#include "platform/rpt/Style.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

// The printable items of a band, one type per kind. Positions and sizes are
// pixels at 96 per inch relative to the band; a filler moves an item it does
// not want far to the left (−5000) instead of deleting it.
namespace rpt {

struct ItemBase;

// Called just before an item is laid out on a page, with the text it is about
// to print; the handler may change the text (page subtotals, "第 n 页") and,
// through the report it fills, the item's font, which is read after it (a
// long goods name prints smaller).
using ItemPrint = std::function<void(const ItemBase& item, int page, int pageCount, QString& text)>;

struct ItemBase {
    QString name;
    double left = 0;
    double top = 0;
    double width = 65;
    double height = 17;
    Font font;
    bool parentFont = true; // print in the band's font instead of `font`
    QColor fontColor = Qt::black;
    QColor fillColor = Qt::white;
    bool transparent = true; // no fill behind the item
    Alignment alignment = Alignment::Left;
    bool autoSize = false;
    bool wordWrap = false;
    Frame frame;
    int zOrder = 0; // items of a band print in rising order

    // Not part of the layout: set by the code that fills the report.
    ItemPrint onPrint;
};

// Fixed text.
struct Label : ItemBase {
    QString caption;
};

// The text of a column of the report's data source in the current row.
struct DataText : ItemBase {
    QString dataField;
    QString designCaption; // what the designer shows in its box; never printed
};

enum class ResultType {
    Number,  // "数字"
    Chinese, // "中文": the amount in Chinese capitals
};

// The sum of one column: "sum([field])", "sum(field)" or "sum(Source.field)",
// in any letter case (see parseSum).
struct Expr : ItemBase {
    QString expression;
    ResultType resultType = ResultType::Number;
    QString mask;          // number pattern of text::formatFloat; empty: the shortest form
    QString designCaption; // what the designer shows in its box; never printed
};

// The summed column of a sum expression: the data source's name when the
// expression gives one, and the field.
struct SumOf {
    QString source;
    QString field;
    friend bool operator==(const SumOf&, const SumOf&) = default;
};
// Empty when the expression is not the sum of one column in a form above.
std::optional<SumOf> parseSum(const QString& expression);

enum class SysDataKind {
    Date,
    Time,
    PageNumber,
    DateTime,
    RecordNumber,
    RecordCount,
    ReportTitle,
    PageCount
};

// A value the engine knows, printed after `text`.
struct SysData : ItemBase {
    SysDataKind kind = SysDataKind::Date;
    QString text;
};

enum class ShapeKind {
    Rectangle,
    Circle,
    VerticalLine,
    HorizontalLine,
    TopAndBottomLines,
    LeftAndRightLines,
};

struct Shape : ItemBase {
    ShapeKind kind = ShapeKind::Rectangle;
    Pen pen;
    Brush brush;
};

// An embedded picture, kept as PNG bytes so that copies share them and a
// layout file round trip keeps them as they were. `autoSize` sizes the item
// to the picture.
struct Image : ItemBase {
    QByteArray png;
    bool stretch = false;

    void setPicture(const QImage& picture);
    QImage picture() const;
};

// A picture read from a blob column of the data source.
struct DbImage : ItemBase {
    QString dataField;
    bool stretch = false;
};

// Plain text broken into lines in its box (word wrap by default).
struct RichText : ItemBase {
    RichText() { wordWrap = true; }
    QString text;

    void addLine(const QString& line);
};

enum class TextStyle { None, Raise1, Raise2, Recess1, Recess2, Shadow };

// Text at any angle with its own character width and height, and a raised,
// recessed or shadowed look. The box follows the text (auto-size) or the text
// fills the box (auto-fit).
struct RotatedLabel : ItemBase {
    RotatedLabel() {
        autoSize = true;
        alignment = Alignment::Center;
    }
    int angle = 0;           // tenths of a degree counter-clockwise, 0..3599
    int fontWidth = 9;       // character width in logical units at zoom 100
    int fontHeight = 18;     // character height in logical units at zoom 100
    int xAspectRatio = 950;  // per mille of text width to box width under auto-fit
    int yAspectRatio = 1000; // per mille of text height to box height under auto-fit
    bool autoFit = false;
    TextStyle textStyle = TextStyle::None;
    QColor shadowColor = Qt::black;
    int shadowDepth = 2;
    QString caption = QStringLiteral("(none)");

    // Brought into 0..3599 by whole turns.
    void setAngle(int tenths);
    // On: also turns auto-fit off (scaling the box back); stays on.
    void setAutoSize(bool on);
    // On: the box grows by the aspect ratios. Off: auto-size goes off and the
    // box shrinks by the aspect ratios.
    void setAutoFit(bool on);
};

using Item = std::variant<Label, DataText, Expr, SysData, Shape, Image, DbImage, RichText, RotatedLabel>;

ItemBase& common(Item& item);
const ItemBase& common(const Item& item);

} // namespace rpt
