/*
 * Converts a Report to and from its JSON layout file. Writing maps every field to a property
 * inside a format and version envelope, with enumerations spelled through the name tables. Reading
 * parses the bytes with QJsonDocument, then a LayoutReader walks the expected structure through
 * one PropertyReader. That reader requires each property, refuses unknown ones, checks types and
 * ranges, and keeps the first refusal with its JSON path. readLayout turns that path into a byte
 * offset by walking the raw bytes; errors found in the raw text itself get their path from their
 * offset instead.
 */
#include "platform/rpt/LayoutFile.h"

#include "platform/rpt/JsonPlaces.h"

#include <QBuffer>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace rpt {

namespace {

// Names of the enumerations as the file spells them.
template <class E, std::size_t N> using Names = std::array<std::pair<E, const char*>, N>;

// nameOf writes these spellings and choice() matches them exactly and case-sensitively on reading,
// so renaming an entry makes files written with the old name unreadable.
constexpr Names<BandKind, 6> bandKinds{{{BandKind::Title, "title"},
                                        {BandKind::PageHeader, "pageHeader"},
                                        {BandKind::ColumnHeader, "columnHeader"},
                                        {BandKind::Detail, "detail"},
                                        {BandKind::Summary, "summary"},
                                        {BandKind::PageFooter, "pageFooter"}}};
constexpr Names<LineStyle, 6> lineStyles{{{LineStyle::Solid, "solid"},
                                          {LineStyle::Dash, "dash"},
                                          {LineStyle::Dot, "dot"},
                                          {LineStyle::DashDot, "dashDot"},
                                          {LineStyle::DashDotDot, "dashDotDot"},
                                          {LineStyle::Clear, "clear"}}};
constexpr Names<BrushStyle, 2> brushStyles{{{BrushStyle::Solid, "solid"}, {BrushStyle::Clear, "clear"}}};
constexpr Names<Alignment, 3> alignments{
    {{Alignment::Left, "left"}, {Alignment::Center, "center"}, {Alignment::Right, "right"}}};
constexpr Names<Orientation, 2> orientations{
    {{Orientation::Portrait, "portrait"}, {Orientation::Landscape, "landscape"}}};
constexpr Names<Units, 5> unitNames{{{Units::Millimetres, "mm"},
                                     {Units::Inches, "inches"},
                                     {Units::Pixels, "pixels"},
                                     {Units::Characters, "characters"},
                                     {Units::Native, "native"}}};
constexpr Names<ResultType, 2> resultTypes{
    {{ResultType::Number, "number"}, {ResultType::Chinese, "chinese"}}};
constexpr Names<SysDataKind, 8> sysDataKinds{{{SysDataKind::Date, "date"},
                                              {SysDataKind::Time, "time"},
                                              {SysDataKind::PageNumber, "pageNumber"},
                                              {SysDataKind::DateTime, "dateTime"},
                                              {SysDataKind::RecordNumber, "recordNumber"},
                                              {SysDataKind::RecordCount, "recordCount"},
                                              {SysDataKind::ReportTitle, "reportTitle"},
                                              {SysDataKind::PageCount, "pageCount"}}};
constexpr Names<ShapeKind, 6> shapeKinds{{{ShapeKind::Rectangle, "rectangle"},
                                          {ShapeKind::Circle, "circle"},
                                          {ShapeKind::VerticalLine, "verticalLine"},
                                          {ShapeKind::HorizontalLine, "horizontalLine"},
                                          {ShapeKind::TopAndBottomLines, "topAndBottomLines"},
                                          {ShapeKind::LeftAndRightLines, "leftAndRightLines"}}};
constexpr Names<TextStyle, 6> textStyles{{{TextStyle::None, "none"},
                                          {TextStyle::Raise1, "raise1"},
                                          {TextStyle::Raise2, "raise2"},
                                          {TextStyle::Recess1, "recess1"},
                                          {TextStyle::Recess2, "recess2"},
                                          {TextStyle::Shadow, "shadow"}}};

// The item kinds in the order of the Item variant.
constexpr std::array<const char*, std::variant_size_v<Item>> itemKinds{
    "label", "dataText", "expr", "sysData", "shape", "image", "dbImage", "richText", "rotatedLabel"};

// Linear search of a table; a value missing from its table gives an empty name, which reading
// would refuse.
template <class E, std::size_t N> QString nameOf(const Names<E, N>& names, E value) {
    for (const auto& [v, name] : names)
        if (v == value)
            return QString::fromLatin1(name);
    return {};
}

// An opaque colour is written as #rrggbb and any other as #aarrggbb (opaque red "#ff0000",
// half-transparent red "#80ff0000"), the two forms color() accepts on reading.
QString colorText(const QColor& color) {
    return color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}

QString paperName(QPageSize::PageSizeId id) {
    // QPageSize::key names the standard sizes; Custom gets its own name, which paper() checks
    // before searching the standard ones.
    return id == QPageSize::Custom ? QStringLiteral("Custom") : QPageSize::key(id);
}

// Writing --------------------------------------------------------------

QJsonObject fontJson(const Font& font) {
    // These names must match what font() reads, since reading refuses missing and unknown
    // properties alike.
    return {{"family", font.family}, {"points", font.points},       {"bold", font.bold},
            {"italic", font.italic}, {"underline", font.underline}, {"strikeOut", font.strikeOut}};
}

QJsonObject frameJson(const Frame& frame) {
    return {{"top", frame.top},
            {"bottom", frame.bottom},
            {"left", frame.left},
            {"right", frame.right},
            {"color", colorText(frame.color)},
            {"width", frame.width},
            {"style", nameOf(lineStyles, frame.style)}};
}

QJsonObject penJson(const Pen& pen) {
    return {{"color", colorText(pen.color)}, {"width", pen.width}, {"style", nameOf(lineStyles, pen.style)}};
}

QJsonObject brushJson(const Brush& brush) {
    return {{"color", colorText(brush.color)}, {"style", nameOf(brushStyles, brush.style)}};
}

// Writes the same keys that itemCommon requires; a key added here without matching reading code
// would make every written file unreadable.
void writeCommon(QJsonObject& o, const ItemBase& item) {
    o["name"] = item.name;
    o["left"] = item.left;
    o["top"] = item.top;
    o["width"] = item.width;
    o["height"] = item.height;
    o["font"] = fontJson(item.font);
    o["parentFont"] = item.parentFont;
    o["fontColor"] = colorText(item.fontColor);
    o["fillColor"] = colorText(item.fillColor);
    o["transparent"] = item.transparent;
    o["alignment"] = nameOf(alignments, item.alignment);
    o["autoSize"] = item.autoSize;
    o["wordWrap"] = item.wordWrap;
    o["frame"] = frameJson(item.frame);
    o["zOrder"] = item.zOrder;
}

void writeOwn(QJsonObject& o, const Label& item) {
    o["caption"] = item.caption;
}
// Only a designed template has a design caption; other layouts stay as they were.
void writeDesignCaption(QJsonObject& o, const QString& caption) {
    // An empty caption leaves the property out, and designCaption() reads it as optional.
    if (!caption.isEmpty())
        o["designCaption"] = caption;
}

void writeOwn(QJsonObject& o, const DataText& item) {
    o["dataField"] = item.dataField;
    writeDesignCaption(o, item.designCaption);
}
void writeOwn(QJsonObject& o, const Expr& item) {
    o["expression"] = item.expression;
    o["resultType"] = nameOf(resultTypes, item.resultType);
    o["mask"] = item.mask;
    writeDesignCaption(o, item.designCaption);
}
void writeOwn(QJsonObject& o, const SysData& item) {
    o["data"] = nameOf(sysDataKinds, item.kind);
    o["text"] = item.text;
}
void writeOwn(QJsonObject& o, const Shape& item) {
    o["shape"] = nameOf(shapeKinds, item.kind);
    o["pen"] = penJson(item.pen);
    o["brush"] = brushJson(item.brush);
}
void writeOwn(QJsonObject& o, const Image& item) {
    // The stored PNG bytes go out as base64 text, so a round trip gives back the same bytes.
    o["picture"] = QString::fromLatin1(item.png.toBase64());
    o["stretch"] = item.stretch;
}
void writeOwn(QJsonObject& o, const DbImage& item) {
    o["dataField"] = item.dataField;
    o["stretch"] = item.stretch;
}
void writeOwn(QJsonObject& o, const RichText& item) {
    o["text"] = item.text;
}
void writeOwn(QJsonObject& o, const RotatedLabel& item) {
    o["angle"] = item.angle;
    o["fontWidth"] = item.fontWidth;
    o["fontHeight"] = item.fontHeight;
    o["xAspectRatio"] = item.xAspectRatio;
    o["yAspectRatio"] = item.yAspectRatio;
    o["autoFit"] = item.autoFit;
    o["textStyle"] = nameOf(textStyles, item.textStyle);
    o["shadowColor"] = colorText(item.shadowColor);
    o["shadowDepth"] = item.shadowDepth;
    o["caption"] = item.caption;
}

QJsonObject itemJson(const Item& item) {
    QJsonObject o;
    // The kind name comes from the variant index through itemKinds, whose order must follow the
    // Item alternatives, because itemKind maps names back to indexes through the same table.
    o["kind"] = QString::fromLatin1(itemKinds[item.index()]);
    writeCommon(o, common(item));
    // Overload resolution picks the writeOwn for the alternative the item holds.
    std::visit([&o](const auto& kind) { writeOwn(o, kind); }, item);
    return o;
}

QJsonObject bandJson(const Band& band) {
    QJsonArray items;
    for (const Item& item : band.items)
        items.append(itemJson(item));
    return {{"name", band.name},
            {"kind", nameOf(bandKinds, band.kind)},
            {"height", band.height},
            {"font", fontJson(band.font)},
            {"color", colorText(band.color)},
            {"frame", frameJson(band.frame)},
            {"items", items}};
}

QJsonObject pageJson(const PageSetup& page) {
    // Page measures are written as stored; reading limits them to 0..maxPageTenths and then checks
    // them with pageFits.
    return {{"paper", paperName(page.paper)},
            {"orientation", nameOf(orientations, page.orientation)},
            {"width", page.width},
            {"length", page.length},
            {"topMargin", page.topMargin},
            {"bottomMargin", page.bottomMargin},
            {"leftMargin", page.leftMargin},
            {"rightMargin", page.rightMargin},
            {"columns", page.columns},
            {"columnSpace", page.columnSpace}};
}

// Reading --------------------------------------------------------------

constexpr double maxPosition = 1e6; // pixels either way: far beyond any paper
// Upper bound for page sizes, margins and column space on reading.
constexpr double maxPageTenths = 1e6;

// Reads one JSON object's properties, each exactly once; the caller calls
// done() to refuse properties it did not ask for.
class PropertyReader {
  public:
    // The path is shared with LayoutReader, which pushes list indexes and extra steps onto it,
    // while property() pushes property names.
    explicit PropertyReader(json::Path& path) : path_(path) {}

