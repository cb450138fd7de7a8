/*
 * Turns a report's design and its data into a finished Document of pages, in two passes. The first
 * pass walks the rows, either from the data source or from the need-data callback. It places bands
 * on pages and columns, and records for each placed band its page, position, record number and the
 * values its items print at that moment; column sums grow as rows pass. Once the page count is
 * known, the second pass lays each placed band out into display-list entries (rects, lines,
 * ellipses, pictures, text runs) on its page. In that pass it rewinds the data source so detail
 * handlers see their own row. prepare builds one Preparer per call and runs it once; the walk's
 * cursor fields are shared by every placing method and are only meaningful in that order.
 */
#include "platform/rpt/Prepare.h"

#include "platform/rpt/DataSource.h"
#include "platform/rpt/Fonts.h"
#include "platform/rpt/Formatters.h"
#include "platform/rpt/RotatedLabelGeometry.h"
#include "platform/rpt/TextLayout.h"
#include "platform/sys/Clock.h"

#include <QDateTime>
#include <QDebug>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace rpt {

namespace {

// An item's box in its band, its alignment and its own font.
struct Stand {
    // Coordinates are relative to the band's top-left corner; layOutItem adds them to the placed
    // band's origin.
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    Alignment alignment = Alignment::Left;
    Font font;
};

// Copies the item's geometry, alignment and font as they are now, so later changes made by events
// do not move an item that was kept as placed.
Stand standOf(const ItemBase& item) {
    return {item.left, item.top, item.width, item.height, item.alignment, item.font};
}

// A band placed on a page, with what its items print taken from the data at
// the moment it was placed.
struct Placed {
    int band = 0; // index into the report's bands
    // One-based; layOut writes into pages[page - 1].
    int page = 1;
    // Restarted at 0 by startPage and carried into every entry's tag.
    int ordinal = 0; // among the bands printed on the page
    QPointF origin;  // the band's top-left corner on the page
    double width = 0;
    double height = 0;
    // A page footer gets bottom_; any other band gets limit(), or its own top when it starts below
    // that. With limit 1000 and a band at y 1020, the limit is 1020 and its visible area has
    // height 0.
    double bottomLimit = 0; // the band is clipped here (a band taller than the page)
    // Equals records_ when placed: a detail band's own one-based row number, and for other bands
    // the rows fed before them. The second pass steps the data source to record - 1 for detail
    // bands.
    int record = 0;         // detail rows placed so far, this one included
    // One per item in band order; an item with nothing from the data keeps an invalid QVariant.
    // Freed once the band is laid out.
    std::vector<QVariant> values;
    // Where and in what font each item stood when the band was placed, when
    // the report keeps its items so (Report::itemsStayAsPlaced); else empty.
    std::vector<Stand> stands;
};

// The kind's name as written into each entry's tag; an unlisted value gives an empty string.
QString kindWord(BandKind kind) {
    switch (kind) {
    case BandKind::Title:
        return QStringLiteral("title");
    case BandKind::PageHeader:
        return QStringLiteral("pageHeader");
    case BandKind::ColumnHeader:
        return QStringLiteral("columnHeader");
    case BandKind::Detail:
        return QStringLiteral("detail");
    case BandKind::Summary:
        return QStringLiteral("summary");
    case BandKind::PageFooter:
        return QStringLiteral("pageFooter");
    }
    return {};
}

HAlign hAlign(Alignment alignment) {
    switch (alignment) {
    case Alignment::Left:
        return HAlign::Left;
    case Alignment::Center:
        return HAlign::Center;
    case Alignment::Right:
        return HAlign::Right;
    }
    return HAlign::Left;
}

// The room a text keeps inside its item: off the rule of a framed side by
// the pen's width and one pixel, so a right-aligned figure never runs into
// the text of the cell beside it. The item's box itself stays as designed.
QRectF textBox(const QRectF& box, const Frame& frame) {
    // With a 1 px pen on framed left and right sides, the text room loses 2 px on each; top and
    // bottom are never inset.
    const double inset = frame.width + 1;
    return box.adjusted(frame.left ? inset : 0, 0, frame.right ? -inset : 0, 0);
}

// Counts the framed sides, 0 to 4.
int sidesOf(const Frame& frame) {
    return int(frame.top) + int(frame.bottom) + int(frame.left) + int(frame.right);
}

// The most entries a placed band adds to its page: each item's text or
// shape (a shape of two lines counts two) and the rules of its framed
// sides, and the band's own frame.
std::size_t entriesOf(const Band& band) {
    // Used only as a reserve hint for each page's entry list, so a count that falls short just
    // lets the list grow.
    std::size_t entries = std::size_t(sidesOf(band.frame));
    for (const Item& item : band.items)
        entries += 2 + std::size_t(sidesOf(common(item).frame));
    return entries;
}

StrokeStyle strokeStyle(LineStyle style) {
    switch (style) {
    case LineStyle::Solid:
        return StrokeStyle::Solid;
    case LineStyle::Dash:
        return StrokeStyle::Dash;
    case LineStyle::Dot:
        return StrokeStyle::Dot;
    case LineStyle::DashDot:
        return StrokeStyle::DashDot;
    case LineStyle::DashDotDot:
        return StrokeStyle::DashDotDot;
    case LineStyle::Clear:
        // A clear line style draws no stroke.
        return StrokeStyle::None;
    }
    return StrokeStyle::Solid;
}

PageFont pageFont(const Font& font) {
    PageFont result;
    result.family = font.family;
    // A size of zero or below falls back to 9 points.
    result.points = font.points > 0 ? font.points : 9;
    result.bold = font.bold;
    result.italic = font.italic;
    result.underline = font.underline;
    result.strikeOut = font.strikeOut;
    return result;
}

// Each distinct line is written once per Preparer, so a warning raised for every row or page
// appears only once per run.
void warnOnce(QSet<QString>& told, const QString& line) {
    if (told.contains(line))
        return;
    told.insert(line);
    qWarning().noquote() << line;
}

// The printed text of a system value after its own leading text.
QString sysValue(const SysData& item, const QDateTime& now, int page, int pageCount, int record,
                 int recordCount, const QString& title) {
    // The date and time parts all come from the one print time passed in. Page and record numbers
    // are those of the placed band, so a band placed before any detail row shows record 0.
    QString value;
    switch (item.kind) {
    case SysDataKind::Date:
        value = now.date().toString(QStringLiteral("yyyy-MM-dd"));
        break;
    case SysDataKind::Time:
        value = now.time().toString(QStringLiteral("hh:mm:ss"));
        break;
    case SysDataKind::DateTime:
        value = now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        break;
    case SysDataKind::PageNumber:
        value = QString::number(page);
        break;
    case SysDataKind::RecordNumber:
        value = QString::number(record);
        break;
    case SysDataKind::RecordCount:
        value = QString::number(recordCount);
        break;
    case SysDataKind::ReportTitle:
        value = title;
        break;
    case SysDataKind::PageCount:
        value = QString::number(pageCount);
        break;
    }
    return item.text + value;
}

class Preparer {
  public:
    explicit Preparer(Report& report) : report_(report), source_(report.dataSource.get()) {
        const PageSetup& setup = report.page;
        // In page pixels measured from the top of the paper; bottom_ is the paper length less the
        // bottom margin.
        top_ = tenthsToPixels(setup.topMargin);
        bottom_ = tenthsToPixels(setup.length - setup.bottomMargin);
        left_ = tenthsToPixels(setup.leftMargin);
        width_ = setup.printableWidthPixels();
        columns_ = std::max(1, setup.columns);
        columnSpace_ = tenthsToPixels(setup.columnSpace);
        // Example: 700 px wide, 3 columns, 20 px apart gives (700 - 2 * 20) / 3 = 220 px per
        // column.
        columnWidth_ = (width_ - (columns_ - 1) * columnSpace_) / columns_;
        for (int kind = 0; kind <= int(BandKind::PageFooter); ++kind)
            kindBand_[kind] = -1;
        // Walking backwards lets the lowest index win, so only the first band of each kind is ever
        // placed.
        for (int i = int(report.bands.size()) - 1; i >= 0; --i)
            kindBand_[int(report.bands[std::size_t(i)].kind)] = i;
        // Needs source_ already set, as it checks the data's columns.
        findSums();
    }

