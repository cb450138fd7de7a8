#include "printing/designer/QRSMEditor/ListBuilder.h"

#include "platform/db/Dataset.h"
#include "platform/grid/DataGridRows.h"
#include "platform/rpt/DesignSurface.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/RotatedLabelGeometry.h"
#include "platform/rpt/TextLayout.h"
#include "printing/designer/SMReport/SMReport.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace printing {

namespace listbuilder {

// Room between a new item and the rightmost item of its band.
constexpr double placingGap = 10;
// A new list keeps to plain column names: none with one of these.
constexpr QStringView unprintableNameChars = u" /\\&%-";

bool printableFieldName(const QString& name) {
    return std::none_of(unprintableNameChars.begin(), unprintableNameChars.end(),
                        [&](QChar c) { return name.contains(c); });
}

// The width a band lays its items out in, in whole pixels: the printable
// width, or one column's for the bands that repeat across report columns.
double bandWidth(const rpt::Report& report, rpt::BandKind kind) {
    const rpt::PageSetup& page = report.page;
    double width = page.printableWidthPixels();
    const int columns = std::max(1, page.columns);
    if (columns > 1 && (kind == rpt::BandKind::Detail || kind == rpt::BandKind::ColumnHeader))
        width = (width - (columns - 1) * rpt::tenthsToPixels(page.columnSpace)) / columns;
    return std::floor(width);
}

// The font a text item prints in, as the engine measures it.
rpt::PageFont printFont(const rpt::ItemBase& item, const rpt::Band& band) {
    const rpt::Font& font = item.parentFont ? band.font : item.font;
    rpt::PageFont measured;
    measured.family = font.family;
    measured.points = font.points > 0 ? font.points : 9; // as the engine prints it
    measured.bold = font.bold;
    measured.italic = font.italic;
    measured.underline = font.underline;
    measured.strikeOut = font.strikeOut;
    return measured;
}

// A text item whose box follows its text is one line high.
void fitHeight(rpt::ItemBase& item, const rpt::Band& band) {
    item.height = std::ceil(rpt::fontMetrics(printFont(item, band)).lineHeight);
}

// Adds an item to the band to the right of the items already there: its left
// becomes 10 more than their largest right edge. A new item starts as an
// empty box at the band's top-left corner, so the first item of an empty band
// lands at 10 and items parked far to the left do not pull it there. The
// caller sets the positions it wants afterwards. The reference lasts until
// the band gets its next item.
template <class T> T& addToRight(rpt::Band& band, T item) {
    double rightmost = 0;
    for (const rpt::Item& other : band.items) {
        const rpt::ItemBase& placed = rpt::common(other);
        rightmost = std::max(rightmost, placed.left + placed.width);
    }
    item.left = rightmost + placingGap;
    band.items.emplace_back(std::move(item));
    return std::get<T>(band.items.back());
}

// A fixed text as wide as its caption, in the band's font unless bold or
// of its own size.
rpt::Label fixedText(const rpt::Band& band, const QString& caption, rpt::Alignment alignment, bool bold,
                     double points = 0) {
    rpt::Label label;
    label.caption = caption;
    label.autoSize = true;
    label.alignment = alignment;
    if (bold || points > 0) {
        label.parentFont = false;
        label.font = band.font;
        label.font.bold = bold;
        if (points > 0)
            label.font.points = points;
    }
    label.width = std::ceil(rpt::textWidth(printFont(label, band), caption));
    fitHeight(label, band);
    return label;
}

rpt::Shape line(rpt::ShapeKind kind, double top, double width, double height) {
    rpt::Shape shape;
    shape.kind = kind;
    shape.top = top;
    shape.width = width;
    shape.height = height;
    return shape;
}

void addLine(rpt::Band& band, rpt::ShapeKind kind, double left, double top, double width, double height) {
    addToRight(band, line(kind, top, width, height)).left = left;
}

void addAt(rpt::Band& band, rpt::Label label, double left, double top) {
    rpt::Label& placed = addToRight(band, std::move(label));
    placed.left = left;
    placed.top = top;
}

void addSystemValue(rpt::Band& band, rpt::SysDataKind kind, double left, double top) {
    rpt::SysData value;
    value.kind = kind;
    value.autoSize = true;
    value.alignment = rpt::Alignment::Left;
    fitHeight(value, band);
    rpt::SysData& placed = addToRight(band, std::move(value));
    placed.left = left;
    placed.top = top;
}

// The kind title over the band's width, bold and large.
void addTitle(const rpt::Report& report, rpt::Band& band, const QString& kindTitle) {
    rpt::Label title = fixedText(band, kindTitle, rpt::Alignment::Center, true, 18);
    const double left = rpt::roundHalfEven((bandWidth(report, band.kind) - title.width) / 2);
    addAt(band, std::move(title), left, 2);
}

class ListBuilder {
  public:
    ListBuilder(rpt::Report& report, const std::vector<ListField>& fields, QChar style)
        : report_(report), fields_(fields), priceTag_(style == QLatin1Char('D')) {}