    bool failed() const { return failed_; }
    const QString& reason() const { return reason_; }
    // A copy of the path at the first refusal, since the live path unwinds as the Steps end.
    const json::Path& failedAt() const { return failedAt_; }

    // Only the first refusal is kept, with the path at that moment; returning false makes the
    // callers' && chains stop at once.
    bool fail(const QString& reason) {
        if (!failed_) {
            failed_ = true;
            reason_ = reason;
            failedAt_ = path_;
        }
        return false;
    }

    // The property's value, with the path pointing at it while `read` runs.
    template <class Read> bool property(const QJsonObject& o, const char* key, Read read) {
        // After a refusal, every further property counts as failed and the path is left alone.
        if (failed_)
            return false;
        const QString name = QString::fromLatin1(key);
        // Must run inside object(), which supplies the used-name list. The name is marked used
        // before the lookup, so noOthers never refuses a key that was asked for.
        used_.back().append(name);
        const auto found = o.constFind(name);
        // A missing property is reported at the path of its object, because the Step for the name
        // is pushed only once the value is found.
        if (found == o.constEnd())
            return fail(QStringLiteral("missing property \"%1\"").arg(name));
        const json::Step step(path_, name);
        return read(found.value());
    }

    // The same for a property that may be left out.
    template <class Read> bool optionalProperty(const QJsonObject& o, const char* key, Read read) {
        // An absent key counts as read; a present one goes through property(), which also marks it
        // used.
        return !o.contains(QString::fromLatin1(key)) || property(o, key, read);
    }