    std::shared_ptr<const Document> run();

  private:
    Band* bandOf(BandKind kind) {
        const int index = kindBand_[int(kind)];
        // Null when the report has no band of that kind; otherwise points into report_.bands,
        // which the run does not resize.
        return index < 0 ? nullptr : &report_.bands[std::size_t(index)];
    }
    double footerHeight() {
        const Band* footer = bandOf(BandKind::PageFooter);
        return footer ? footer->height : 0;
    }
    // The lowest point a non-footer band may reach. The footer's height is kept free on every
    // page, also on a last page that prints no footer.
    double limit() { return bottom_ - footerHeight(); }

    void findSums();
    void addRowToSums();
    QString sumFor(const Expr& item);
    void takeValues(Placed& placed, const Band& band);

    bool place(BandKind kind, double x, double y, double width);
    void startPage();
    void finishPage(bool last);
    void placeDetail();
    void placeSummary();

    void layOut(const Placed& placed, int pageCount, int recordCount, std::vector<Page>& pages);
    void layOutItem(const Placed& placed, const Band& band, const Item& item, const QVariant& value,
                    const Stand& stand, const EntryTag& tag, int pageCount, int recordCount,
                    std::vector<Entry>& out);
    std::shared_ptr<const QImage> picture(const QByteArray& bytes, bool shared);