    QStringList build(const QStringList& fieldNames, const QString& kindTitle);

  private:
    // Adds the band when the report lacks it, in print order; true when added.
    bool ensureBand(rpt::BandKind kind);
    rpt::Band& band(rpt::BandKind kind) { return *report_.band(kind); }
    const ListField* field(const QString& name) const;
    bool addListField(const ListField& field);
    // A column passing the detail band's right edge turns an upright page
    // landscape; it never turns back.
    void turnWhenPast(double right);
    void finishList(double p, const QString& kindTitle);

    rpt::Report& report_;
    const std::vector<ListField>& fields_;
    bool priceTag_;
    std::array<bool, 6> added_{};
};

bool ListBuilder::ensureBand(rpt::BandKind kind) {
    if (report_.band(kind))
        return false;
    rpt::Band made;
    made.kind = kind;
    made.font = report_.font;
    const auto at = std::find_if(report_.bands.begin(), report_.bands.end(),
                                 [&](const rpt::Band& b) { return int(b.kind) > int(kind); });
    report_.bands.insert(at, std::move(made));
    added_[std::size_t(kind)] = true;
    return true;
}

const ListField* ListBuilder::field(const QString& name) const {
    const auto found = std::find_if(fields_.begin(), fields_.end(), [&](const ListField& f) {
        return f.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == fields_.end() ? nullptr : &*found;
}

bool ListBuilder::addListField(const ListField& field) {
    if (field.blob || !printableFieldName(field.name))
        return false;
    const QString caption = QLatin1Char(' ') + field.displayLabel + QLatin1Char(' ');
    rpt::Band& detail = band(rpt::BandKind::Detail);
    const double captionTop = priceTag_ ? 35 : 5;
    const double textTop = priceTag_ ? 55 : 5;

    rpt::Band& captionBand = priceTag_ ? detail : band(rpt::BandKind::ColumnHeader);
    rpt::Label& placedCaption =
        addToRight(captionBand, fixedText(captionBand, caption, rpt::Alignment::Left, !priceTag_));
    placedCaption.top = captionTop;
    const double left = placedCaption.left;
    const double width = placedCaption.width;
    // A band too low for its rules gets rules of no height: a layout has no
    // negative sizes.
    if (!priceTag_)
        addToRight(captionBand,
                   line(rpt::ShapeKind::VerticalLine, 2, 4, std::max(0.0, captionBand.height - 3)));

    rpt::DataText text;
    text.autoSize = true;
    text.dataField = field.name;
    text.alignment = field.alignment;
    fitHeight(text, detail);
    rpt::DataText& placedText = addToRight(detail, std::move(text));
    placedText.left = left;
    placedText.width = width;
    placedText.top = textTop;
    if (!priceTag_)
        addToRight(detail, line(rpt::ShapeKind::VerticalLine, 0, 4, std::max(0.0, detail.height - 14)));
    turnWhenPast(left + width);
    return true;
}

void ListBuilder::turnWhenPast(double right) {
    rpt::PageSetup& page = report_.page;
    if (page.orientation != rpt::Orientation::Portrait || right <= bandWidth(report_, rpt::BandKind::Detail))
        return;
    page.orientation = rpt::Orientation::Landscape;
    std::swap(page.width, page.length);
}

void ListBuilder::finishList(double p, const QString& kindTitle) {
    using K = rpt::BandKind;
    for (const K kind : {K::PageHeader, K::PageFooter})
        if (added_[std::size_t(kind)])
            band(kind).height = rpt::roundHalfEven(p * 2.5);
    for (const K kind : {K::Detail, K::ColumnHeader, K::Summary})
        if (added_[std::size_t(kind)])
            band(kind).height = rpt::roundHalfEven(p * 1.5);

    rpt::Band& header = band(K::PageHeader);
    addTitle(report_, header, kindTitle);
    addAt(header, fixedText(header, QStringLiteral("打印时间："), rpt::Alignment::Left, false), 5, 20);
    addSystemValue(header, rpt::SysDataKind::DateTime, 85, 20);

    // The frame of the list: the column header boxed, the rows ruled below.
    rpt::Band& columns = band(K::ColumnHeader);
    double width = std::max(1.0, bandWidth(report_, K::ColumnHeader));
    addLine(columns, rpt::ShapeKind::HorizontalLine, 1, 0, width - 1, 4);
    addLine(columns, rpt::ShapeKind::HorizontalLine, 1, columns.height - 3, width - 1, 4);
    addLine(columns, rpt::ShapeKind::VerticalLine, 0, 2, 4, columns.height);
    addLine(columns, rpt::ShapeKind::VerticalLine, width - 3, 2, 4, columns.height);

    rpt::Band& detail = band(K::Detail);
    width = std::max(1.0, bandWidth(report_, K::Detail));
    addLine(detail, rpt::ShapeKind::HorizontalLine, 1, detail.height - 3, width - 1, 4);
    addLine(detail, rpt::ShapeKind::VerticalLine, 0, 0, 4, detail.height);
    addLine(detail, rpt::ShapeKind::VerticalLine, width - 3, 0, 4, detail.height);

    rpt::Band& footer = band(K::PageFooter);
    addAt(footer, fixedText(footer, QStringLiteral("页号："), rpt::Alignment::Right, false), 5, 10);
    addSystemValue(footer, rpt::SysDataKind::PageNumber, 55, 10);
}

QStringList ListBuilder::build(const QStringList& fieldNames, const QString& kindTitle) {
    using K = rpt::BandKind;
    if (priceTag_) {
        ensureBand(K::Detail);
        band(K::Detail).height = 150;
    } else {
        for (const K kind : {K::PageHeader, K::PageFooter, K::Detail, K::ColumnHeader, K::Summary})
            ensureBand(kind);
    }
    const double p = priceTag_ ? 100 : rpt::roundHalfEven(band(K::Detail).height / 1.5);

    // The rows themselves are bound by whoever prints the layout; the layout
    // keeps only the column names.
    QStringList leftOut;
    for (const QString& name : fieldNames) {
        const ListField* found = field(name);
        if (!found || !addListField(*found))
            leftOut << name;
    }

    if (priceTag_) {
        rpt::Band& detail = band(K::Detail);
        if (added_[std::size_t(K::Detail)])
            detail.height = rpt::roundHalfEven(p * 1.5);
        addTitle(report_, detail, kindTitle);
    } else {
        finishList(p, kindTitle);
    }
    NameUnnamedObjects(report_);
    return leftOut;
}

} // namespace listbuilder

std::vector<ListField> ListFieldsOf(const db::Dataset& rows) {
    std::vector<ListField> fields;
    fields.reserve(std::size_t(rows.fieldCount()));
    for (int i = 0; i < rows.fieldCount(); ++i) {
        const db::Field& f = rows.field(i);
        ListField field;
        field.name = f.name;
        field.displayLabel = f.displayLabel.isEmpty() ? f.name : f.displayLabel;
        field.blob = f.type.id() == QMetaType::QByteArray;
        field.alignment = grid::isNumberType(f.type.id()) ? rpt::Alignment::Right : rpt::Alignment::Left;
        fields.push_back(std::move(field));
    }
    return fields;
}

QStringList BuildList(rpt::Report& report, const std::vector<ListField>& fields,
                      const QStringList& fieldNames, QChar style, const QString& kindTitle) {
    return listbuilder::ListBuilder(report, fields, style).build(fieldNames, kindTitle);
}

QStringList QRSMCreateList(rpt::Report& report, const db::Dataset& rows, const QStringList& fieldNames) {
    return BuildList(report, ListFieldsOf(rows), fieldNames, TSMStruct.StyleChar, TSMStruct.KindTitle);
}

void NameUnnamedObjects(rpt::Report& report) {
    rpt::DesignSurface::nameUnnamed(report);
}

} // namespace printing