    template <class Read> bool object(const QJsonValue& value, Read read) {
        if (!value.isObject())
            return fail(QStringLiteral("not an object"));
        const QJsonObject o = value.toObject();
        // Each object gets its own list of used names, popped when it ends, so names asked of an
        // outer object do not cover an inner one.
        used_.emplace_back();
        // Unknown properties are looked for only after every wanted property has read without
        // refusal.
        const bool ok = read(o) && noOthers(o);
        used_.pop_back();
        return ok;
    }

    bool number(const QJsonValue& value, double& out, double min, double max) {
        if (!value.isDouble())
            return fail(QStringLiteral("not a number"));
        const double v = value.toDouble();
        // With min 0, -3 gives "negative value -3"; with min 1, 0.5 gives "value 0.5 below 1".
        if (v < min)
            return fail(v < 0 && min == 0 ? QStringLiteral("negative value %1").arg(v)
                                          : QStringLiteral("value %1 below %2").arg(v).arg(min));
        if (v > max)
            return fail(QStringLiteral("value %1 above %2").arg(v).arg(max));
        out = v;
        return true;
    }

    bool integer(const QJsonValue& value, int& out, int min, int max) {
        double v = 0;
        if (!number(value, v, min, max))
            return false;
        // The range is checked on the double first, so the int cast only sees values within the
        // given bounds; 2.5 in 0..10 passes number() and is refused here.
        if (v != std::trunc(v))
            return fail(QStringLiteral("not a whole number"));
        out = int(v);
        return true;
    }

    bool boolean(const QJsonValue& value, bool& out) {
        if (!value.isBool())
            return fail(QStringLiteral("not true or false"));
        out = value.toBool();
        return true;
    }

    bool string(const QJsonValue& value, QString& out, int maxChars = maxTextChars) {
        if (!value.isString())
            return fail(QStringLiteral("not a text"));
        QString v = value.toString();
        // The limit counts UTF-16 units, as QString::size does; the default limit is maxTextChars.
        if (v.size() > maxChars)
            return fail(QStringLiteral("text of %1 characters, more than %2").arg(v.size()).arg(maxChars));
        out = std::move(v);
        return true;
    }

    bool color(const QJsonValue& value, QColor& out) {
        // Only # followed by six or eight hex digits passes, so colour names and short forms are
        // refused before QColor parses the text.
        static const QRegularExpression form(QStringLiteral("^#([0-9a-fA-F]{6}|[0-9a-fA-F]{8})$"));
        QString v;
        if (!string(value, v))
            return false;
        if (!form.match(v).hasMatch())
            return fail(QStringLiteral("colour \"%1\" is not #rrggbb or #aarrggbb").arg(v.left(40)));
        out = QColor::fromString(v);
        return true;
    }