    Report& report_;
    DataSource* source_;
    double top_ = 0, bottom_ = 0, left_ = 0, width_ = 0;
    int columns_ = 1;
    double columnSpace_ = 0, columnWidth_ = 0;
    int kindBand_[int(BandKind::PageFooter) + 1] = {};
    // Keyed by band index and filled lazily by layOut.
    std::map<int, std::vector<std::size_t>> printOrder_; // items of a band by z-order

    // The walk.
    std::vector<Placed> placed_;
    // Starts at 0 and is raised by startPage, so the first page is 1; after the first pass it is
    // the page count.
    int page_ = 0;
    int ordinal_ = 0;
    // Where the next band in the current column starts.
    double y_ = 0;
    int column_ = 0;
    // The top of the columns, below the page header and the title; every column header and new
    // column starts here.
    double columnTop_ = 0;
    double deepest_ = 0; // the lowest point any column of the page has reached
    // A page breaks for height only after it holds a detail band, so a detail taller than the room
    // still prints on a fresh page instead of opening new pages without end.
    bool detailOnPage_ = false;
    // Reset whenever the walk moves to a new column or page; checked against Report::rowsPerPage.
    int rowsInColumn_ = 0;
    // Rows fed so far, counted even when the report has no detail band.
    int records_ = 0;
    // Limits the too-tall warning to one per run.
    bool toldTall_ = false;

    // Sums of the columns that sum items name, over the rows placed so far.
    std::map<QString, double> sums_; // by lower-case field name
    // Keyed by the Expr's address inside report_.bands; items sharing a field, in any letter case,
    // share one sum.
    std::map<const Expr*, QString> sumField_;

