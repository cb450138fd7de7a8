#pragma once

#include <QColor>
#include <QImage>
#include <QPageLayout>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>
#include <variant>
#include <vector>

// Prepared pages: what a report looks like once it has been laid out, as a
// list of things to draw per page. Every position is already final (text
// already broken into lines), so the screen, the printer, a PDF and an image
// all draw the same page from the same numbers. Geometry is in pixels at 96
// per inch from the top-left corner of the page as it lies (after the
// orientation); paper sizes and margins in tenths of a millimetre.
namespace rpt {

constexpr double pixelsPerInch = 96.0;

// A font as the layout names it. The family is the design family ("宋体",
// "Arial"); the installed font is chosen by the font substitution.
struct PageFont {
    QString family;
    double points = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    // The average character width in pixels the glyphs are stretched to (a
    // rotated label's own character width); 0: the font's own width.
    double charWidth = 0;

    bool operator==(const PageFont&) const = default;
};

enum class StrokeStyle { Solid, Dash, Dot, DashDot, DashDotDot, None };

struct Stroke {
    QColor colour = Qt::black;
    double width = 1; // pixels
    StrokeStyle style = StrokeStyle::Solid;

    bool operator==(const Stroke&) const = default;
};

// A fill: a solid colour or nothing.
struct Fill {
    QColor colour = Qt::white;
    bool filled = false;

    bool operator==(const Fill&) const = default;
};

enum class HAlign { Left, Center, Right };

// Where an entry came from: the band (its kind word, its name and its ordinal
// among the bands printed on the page, so the rows of a detail band keep
// apart) and the item. The kind words are "title", "pageHeader",
// "columnHeader", "detail", "summary" and "pageFooter".
struct EntryTag {
    QString bandKind;
    QString bandName;
    int bandOrdinal = 0;
    QString itemName;

    bool operator==(const EntryTag&) const = default;
};

// One line of a text run. pos is the top-left corner of the line's box before
// the run's rotation; the baseline lies the run's ascent below it.
struct TextLine {
    QString text;
    QPointF pos;
    double width = 0;

    bool operator==(const TextLine&) const = default;
};

struct TextRun {
    EntryTag tag;
    PageFont font;
    QColor colour = Qt::black;
    QRectF rect; // the item's box
    QRectF clip; // null: not clipped
    HAlign alignment = HAlign::Left;
    int angle = 0; // tenths of a degree, counter-clockwise, about each line's pos
    double ascent = 0;
    double lineHeight = 0;
    // A lighter, darker or shadow copy drawn under a rotated label's caption:
    // painted, but not read back as text.
    bool decoration = false;
    std::vector<TextLine> lines;

    bool operator==(const TextRun&) const = default;
    QString text() const; // the lines joined by "\n"
};

struct LineEntry {
    EntryTag tag;
    QPointF from;
    QPointF to;
    Stroke pen;
    QRectF clip;

    bool operator==(const LineEntry&) const = default;
};

struct RectEntry {
    EntryTag tag;
    QRectF rect;
    Stroke pen;
    Fill brush;
    QRectF clip;

    bool operator==(const RectEntry&) const = default;
};

struct EllipseEntry {
    EntryTag tag;
    QRectF rect;
    Stroke pen;
    Fill brush;
    QRectF clip;

    bool operator==(const EllipseEntry&) const = default;
};

// A picture drawn into rect (stretched to it). The image is shared: a logo
// repeated on every page is held once.
struct ImageEntry {
    EntryTag tag;
    QRectF rect;
    std::shared_ptr<const QImage> image;
    QRectF clip;

    bool operator==(const ImageEntry& other) const;
};

// In painting order: later entries cover earlier ones.
using Entry = std::variant<TextRun, LineEntry, RectEntry, EllipseEntry, ImageEntry>;

const EntryTag& tagOf(const Entry& entry);

struct PageFormat {
    int paperWidth = 2100;  // tenths of a millimetre, the paper upright
    int paperLength = 2970; // tenths of a millimetre, the paper upright
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int topMargin = 0;
    int bottomMargin = 0;
    int leftMargin = 0;
    int rightMargin = 0;

    bool operator==(const PageFormat&) const = default;
    // The page as it lies, in pixels at 96 per inch.
    QSizeF sizePixels() const;
};

struct Page {
    PageFormat format;
    std::vector<Entry> entries;

    bool operator==(const Page&) const = default;
};

// Shows a report on another paper, scaled: an A3 report on A4 at 210/297. The
// pages stay as prepared; painting and output apply the paper and the scale.
struct PaperConversion {
    QString paper;       // the name shown to the user ("A4")
    int paperWidth = 0;  // tenths of a millimetre, upright; 0: no conversion
    int paperLength = 0; // tenths of a millimetre, upright
    double scale = 1;

    bool operator==(const PaperConversion&) const = default;
    bool active() const { return paperWidth > 0 && paperLength > 0; }
};

// Immutable once built, and so safe to read from any number of threads; hand
// it around as std::shared_ptr<const Document>. Pages count from 1.
class Document {
  public:
    Document(QString title, std::vector<Page> pages);

    const QString& title() const { return title_; }
    int pageCount() const { return int(pages_->size()); }
    // Page 1 is the first page; pageNo must lie within 1..pageCount().
    const Page& page(int pageNo) const { return (*pages_)[std::size_t(pageNo - 1)]; }
    const PaperConversion& conversion() const { return conversion_; }

    // The same pages (shared, not copied) shown on another paper.
    std::shared_ptr<const Document> withConversion(PaperConversion conversion) const;

    // The page as output, in pixels at 96 per inch: the converted paper when
    // a conversion is active, in the page's orientation.
    QSizeF outputSizePixels(int pageNo) const;
    // The factor from prepared pixels to output pixels (the conversion's scale).
    double outputScale() const { return conversion_.active() ? conversion_.scale : 1.0; }

    bool operator==(const Document& other) const;

  private:
    QString title_;
    std::shared_ptr<const std::vector<Page>> pages_;
    PaperConversion conversion_;
};

} // namespace rpt