    template <class E, std::size_t N> bool choice(const QJsonValue& value, E& out, const Names<E, N>& names) {
        QString v;
        if (!string(value, v))
            return false;
        // Exact, case-sensitive comparison; on a miss the message lists every accepted name.
        for (const auto& [e, name] : names)
            if (v == QLatin1String(name)) {
                out = e;
                return true;
            }
        QStringList known;
        for (const auto& [e, name] : names)
            known.append(QString::fromLatin1(name));
        // A long rejected text is cut to 40 characters in the message.
        return fail(QStringLiteral("unknown value \"%1\" (one of %2)").arg(v.left(40), known.join(", ")));
    }

  private:
    bool noOthers(const QJsonObject& o) {
        for (auto it = o.constBegin(); it != o.constEnd(); ++it)
            if (!used_.back().contains(it.key())) {
                // The unknown key is pushed onto the path so the error points at it; only the
                // first such key is reported.
                const json::Step step(path_, it.key());
                return fail(QStringLiteral("unknown property \"%1\"").arg(it.key().left(40)));
            }
        return true;
    }

    json::Path& path_;
    // One list per object being read, the innermost last.
    std::vector<QStringList> used_;
    bool failed_ = false;
    QString reason_;
    json::Path failedAt_;
};

class LayoutReader {
  public:
    bool report(const QJsonValue& value, Report& out) {
        return r_.object(value, [&](const QJsonObject& o) {
            // Reading stops at the first refusal in this order, but the file's own property order
            // does not matter, since each one is looked up by name. Item names are checked last,
            // once all bands are read.
            return r_.property(o, "name", [&](const QJsonValue& v) { return r_.string(v, out.name); }) &&
                   r_.property(o, "title", [&](const QJsonValue& v) { return r_.string(v, out.title); }) &&
                   r_.property(o, "page", [&](const QJsonValue& v) { return page(v, out.page); }) &&
                   r_.property(o, "units",
                               [&](const QJsonValue& v) { return r_.choice(v, out.units, unitNames); }) &&
                   r_.property(o, "font", [&](const QJsonValue& v) { return font(v, out.font); }) &&
                   r_.property(o, "frame", [&](const QJsonValue& v) { return frame(v, out.frame); }) &&
                   r_.property(
                       o, "pageHeaderOnFirstPage",
                       [&](const QJsonValue& v) { return r_.boolean(v, out.pageHeaderOnFirstPage); }) &&
                   r_.property(
                       o, "pageFooterOnLastPage",
                       [&](const QJsonValue& v) { return r_.boolean(v, out.pageFooterOnLastPage); }) &&
                   r_.property(o, "printIfEmpty",
                               [&](const QJsonValue& v) { return r_.boolean(v, out.printIfEmpty); }) &&
                   r_.property(o, "dataSource",
                               [&](const QJsonValue& v) { return r_.string(v, out.dataSourceName); }) &&
                   r_.property(o, "bands", [&](const QJsonValue& v) { return bands(v, out.bands); }) &&
                   uniqueItemNames(out);
        });
    }

    // readLayout reads the envelope through the same reader, so its refusals land in the same
    // first-refusal record.
    PropertyReader& reader() { return r_; }
    json::Path& path() { return path_; }

  private:
    bool page(const QJsonValue& value, PageSetup& out) {
        return r_.object(value, [&](const QJsonObject& o) {
            // Makes a reader for one page measure limited to 0..maxPageTenths.
            const auto tenths = [&](double& field) {
                return [&](const QJsonValue& v) { return r_.number(v, field, 0, maxPageTenths); };
            };
            return r_.property(o, "paper", [&](const QJsonValue& v) { return paper(v, out.paper); }) &&
                   r_.property(
                       o, "orientation",
                       [&](const QJsonValue& v) { return r_.choice(v, out.orientation, orientations); }) &&
                   r_.property(o, "width", tenths(out.width)) &&
                   r_.property(o, "length", tenths(out.length)) &&
                   r_.property(o, "topMargin", tenths(out.topMargin)) &&
                   r_.property(o, "bottomMargin", tenths(out.bottomMargin)) &&
                   r_.property(o, "leftMargin", tenths(out.leftMargin)) &&
                   r_.property(o, "rightMargin", tenths(out.rightMargin)) &&
                   r_.property(o, "columns",
                               [&](const QJsonValue& v) { return r_.integer(v, out.columns, 1, 100); }) &&
                   r_.property(o, "columnSpace", tenths(out.columnSpace)) && pageFits(out);
        });
    }

    bool pageFits(const PageSetup& page) {
        // Runs once all page properties have been read. A width of 2000 with left and right
        // margins of 1000 each is refused: the margins must leave more than zero room.
        if (page.width <= 0 || page.length <= 0)
            return r_.fail(QStringLiteral("the page has no size"));
        if (page.leftMargin + page.rightMargin >= page.width)
            return r_.fail(QStringLiteral("the left and right margins leave no room on the page"));
        if (page.topMargin + page.bottomMargin >= page.length)
            return r_.fail(QStringLiteral("the top and bottom margins leave no room on the page"));
        return true;
    }

    bool paper(const QJsonValue& value, QPageSize::PageSizeId& out) {
        QString name;
        if (!r_.string(value, name))
            return false;
        if (name == QLatin1String("Custom")) {
            out = QPageSize::Custom;
            return true;
        }
        // Looks the name up among all standard sizes through QPageSize::key; Custom is skipped,
        // since its name is handled above.
        for (int id = 0; id <= int(QPageSize::LastPageSize); ++id)
            if (id != int(QPageSize::Custom) && QPageSize::key(QPageSize::PageSizeId(id)) == name) {
                out = QPageSize::PageSizeId(id);
                return true;
            }
        return r_.fail(QStringLiteral("unknown paper \"%1\"").arg(name.left(40)));
    }