    // The print time of every date and time item: the program's clock, so a
    // run prints one moment throughout.
    QDateTime now_ = sys::clock().now();
    // Keyed by the bytes' data pointer and size, not their content. Image items share a decoded
    // picture only when their byte arrays share one buffer, as implicitly shared QByteArray copies
    // do. A failed decode is stored too, as a null pointer.
    std::map<std::pair<const char*, qsizetype>, std::shared_ptr<const QImage>> pictures_;
    QSet<QString> told_;
};

// Only items that pass both checks get an entry in sumField_; any other Expr item is left out, and
// sumFor gives it an empty text.
void Preparer::findSums() {
    for (Band& band : report_.bands)
        for (Item& item : band.items) {
            const Expr* expr = std::get_if<Expr>(&item);
            if (!expr)
                continue;
            const std::optional<SumOf> sum = parseSum(expr->expression);
            if (!sum) {
                warnOnce(told_, QStringLiteral("report %1: \"%2\" of item %3 is not the sum of a column; it "
                                               "prints nothing")
                                    .arg(report_.name, expr->expression, expr->name));
                continue;
            }
            // An empty source means the report's own data; names are compared without regard to
            // case.
            if (!sum->source.isEmpty() &&
                sum->source.compare(report_.dataSourceName, Qt::CaseInsensitive) != 0) {
                warnOnce(told_,
                         QStringLiteral("report %1: item %2 sums over \"%3\", but the report's data is "
                                        "\"%4\"; it prints nothing")
                             .arg(report_.name, expr->name, sum->source, report_.dataSourceName));
                continue;
            }
            // The sum is still registered and starts at 0; only the warning differs.
            if (!source_ || !source_->hasColumn(sum->field))
                warnOnce(told_,
                         QStringLiteral("report %1: item %2 sums column \"%3\", which the report's data "
                                        "does not have; it prints 0")
                             .arg(report_.name, expr->name, sum->field));
            const QString field = sum->field.toLower();
            sums_[field] = 0;
            sumField_[expr] = field;
        }
}

// Called before placeDetail for each row, so a detail band's sum items include their own row as a
// running total. Rows from the need-data feed never reach this, and their sums stay 0.
void Preparer::addRowToSums() {
    if (!source_)
        return;
    for (auto& [field, sum] : sums_)
        sum += source_->value(field).toDouble();
}

QString Preparer::sumFor(const Expr& item) {
    const auto found = sumField_.find(&item);
    if (found == sumField_.end())
        return {};
    // The field is always present in sums_ here, since findSums added it with the item.
    return sumText(item, sums_[found->second]);
}

// What each item prints that comes from the data: taken now, while the data
// source or the need-data feed stands on this band's row.
void Preparer::takeValues(Placed& placed, const Band& band) {
    // Runs at placement, while the data stands on the band's row. A SysData item keeps an invalid
    // value, as its text is made during layout.
    placed.values.resize(band.items.size());
    if (report_.itemsStayAsPlaced)
        placed.stands.resize(band.items.size());
    for (std::size_t i = 0; i < band.items.size(); ++i) {
        const Item& item = band.items[i];
        if (report_.itemsStayAsPlaced)
            placed.stands[i] = standOf(common(item));
        QVariant& value = placed.values[i];
        if (const auto* label = std::get_if<Label>(&item)) {
            value = label->caption;
        } else if (const auto* field = std::get_if<DataText>(&item)) {
            // A data text takes the column's text form, while a data picture takes its raw value,
            // read later as image bytes.
            if (source_ && source_->hasColumn(field->dataField))
                value = source_->text(field->dataField);
            else
                warnOnce(told_, QStringLiteral("report %1: item %2 shows column \"%3\", which the report's "
                                               "data does not have")
                                    .arg(report_.name, field->name, field->dataField));
        } else if (const auto* expr = std::get_if<Expr>(&item)) {
            // The sums as of this placement, so a summary shows the total over all rows.
            value = sumFor(*expr);
        } else if (const auto* picture = std::get_if<DbImage>(&item)) {
            if (source_ && source_->hasColumn(picture->dataField))
                value = source_->value(picture->dataField);
        } else if (const auto* rich = std::get_if<RichText>(&item)) {
            value = rich->text;
        } else if (const auto* rotated = std::get_if<RotatedLabel>(&item)) {
            value = rotated->caption;
        }
    }
}

// Places a band of the kind at (x, y) when the report has one and its
// before-print event lets it print; moves the cursor below it.
bool Preparer::place(BandKind kind, double x, double y, double width) {
    // Returns false when the report has no band of the kind or its event refuses it. A placed band
    // only records where it goes and what it prints; nothing is drawn until layOut.
    Band* band = bandOf(kind);
    if (!band)
        return false;
    bool print = true;
    // The event gets the band itself and may change it before its values are taken.
    if (band->beforePrint)
        band->beforePrint(*band, print);
    if (!print)
        return false;
    Placed placed;
    placed.band = kindBand_[int(kind)];
    placed.page = page_;
    placed.ordinal = ordinal_++;
    placed.origin = QPointF(x, y);
    placed.width = width;
    placed.height = band->height;
    placed.bottomLimit = kind == BandKind::PageFooter ? bottom_ : std::max(limit(), y);
    placed.record = records_;
    // The 1e-6 allows for rounding. Any band reaching past its limit triggers the warning, but
    // only the first in a run is told.
    if (y + band->height > placed.bottomLimit + 1e-6 && !toldTall_) {
        toldTall_ = true;
        qWarning().noquote() << QStringLiteral(
                                    "report %1: band %2 (%3 px) is taller than the printable page; "
                                    "it prints alone on its page, cut at the page foot")
                                    .arg(report_.name, band->name)
                                    .arg(band->height);
    }
    takeValues(placed, *band);
    placed_.push_back(std::move(placed));
    // A footer is placed at the page foot, so it neither moves the cursor nor counts toward the
    // deepest point.
    if (kind != BandKind::PageFooter) {
        y_ = y + band->height;
        deepest_ = std::max(deepest_, y_);
    }
    return true;
}

// Order matters: page header, then title on page 1, then the first column's header at columnTop_.
// In several columns the header is one column wide.
void Preparer::startPage() {
    ++page_;
    ordinal_ = 0;
    y_ = top_;
    deepest_ = top_;
    column_ = 0;
    detailOnPage_ = false;
    rowsInColumn_ = 0;
    // The first page gets a page header only when the report asks for one there.
    if (page_ > 1 || report_.pageHeaderOnFirstPage)
        place(BandKind::PageHeader, left_, y_, width_);
    if (page_ == 1)
        place(BandKind::Title, left_, y_, width_);
    columnTop_ = y_;
    place(BandKind::ColumnHeader, left_, y_, columns_ > 1 ? columnWidth_ : width_);
}

void Preparer::finishPage(bool last) {
    // The last page gets its footer only when the report asks for one, and the footer is placed so
    // it ends at the bottom margin.
    if (!last || report_.pageFooterOnLastPage) {
        const Band* footer = bandOf(BandKind::PageFooter);
        if (footer)
            place(BandKind::PageFooter, left_, bottom_ - footer->height, width_);
    }
}

void Preparer::placeDetail() {
    Band* detail = bandOf(BandKind::Detail);
    // Counted before the check for a band, so record numbers and the record count still advance
    // without a detail band.
    ++records_;
    if (!detail)
        return;
    const double height = detail->height;
    // Report::rowsPerPage caps the rows of each column; 0 or below means no cap.
    const bool counted = report_.rowsPerPage > 0 && rowsInColumn_ >= report_.rowsPerPage;
    // The walk moves to the next column first and to a new page only after the last column.
    // Example: two columns and the limit reached in the first puts the next row at left_ +
    // columnWidth_ + columnSpace_, back at columnTop_, under that column's own header.
    if ((y_ + height > limit() + 1e-6 && detailOnPage_) || counted) {
        rowsInColumn_ = 0;
        if (column_ + 1 < columns_) {
            ++column_;
            y_ = columnTop_;
            place(BandKind::ColumnHeader, left_ + column_ * (columnWidth_ + columnSpace_), y_, columnWidth_);
        } else {
            finishPage(false);
            startPage();
        }
    }
    // When the band's event refuses the row, nothing is placed and neither flag changes.
    if (place(BandKind::Detail, left_ + column_ * (columnWidth_ + columnSpace_), y_,
              columns_ > 1 ? columnWidth_ : width_)) {
        detailOnPage_ = true;
        ++rowsInColumn_;
    }
}

void Preparer::placeSummary() {
    Band* summary = bandOf(BandKind::Summary);
    if (!summary)
        return;
    // Across the whole width: below the longest column.
    y_ = deepest_;
    // A page without a detail band keeps the summary even when it runs past the limit.
    if (y_ + summary->height > limit() + 1e-6 && detailOnPage_) {
        finishPage(false);
        startPage();
    }
    place(BandKind::Summary, left_, y_, width_);
}

std::shared_ptr<const QImage> Preparer::picture(const QByteArray& bytes, bool shared) {
    // Empty bytes give a null pointer, so nothing is drawn.
    if (bytes.isEmpty())
        return {};
    const auto key = std::make_pair(bytes.constData(), bytes.size());
    // Data pictures are passed unshared: they are decoded afresh each time and not cached.
    if (shared) {
        const auto found = pictures_.find(key);
        if (found != pictures_.end())
            return found->second;
    }
    auto image = std::make_shared<QImage>();
    // A failed decode gives a null pointer, cached as such for shared pictures.
    if (!image->loadFromData(bytes))
        image.reset();
    if (shared)
        pictures_[key] = image;
    return image;
}

void Preparer::layOutItem(const Placed& placed, const Band& band, const Item& item, const QVariant& value,
                          const Stand& stand, const EntryTag& tag, int pageCount, int recordCount,
                          std::vector<Entry>& out) {
    const ItemBase& base = common(item);
    // The item's box on the page; auto-size, rotated labels and pictures may change it below.
    QRectF box(placed.origin.x() + stand.left, placed.origin.y() + stand.top, stand.width, stand.height);
    // The band's visible area: its height is cut at bottomLimit and never goes below 0.
    const QRectF area(
        placed.origin,
        QSizeF(placed.width, std::max(0.0, std::min(placed.height, placed.bottomLimit - placed.origin.y()))));
    // Only a string value becomes text; data picture bytes and invalid values give none.
    QString text = value.typeId() == QMetaType::QString ? value.toString() : QString();
    if (const auto* sys = std::get_if<SysData>(&item))
        text = sysValue(*sys, now_, placed.page, pageCount, placed.record, recordCount, report_.title);
    // The print event may change the text in place, and sees the final page count because layout
    // runs after all pages are placed.
    if (base.onPrint)
        base.onPrint(base, placed.page, pageCount, text);
    // Read after the print event: a long text may have made its item's font
    // smaller for this line. An item kept as placed prints in the font it
    // had when its row was fed.
    const bool kept = !placed.stands.empty();
    // A parent-font item prints in its band's font; otherwise a kept item prints in the font it
    // had at placement, and any other in its font as it is now.
    PageFont font = pageFont(base.parentFont ? band.font : kept ? stand.font : base.font);

    const bool textItem = std::holds_alternative<Label>(item) || std::holds_alternative<DataText>(item) ||
                          std::holds_alternative<Expr>(item) || std::holds_alternative<SysData>(item);
    // The box takes the width of the widest unwrapped line, keeping its right edge, centre or left
    // edge by alignment. Example: left 100 and width 80, a 50 px text aligned right gives left 130
    // and right 180.
    if (textItem && base.autoSize && !base.wordWrap) {
        double widest = 0;
        for (const BrokenLine& line : breakLines(font, box.width(), text, false))
            widest = std::max(widest, line.width);
        if (stand.alignment == Alignment::Right)
            box.setLeft(box.right() - widest);
        else if (stand.alignment == Alignment::Center)
            box = QRectF(box.center().x() - widest / 2, box.top(), widest, box.height());
        else
            box.setWidth(widest);
    }

    // Rotated label: measured in its own character size; the box may follow
    // the text.
    std::optional<RotatedLabelGeometry> rotated;
    if (const auto* label = std::get_if<RotatedLabel>(&item)) {
        const RotatedLabelFont size = rotatedLabelFont(*label, 100);
        // The character height in pixels turned to points at 96 pixels per inch: 24 px gives 18
        // pt.
        font.points = size.charHeight * 72.0 / 96.0;
        font.charWidth = size.charWidth;
        const double measuredWidth = textWidth(font, text);
        const double measuredHeight = fontMetrics(font).lineHeight;
        // Worked out in the item's designed box from (0, 0); its text and copy positions are
        // offset by the band origin and the item's designed corner below.
        rotated = rotatedLabelGeometry(*label, QRect(0, 0, int(stand.width), int(stand.height)), 100,
                                       measuredWidth, measuredHeight);
        if (rotated->resize)
            box.setSize(QSizeF(rotated->boxWidth, rotated->boxHeight));
    }
    // The box takes the picture's pixel size; a picture that fails to decode leaves the designed
    // box.
    if (const auto* image = std::get_if<Image>(&item); image && image->autoSize) {
        if (const auto shown = picture(image->png, true))
            box.setSize(shown->size());
    }

    // Nothing of an item outside its band prints (fillers park unwanted
    // items far to the left).
    if (box.right() < area.left() || box.left() > area.right() || box.bottom() < area.top() ||
        box.top() > area.bottom())
        return;
    const QRectF clip = box.intersected(area);
    // A box of zero width or height, such as a line shape, has an empty intersection but still
    // prints.
    if (clip.isEmpty() && !(box.width() == 0 || box.height() == 0))
        return;
    // Shapes, pictures and frames wholly inside their band need no clip (a
    // clip costs on every device and in every PDF); a text keeps its box, as
    // the painter leaves out the clip for lines that stay inside.
    const QRectF shapeClip = area.contains(box) ? QRectF() : clip;

    // Every opaque item except shapes gets a stroke-less fill of its box first; shapes draw their
    // own brush.
    if (!base.transparent && !std::holds_alternative<Shape>(item))
        out.push_back(RectEntry{tag, box, Stroke{Qt::black, 0, StrokeStyle::None}, Fill{base.fillColor, true},
                                shapeClip});

    std::visit(
        [&](const auto& kind) {
            using T = std::decay_t<decltype(kind)>;
            if constexpr (std::is_same_v<T, Shape>) {
                const Stroke pen{kind.pen.color, kind.pen.width, strokeStyle(kind.pen.style)};
                // The brush fills only when its style is solid.
                const Fill brush{kind.brush.color, kind.brush.style == BrushStyle::Solid};
                const auto line = [&](QPointF from, QPointF to) {
                    out.push_back(LineEntry{tag, from, to, pen, shapeClip});
                };
                switch (kind.kind) {
                case ShapeKind::Rectangle:
                    out.push_back(RectEntry{tag, box, pen, brush, shapeClip});
                    break;
                case ShapeKind::Circle:
                    out.push_back(EllipseEntry{tag, box, pen, brush, shapeClip});
                    break;
                case ShapeKind::VerticalLine:
                    // A single line runs through the middle of the box, along its height or its
                    // width.
                    line(QPointF(box.center().x(), box.top()), QPointF(box.center().x(), box.bottom()));
                    break;
                case ShapeKind::HorizontalLine:
                    line(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
                    break;
                case ShapeKind::TopAndBottomLines:
                    line(box.topLeft(), box.topRight());
                    line(box.bottomLeft(), box.bottomRight());
                    break;
                case ShapeKind::LeftAndRightLines:
                    line(box.topLeft(), box.bottomLeft());
                    line(box.topRight(), box.bottomRight());
                    break;
                }
            } else if constexpr (std::is_same_v<T, Image> || std::is_same_v<T, DbImage>) {
                std::shared_ptr<const QImage> shown;
                if constexpr (std::is_same_v<T, Image>)
                    shown = picture(kind.png, true);
                else
                    shown = picture(value.toByteArray(), false);
                if (shown && !shown->isNull())
                    out.push_back(ImageEntry{
                        tag, kind.stretch ? box : QRectF(box.topLeft(), QSizeF(shown->size())), shown, clip});
            } else if constexpr (std::is_same_v<T, RotatedLabel>) {
                const FontMetricsPx metrics = fontMetrics(font);
                // Each run is one line of the whole text at a point relative to the item's
                // designed corner, not to a resized box.
                const auto run = [&](QPoint at, const QColor& colour, bool decoration) {
                    TextRun made;
                    made.tag = tag;
                    made.font = font;
                    made.colour = colour;
                    made.rect = box;
                    made.clip = clip;
                    made.angle = kind.angle;
                    made.ascent = metrics.ascent;
                    made.lineHeight = metrics.lineHeight;
                    made.decoration = decoration;
                    made.lines.push_back({text,
                                          QPointF(placed.origin.x() + stand.left + at.x(),
                                                  placed.origin.y() + stand.top + at.y()),
                                          textWidth(font, text)});
                    out.push_back(std::move(made));
                };
                // The copies are added first as decoration, so the main text lands on top of them.
                if (!text.isEmpty()) {
                    for (const RotatedLabelGeometry::Copy& copy : rotated->copies)
                        run(copy.at, copy.color, true);
                    run(rotated->text, rotated->color, false);
                }
            } else {
                // Labels, data texts, sums, system values and rich text take this path. The text
                // is laid out in the inset room, but the run's rect is reset to the whole box.
                if (!text.isEmpty()) {
                    TextRun made = layoutText(font, textBox(box, base.frame), text, hAlign(stand.alignment),
                                              base.wordWrap);
                    made.rect = box;
                    made.tag = tag;
                    made.colour = base.fontColor;
                    made.clip = clip;
                    out.push_back(std::move(made));
                }
            }
        },
        item);

    // Added after the content, so the frame lies over it; clipped like shapes.
    if (base.frame.any()) {
        const Stroke pen{base.frame.color, base.frame.width, strokeStyle(base.frame.style)};
        const auto line = [&](QPointF from, QPointF to) {
            out.push_back(LineEntry{tag, from, to, pen, shapeClip});
        };
        if (base.frame.top)
            line(box.topLeft(), box.topRight());
        if (base.frame.bottom)
            line(box.bottomLeft(), box.bottomRight());
        if (base.frame.left)
            line(box.topLeft(), box.bottomLeft());
        if (base.frame.right)
            line(box.topRight(), box.bottomRight());
    }
}

void Preparer::layOut(const Placed& placed, int pageCount, int recordCount, std::vector<Page>& pages) {
    const Band& band = report_.bands[std::size_t(placed.band)];
    std::vector<Entry>& out = pages[std::size_t(placed.page - 1)].entries;
    EntryTag tag{kindWord(band.kind), band.name, placed.ordinal, QString()};
    const QRectF area(
        placed.origin,
        QSizeF(placed.width, std::max(0.0, std::min(placed.height, placed.bottomLimit - placed.origin.y()))));
    // An invalid, fully transparent or white band colour adds no fill.
    if (band.color.isValid() && band.color.alpha() > 0 && band.color != QColor(Qt::white))
        out.push_back(
            RectEntry{tag, area, Stroke{Qt::black, 0, StrokeStyle::None}, Fill{band.color, true}, QRectF()});

    std::vector<std::size_t>& order = printOrder_[placed.band];
    // Rebuilt when the band's item count no longer matches. stable_sort keeps the design order
    // among equal z-orders; lower z-orders come first, so higher ones are drawn over them.
    if (order.size() != band.items.size()) {
        order.resize(band.items.size());
        std::iota(order.begin(), order.end(), std::size_t(0));
        std::stable_sort(order.begin(), order.end(), [&band](std::size_t a, std::size_t b) {
            return common(band.items[a]).zOrder < common(band.items[b]).zOrder;
        });
    }
    for (std::size_t i : order) {
        tag.itemName = common(band.items[i]).name;
        const Stand stand = placed.stands.empty() ? standOf(common(band.items[i])) : placed.stands[i];
        layOutItem(placed, band, band.items[i], placed.values[i], stand, tag, pageCount, recordCount, out);
    }

    // The band's frame follows its items and runs round the visible area, unclipped.
    if (band.frame.any()) {
        tag.itemName.clear();
        const Stroke pen{band.frame.color, band.frame.width, strokeStyle(band.frame.style)};
        const auto line = [&](QPointF from, QPointF to) {
            out.push_back(LineEntry{tag, from, to, pen, QRectF()});
        };
        if (band.frame.top)
            line(area.topLeft(), area.topRight());
        if (band.frame.bottom)
            line(area.bottomLeft(), area.bottomRight());
        if (band.frame.left)
            line(area.topLeft(), area.bottomLeft());
        if (band.frame.right)
            line(area.topRight(), area.bottomRight());
    }
}

std::shared_ptr<const Document> Preparer::run() {
    // Runs before the report's own before-print event, and before any band is placed.
    checkReportFonts(report_);
    if (report_.beforePrint)
        report_.beforePrint();

    // Step one: place the bands.
    startPage();
    // For each row the sums are taken before the detail is placed. With no source the need-data
    // callback feeds rows until it clears more; with neither, no row is placed at all.
    if (source_) {
        for (source_->first(); !source_->eof(); source_->next()) {
            addRowToSums();
            placeDetail();
        }
    } else if (report_.needData) {
        for (;;) {
            bool more = false;
            report_.needData(more);
            if (!more)
                break;
            placeDetail();
        }
    }
    // With no rows and printIfEmpty off, the result has no pages: no summary or footer is placed,
    // though the report's event has already run.
    if (records_ == 0 && !report_.printIfEmpty)
        return std::make_shared<const Document>(report_.title, std::vector<Page>{});
    // The summary must come before the last footer, which is placed by finishPage(true).
    placeSummary();
    finishPage(true);

    // Step two: the page count is final; measure and build the pages.
    const int pageCount = page_;
    // With a data source the count is its row count; otherwise it is the rows the feed gave.
    const int recordCount = source_ ? source_->rowCount() : records_;
    PageFormat format;
    const PageSetup& setup = report_.page;
    const bool landscape = setup.orientation == Orientation::Landscape;
    // In tenths of a millimetre, rounded; landscape swaps the paper's width and length.
    format.paperWidth = int(std::lround(landscape ? setup.length : setup.width));
    format.paperLength = int(std::lround(landscape ? setup.width : setup.length));
    format.orientation = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    format.topMargin = int(std::lround(setup.topMargin));
    format.bottomMargin = int(std::lround(setup.bottomMargin));
    format.leftMargin = int(std::lround(setup.leftMargin));
    format.rightMargin = int(std::lround(setup.rightMargin));
    std::vector<Page> pages(std::size_t(pageCount), Page{format, {}});
    // Added before any band's entries, so the frame lies under the bands.
    if (report_.frame.any()) {
        // The report's frame runs round the printable area of every page,
        // under the bands.
        const Frame& frame = report_.frame;
        const Stroke pen{frame.color, frame.width, strokeStyle(frame.style)};
        // From the top margin down to bottom_, across the printable width.
        const QRectF area(left_, top_, width_, bottom_ - top_);
        const EntryTag tag{QString(), report_.name, -1, QString()};
        for (Page& page : pages) {
            const auto line = [&](QPointF from, QPointF to) {
                page.entries.push_back(LineEntry{tag, from, to, pen, QRectF()});
            };
            if (frame.top)
                line(area.topLeft(), area.topRight());
            if (frame.bottom)
                line(area.bottomLeft(), area.bottomRight());
            if (frame.left)
                line(area.topLeft(), area.bottomLeft());
            if (frame.right)
                line(area.topRight(), area.bottomRight());
        }
    }

    // Room for every page's entries at once: a long report has hundreds of
    // thousands of them, and growing each list step by step costs more than
    // laying them out.
    std::vector<std::size_t> perBand;
    for (const Band& band : report_.bands)
        perBand.push_back(entriesOf(band));
    // Four lines per page for the report frame, when it has one.
    std::vector<std::size_t> room(pages.size(), report_.frame.any() ? 4 : 0);
    for (const Placed& placed : placed_)
        room[std::size_t(placed.page - 1)] += perBand[std::size_t(placed.band)];
    for (std::size_t i = 0; i < pages.size(); ++i)
        pages[i].entries.reserve(room[i]);

    // Handlers of detail items find the data source on their own row.
    const bool followRows = source_ != nullptr;
    // Rewinds the source; row is the zero-based row it stands on. A detail band with record 5
    // steps the source to row 4. The source never moves back, so other bands see the row the last
    // detail left.
    if (followRows)
        source_->first();
    int row = 0;
    for (Placed& placed : placed_) {
        const bool detail = report_.bands[std::size_t(placed.band)].kind == BandKind::Detail;
        if (detail && followRows) {
            while (row < placed.record - 1 && !source_->eof()) {
                source_->next();
                ++row;
            }
        }
        layOut(placed, pageCount, recordCount, pages);
        // Each band's values are freed once laid out, so a long run does not keep every row's
        // values to the end.
        placed.values.clear();
        placed.values.shrink_to_fit();
        placed.stands.clear();
        placed.stands.shrink_to_fit();
    }
    return std::make_shared<const Document>(report_.title, std::move(pages));
}

} // namespace

std::shared_ptr<const Document> prepare(Report& report) {
    // A fresh Preparer per call; the report is passed non-const because its events and band events
    // may change it.
    return Preparer(report).run();
}

} // namespace rpt