    bool font(const QJsonValue& value, Font& out) {
        return r_.object(value, [&](const QJsonObject& o) {
            // Family names may have up to 256 characters, and sizes run from 1 to 1000 points.
            return r_.property(o, "family",
                               [&](const QJsonValue& v) { return r_.string(v, out.family, 256); }) &&
                   r_.property(o, "points",
                               [&](const QJsonValue& v) { return r_.number(v, out.points, 1, 1000); }) &&
                   r_.property(o, "bold", [&](const QJsonValue& v) { return r_.boolean(v, out.bold); }) &&
                   r_.property(o, "italic", [&](const QJsonValue& v) { return r_.boolean(v, out.italic); }) &&
                   r_.property(o, "underline",
                               [&](const QJsonValue& v) { return r_.boolean(v, out.underline); }) &&
                   r_.property(o, "strikeOut",
                               [&](const QJsonValue& v) { return r_.boolean(v, out.strikeOut); });
        });
    }

    bool frame(const QJsonValue& value, Frame& out) {
        return r_.object(value, [&](const QJsonObject& o) {
            return r_.property(o, "top", [&](const QJsonValue& v) { return r_.boolean(v, out.top); }) &&
                   r_.property(o, "bottom", [&](const QJsonValue& v) { return r_.boolean(v, out.bottom); }) &&
                   r_.property(o, "left", [&](const QJsonValue& v) { return r_.boolean(v, out.left); }) &&
                   r_.property(o, "right", [&](const QJsonValue& v) { return r_.boolean(v, out.right); }) &&
                   r_.property(o, "color", [&](const QJsonValue& v) { return r_.color(v, out.color); }) &&
                   r_.property(o, "width",
                               [&](const QJsonValue& v) { return r_.number(v, out.width, 0, 1000); }) &&
                   r_.property(o, "style",
                               [&](const QJsonValue& v) { return r_.choice(v, out.style, lineStyles); });
        });
    }

    bool pen(const QJsonValue& value, Pen& out) {
        return r_.object(value, [&](const QJsonObject& o) {
            return r_.property(o, "color", [&](const QJsonValue& v) { return r_.color(v, out.color); }) &&
                   r_.property(o, "width",
                               [&](const QJsonValue& v) { return r_.number(v, out.width, 0, 1000); }) &&
                   r_.property(o, "style",
                               [&](const QJsonValue& v) { return r_.choice(v, out.style, lineStyles); });
        });
    }

    bool brush(const QJsonValue& value, Brush& out) {
        return r_.object(value, [&](const QJsonObject& o) {
            return r_.property(o, "color", [&](const QJsonValue& v) { return r_.color(v, out.color); }) &&
                   r_.property(o, "style",
                               [&](const QJsonValue& v) { return r_.choice(v, out.style, brushStyles); });
        });
    }

    bool bands(const QJsonValue& value, std::vector<Band>& out) {
        if (!value.isArray())
            return r_.fail(QStringLiteral("not a list"));
        const QJsonArray list = value.toArray();
        // At most one band per kind, so a longer list is refused before any band is read.
        if (list.size() > int(bandKinds.size()))
            return r_.fail(QStringLiteral("%1 bands, more than one of each kind").arg(list.size()));
        // Bands are read into a local vector, so out stays unchanged when a band is refused.
        std::vector<Band> read(std::size_t(list.size()));
        for (qsizetype i = 0; i < list.size(); ++i) {
            // The index stays on the path while the band is read, so a nested error reads like
            // "report.bands[2].items[0].font".
            const json::Step step(path_, int(i));
            if (!band(list[i], read[std::size_t(i)]))
                return false;
            // Duplicate kinds are checked once the band has been read, so the error points at the
            // later band of the two.
            for (qsizetype j = 0; j < i; ++j)
                if (read[std::size_t(j)].kind == read[std::size_t(i)].kind)
                    return r_.fail(
                        QStringLiteral("a second %1 band").arg(nameOf(bandKinds, read[std::size_t(i)].kind)));
        }
        out = std::move(read);
        return true;
    }

    bool band(const QJsonValue& value, Band& out) {
        return r_.object(value, [&](const QJsonObject& o) {
            return r_.property(o, "name", [&](const QJsonValue& v) { return r_.string(v, out.name); }) &&
                   r_.property(o, "kind",
                               [&](const QJsonValue& v) { return r_.choice(v, out.kind, bandKinds); }) &&
                   r_.property(
                       o, "height",
                       [&](const QJsonValue& v) { return r_.number(v, out.height, 0, maxPosition); }) &&
                   r_.property(o, "font", [&](const QJsonValue& v) { return font(v, out.font); }) &&
                   r_.property(o, "color", [&](const QJsonValue& v) { return r_.color(v, out.color); }) &&
                   r_.property(o, "frame", [&](const QJsonValue& v) { return frame(v, out.frame); }) &&
                   r_.property(o, "items", [&](const QJsonValue& v) { return items(v, out.items); });
        });
    }

    bool items(const QJsonValue& value, std::vector<Item>& out) {
        if (!value.isArray())
            return r_.fail(QStringLiteral("not a list"));
        const QJsonArray list = value.toArray();
        // The item count is limited before any item is read.
        if (list.size() > maxItemsPerBand)
            return r_.fail(QStringLiteral("%1 items, more than %2").arg(list.size()).arg(maxItemsPerBand));
        std::vector<Item> read;
        read.reserve(std::size_t(list.size()));
        for (qsizetype i = 0; i < list.size(); ++i) {
            const json::Step step(path_, int(i));
            // emplace_back adds a default item, which itemKind then replaces with the alternative
            // the file names.
            if (!item(list[i], read.emplace_back()))
                return false;
        }
        out = std::move(read);
        return true;
    }

    bool item(const QJsonValue& value, Item& out) {
        return r_.object(value, [&](const QJsonObject& o) {
            // The kind is read first because it chooses the alternative; the common properties and
            // then the kind's own properties are read into it.
            return r_.property(o, "kind", [&](const QJsonValue& v) { return itemKind(v, out); }) &&
                   itemCommon(o, common(out)) && std::visit([&](auto& kind) { return own(o, kind); }, out);
        });
    }

    bool itemKind(const QJsonValue& value, Item& out) {
        QString kind;
        if (!r_.string(value, kind))
            return false;
        for (std::size_t i = 0; i < itemKinds.size(); ++i)
            if (kind == QLatin1String(itemKinds[i])) {
                // Builds the alternative whose index matches the position of the name in
                // itemKinds.
                out = makeItem(i, std::make_index_sequence<std::variant_size_v<Item>>());
                return true;
            }
        return r_.fail(QStringLiteral("unknown item kind \"%1\"").arg(kind.left(40)));
    }

    template <std::size_t... I> static Item makeItem(std::size_t index, std::index_sequence<I...>) {
        Item made;
        ((index == I ? (made.emplace<I>(), 0) : 0), ...);
        return made;
    }

    bool itemCommon(const QJsonObject& o, ItemBase& out) {
        // Left and top may go down to -maxPosition, so items moved far to the left still read
        // back; width and height must be at least zero.
        const auto position = [&](double& field, double min) {
            return [&, min](const QJsonValue& v) { return r_.number(v, field, min, maxPosition); };
        };
        return r_.property(o, "name", [&](const QJsonValue& v) { return r_.string(v, out.name, 256); }) &&
               r_.property(o, "left", position(out.left, -maxPosition)) &&
               r_.property(o, "top", position(out.top, -maxPosition)) &&
               r_.property(o, "width", position(out.width, 0)) &&
               r_.property(o, "height", position(out.height, 0)) &&
               r_.property(o, "font", [&](const QJsonValue& v) { return font(v, out.font); }) &&
               r_.property(o, "parentFont",
                           [&](const QJsonValue& v) { return r_.boolean(v, out.parentFont); }) &&
               r_.property(o, "fontColor", [&](const QJsonValue& v) { return r_.color(v, out.fontColor); }) &&
               r_.property(o, "fillColor", [&](const QJsonValue& v) { return r_.color(v, out.fillColor); }) &&
               r_.property(o, "transparent",
                           [&](const QJsonValue& v) { return r_.boolean(v, out.transparent); }) &&
               r_.property(o, "alignment",
                           [&](const QJsonValue& v) { return r_.choice(v, out.alignment, alignments); }) &&
               r_.property(o, "autoSize", [&](const QJsonValue& v) { return r_.boolean(v, out.autoSize); }) &&
               r_.property(o, "wordWrap", [&](const QJsonValue& v) { return r_.boolean(v, out.wordWrap); }) &&
               r_.property(o, "frame", [&](const QJsonValue& v) { return frame(v, out.frame); }) &&
               r_.property(o, "zOrder",
                           [&](const QJsonValue& v) { return r_.integer(v, out.zOrder, -1000000, 1000000); });
    }

    bool own(const QJsonObject& o, Label& out) {
        return r_.property(o, "caption", [&](const QJsonValue& v) { return r_.string(v, out.caption); });
    }
    // Read through optionalProperty, matching writeDesignCaption, which leaves the property out
    // when the caption is empty.
    bool designCaption(const QJsonObject& o, QString& out) {
        return r_.optionalProperty(o, "designCaption",
                                   [&](const QJsonValue& v) { return r_.string(v, out, 256); });
    }
    bool own(const QJsonObject& o, DataText& out) {
        return r_.property(o, "dataField", [&](const QJsonValue& v) {
            return r_.string(v, out.dataField, 256);
        }) && designCaption(o, out.designCaption);
    }
    bool own(const QJsonObject& o, Expr& out) {
        return r_.property(o, "expression",
                           [&](const QJsonValue& v) { return expression(v, out.expression); }) &&
               r_.property(o, "resultType",
                           [&](const QJsonValue& v) { return r_.choice(v, out.resultType, resultTypes); }) &&
               r_.property(o, "mask", [&](const QJsonValue& v) { return r_.string(v, out.mask, 256); }) &&
               designCaption(o, out.designCaption);
    }
    bool own(const QJsonObject& o, SysData& out) {
        return r_.property(o, "data", [&](const QJsonValue& v) {
            return r_.choice(v, out.kind, sysDataKinds);
        }) && r_.property(o, "text", [&](const QJsonValue& v) { return r_.string(v, out.text); });
    }
    bool own(const QJsonObject& o, Shape& out) {
        return r_.property(o, "shape",
                           [&](const QJsonValue& v) { return r_.choice(v, out.kind, shapeKinds); }) &&
               r_.property(o, "pen", [&](const QJsonValue& v) { return pen(v, out.pen); }) &&
               r_.property(o, "brush", [&](const QJsonValue& v) { return brush(v, out.brush); });
    }
    bool own(const QJsonObject& o, Image& out) {
        return r_.property(o, "picture", [&](const QJsonValue& v) { return picture(v, out.png); }) &&
               r_.property(o, "stretch", [&](const QJsonValue& v) { return r_.boolean(v, out.stretch); });
    }
    bool own(const QJsonObject& o, DbImage& out) {
        return r_.property(o, "dataField", [&](const QJsonValue& v) {
            return r_.string(v, out.dataField, 256);
        }) && r_.property(o, "stretch", [&](const QJsonValue& v) { return r_.boolean(v, out.stretch); });
    }
    bool own(const QJsonObject& o, RichText& out) {
        return r_.property(o, "text",
                           [&](const QJsonValue& v) { return r_.string(v, out.text, maxRichTextChars); });
    }
    bool own(const QJsonObject& o, RotatedLabel& out) {
        const auto whole = [&](int& field, int min, int max) {
            return [&, min, max](const QJsonValue& v) { return r_.integer(v, field, min, max); };
        };
        // The angle must already lie in 0..3599, the range setAngle keeps; aspect ratios start at
        // 1 and sizes at 0.
        return r_.property(o, "angle", whole(out.angle, 0, 3599)) &&
               r_.property(o, "fontWidth", whole(out.fontWidth, 0, 10000)) &&
               r_.property(o, "fontHeight", whole(out.fontHeight, 0, 10000)) &&
               r_.property(o, "xAspectRatio", whole(out.xAspectRatio, 1, 1000000)) &&
               r_.property(o, "yAspectRatio", whole(out.yAspectRatio, 1, 1000000)) &&
               r_.property(o, "autoFit", [&](const QJsonValue& v) { return r_.boolean(v, out.autoFit); }) &&
               r_.property(o, "textStyle",
                           [&](const QJsonValue& v) { return r_.choice(v, out.textStyle, textStyles); }) &&
               r_.property(o, "shadowColor",
                           [&](const QJsonValue& v) { return r_.color(v, out.shadowColor); }) &&
               r_.property(o, "shadowDepth", whole(out.shadowDepth, 0, 1000)) &&
               r_.property(o, "caption", [&](const QJsonValue& v) { return r_.string(v, out.caption); });
    }

    // The engine sums one column and computes nothing else, so another
    // expression would print wrong: it is refused here rather than on paper.
    bool expression(const QJsonValue& value, QString& out) {
        // Expressions may have up to 1024 characters; blank ones are accepted, and anything else
        // must pass parseSum.
        if (!r_.string(value, out, 1024))
            return false;
        if (!out.trimmed().isEmpty() && !parseSum(out))
            return r_.fail(
                QStringLiteral("expression \"%1\" is not the sum of one column").arg(out.left(60)));
        return true;
    }

    bool picture(const QJsonValue& value, QByteArray& out) {
        if (!value.isString())
            return r_.fail(QStringLiteral("not a text"));
        // The size is estimated from the text length before decoding: a text of 4000 characters
        // counts as 3000 bytes.
        const QString text = value.toString();
        // Four base64 characters carry three bytes.
        if (text.size() / 4 * 3 > maxPictureBytes)
            return r_.fail(QStringLiteral("picture of about %1 bytes, more than %2")
                               .arg(text.size() / 4 * 3)
                               .arg(maxPictureBytes));
        // An empty text means no picture and clears the bytes.
        if (text.isEmpty()) {
            out.clear();
            return true;
        }
        // Decoding aborts on characters outside base64 instead of skipping them.
        const auto decoded =
            QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return r_.fail(QStringLiteral("picture is not base64"));
        QByteArray png = *decoded;
        QBuffer buffer(&png);
        buffer.open(QIODevice::ReadOnly);
        // Only the PNG reader is used, so data in any other image format is refused.
        QImageReader image(&buffer, "PNG");
        // size() reads the header only, so an oversized picture is refused before read() decodes
        // its pixels.
        const QSize size = image.size();
        if (!image.canRead() || !size.isValid())
            return r_.fail(QStringLiteral("picture is not a PNG image"));
        if (size.width() > maxPictureSide || size.height() > maxPictureSide)
            return r_.fail(QStringLiteral("picture of %1 × %2 pixels, more than %3 a side")
                               .arg(size.width())
                               .arg(size.height())
                               .arg(maxPictureSide));
        // The full decode refuses data that is damaged past the header.
        if (image.read().isNull())
            return r_.fail(QStringLiteral("picture cannot be read: %1").arg(image.errorString()));
        // The decoded PNG bytes are kept, not the base64 text.
        out = std::move(png);
        return true;
    }

    // Items are found by name, so a name may not stand for two items.
    bool uniqueItemNames(const Report& report) {
        // Names are compared across all bands; empty names are skipped, so any number of items may
        // have none.
        QSet<QString> names;
        for (std::size_t b = 0; b < report.bands.size(); ++b)
            for (std::size_t i = 0; i < report.bands[b].items.size(); ++i) {
                const QString& name = common(report.bands[b].items[i]).name;
                if (name.isEmpty())
                    continue;
                if (names.contains(name)) {
                    // The Steps build bands[b].items[i].name on top of the "report" step still
                    // pushed by the caller, so the error points at the second item's name; fail
                    // copies the path before the Steps unwind.
                    const json::Step bands(path_, QStringLiteral("bands"));
                    const json::Step band(path_, int(b));
                    const json::Step items(path_, QStringLiteral("items"));
                    const json::Step item(path_, int(i));
                    const json::Step key(path_, QStringLiteral("name"));
                    return r_.fail(QStringLiteral("a second item named \"%1\"").arg(name.left(60)));
                }
                names.insert(name);
            }
        return true;
    }

    // Declared before r_, which keeps a reference to it, so it is built first.
    json::Path path_;
    PropertyReader r_{path_};
};

LayoutError errorAt(const QByteArray& bytes, const QString& reason, const json::Path& path) {
    // The offset comes from walking the raw bytes to the failed path, and stays -1 if that path is
    // not found there.
    return {reason, json::offsetOf(bytes, path), json::pathText(path)};
}

LayoutError errorAtOffset(const QByteArray& bytes, const QString& reason, qint64 offset) {
    // For refusals found in the raw text: the offset is kept within the input, and the path is
    // that of the last value started at or before it.
    offset = std::clamp<qint64>(offset, 0, bytes.size());
    return {reason, offset, json::pathText(json::pathAt(bytes, offset))};
}

} // namespace

// Writes the same envelope readLayout checks, with the current format name and version.
QByteArray writeLayout(const Report& report) {
    QJsonArray bands;
    for (const Band& band : report.bands)
        bands.append(bandJson(band));
    const QJsonObject body{{"name", report.name},
                           {"title", report.title},
                           {"page", pageJson(report.page)},
                           {"units", nameOf(unitNames, report.units)},
                           {"font", fontJson(report.font)},
                           {"frame", frameJson(report.frame)},
                           {"pageHeaderOnFirstPage", report.pageHeaderOnFirstPage},
                           {"pageFooterOnLastPage", report.pageFooterOnLastPage},
                           {"printIfEmpty", report.printIfEmpty},
                           {"dataSource", report.dataSourceName},
                           {"bands", bands}};
    const QJsonObject root{
        {"format", QString::fromLatin1(layoutFormatName)}, {"version", layoutVersion}, {"report", body}};
    // QJsonObject keeps its keys sorted by name, so the file's property order does not follow the
    // order used in this code.
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::variant<Report, LayoutError> readLayout(const QByteArray& bytes) {
    // Empty input is refused at offset 0 with no path.
    if (bytes.isEmpty())
        return LayoutError{QStringLiteral("the layout is empty"), 0, {}};
    // Oversized input is refused before parsing, with its place given at the size limit.
    if (bytes.size() > maxLayoutBytes)
        return errorAtOffset(
            bytes,
            QStringLiteral("the layout has %1 bytes, more than %2").arg(bytes.size()).arg(maxLayoutBytes),
            maxLayoutBytes);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    // Syntax errors are reported at the parser's offset, with the path of the value that holds it.
    if (parseError.error != QJsonParseError::NoError)
        return errorAtOffset(bytes, QStringLiteral("not JSON: %1").arg(parseError.errorString()),
                             parseError.offset);
    if (!document.isObject())
        return LayoutError{QStringLiteral("not a layout: the JSON is not an object"), 0, {}};
    const QJsonObject root = document.object();

    LayoutReader layout;
    PropertyReader& r = layout.reader();
    QString format;
    int version = 0;
    Report report;
    // The envelope goes through the same reader, so its keys are required and any other top-level
    // key is refused.
    r.object(QJsonValue(root), [&](const QJsonObject& o) {
        return r.property(o, "format", [&](const QJsonValue& v) {
            if (!r.string(v, format, 256))
                return false;
            if (format != QLatin1String(layoutFormatName))
                return r.fail(QStringLiteral("not a report layout: format \"%1\"").arg(format.left(60)));
            return true;
        }) && r.property(o, "version", [&](const QJsonValue& v) {
            // Versions from 1 up to layoutVersion are accepted; a newer file is refused with both
            // numbers in the message.
            if (!r.integer(v, version, 1, std::numeric_limits<int>::max()))
                return false;
            if (version > layoutVersion)
                return r.fail(QStringLiteral("layout version %1 is newer than this program "
                                             "reads (%2)")
                                  .arg(version)
                                  .arg(layoutVersion));
            return true;
        }) && r.property(o, "report", [&](const QJsonValue& v) { return layout.report(v, report); });
    });
    // The outcome is read from failed(), which holds the first refusal with its reason and path.
    if (r.failed())
        return errorAt(bytes, r.reason(), r.failedAt());
    // The report is returned only when nothing was refused.
    return report;
}

} // namespace rpt
