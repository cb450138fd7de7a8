/*
 * Converts between a report's page setup and the text entries of the page-set dialog. LoadPageSet
 * turns stored tenths of a millimetre into two-decimal texts in the report's units. ApplyPageSet
 * first reads every entry through EntryReader, refusing the whole apply at the first bad one, and
 * only then writes the page, font, frame, bands and units. Texts equal to the loaded ones keep the
 * stored values exactly rather than being parsed again. Paper naming, unit conversion, the
 * per-field measure check and the arrow stepping used by the dialog are here too.
 */
#include "printing/designer/QRSMPageSet/QRSMPageSetValues.h"

#include <QPageSize>

#include <algorithm>
#include <cmath>
#include <utility>

namespace printing {

namespace {

// Object names of the dialog's height fields, indexed by band kind, so that a refusal can put the
// focus on the right field.
const char* const bandHeightControls[bandKindCount] = {"TitleLength",        "PageHeaderLength",
                                                       "ColumnHeaderLength", "DetailLength",
                                                       "SummaryLength",      "PageFooterLength"};
// Indexed by int(kind), so the order follows the BandKind values.
const char* const newBandNames[bandKindCount] = {"TitleBand",  "PageHeaderBand", "ColumnHeaderBand",
                                                 "DetailBand", "SummaryBand",    "PageFooterBand"};
// The order in which the bands are applied.
constexpr rpt::BandKind bandApplyOrder[bandKindCount] = {
    rpt::BandKind::PageHeader, rpt::BandKind::Title,   rpt::BandKind::ColumnHeader,
    rpt::BandKind::Detail,     rpt::BandKind::Summary, rpt::BandKind::PageFooter};

// Millimetres per unit, across and down.
double millimetresPer(rpt::Units units, Axis axis) {
    // Pixels count 96 to the inch, and Native is a tenth of a millimetre, so a Native value is
    // already in tenths. For Characters, 10 across make 25.4 mm, or 254 tenths.
    switch (units) {
    case rpt::Units::Millimetres:
        return 1;
    case rpt::Units::Inches:
        return 25.4;
    case rpt::Units::Pixels:
        return 25.4 / 96;
    case rpt::Units::Characters:
        return axis == Axis::Across ? 2.54 : 25.4 / 6;
    case rpt::Units::Native:
        return 0.1;
    }
    // Reached only by a value outside the listed units, which is then treated as millimetres.
    return 1;
}

// Surrounding spaces are allowed, but negatives, infinities, NaN and non-numbers all give no
// value.
std::optional<double> measureValue(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 0)
        return std::nullopt;
    return value;
}

// Reads the entries before anything is changed; the first entry that cannot
// be applied refuses the whole apply.
class EntryReader {
  public:
    explicit EntryReader(rpt::Units units) : units_(units) {}

    std::optional<PageSetRefusal> refusal;

    // The measure in tenths of a millimetre; `exact` when the text is the
    // one loaded.
    double tenths(const QString& text, const QString& loadedText, double exact, Axis axis,
                  const char* control) {
        // Once one entry has been refused, later entries are not read, so only the first fault is
        // reported.
        if (refusal || text == loadedText)
            return exact;
        if (const std::optional<double> value = measureValue(text))
            return UnitsToTenths(*value, units_, axis);
        refuse(QStringLiteral("请输入数字"), control);
        return exact;
    }

    int whole(const QString& text, const QString& loadedText, int exact, int lowest, int highest,
              const char* control) {
        if (refusal || text == loadedText)
            return exact;
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        if (!ok) {
            refuse(QStringLiteral("请输入整数"), control);
            return exact;
        }
        // An out-of-range value is still returned, but the refusal makes ApplyPageSet discard it.
        if (value < lowest || value > highest)
            refuse(QStringLiteral("请输入%1到%2之间的整数").arg(lowest).arg(highest), control);
        return value;
    }

    // Only the first refusal is kept, so the message and the focused control always belong to the
    // same entry.
    void refuse(const QString& message, const char* control) {
        if (!refusal)
            refusal = PageSetRefusal{message, QString::fromLatin1(control)};
    }

  private:
    rpt::Units units_;
};

// The band takes the report's font. Its name is the first free number on its stem: if DetailBand1
// exists, the new band is DetailBand2.
void addPageSetBand(rpt::Report& report, rpt::BandKind kind) {
    rpt::Band band;
    band.kind = kind;
    band.font = report.font;
    const QString stem = QString::fromLatin1(newBandNames[int(kind)]);
    for (int n = 1;; ++n) {
        band.name = stem + QString::number(n);
        const bool taken = std::any_of(report.bands.begin(), report.bands.end(),
                                       [&](const rpt::Band& b) { return b.name == band.name; });
        if (!taken)
            break;
    }
    // Inserted before the first band of a higher kind, which keeps bands grouped in kind order
    // when they already are.
    auto at = std::find_if(report.bands.begin(), report.bands.end(),
                           [&](const rpt::Band& b) { return int(b.kind) > int(kind); });
    report.bands.insert(at, std::move(band));
}

// Removes every band of that kind, not just the first.
void removePageSetBand(rpt::Report& report, rpt::BandKind kind) {
    std::erase_if(report.bands, [&](const rpt::Band& b) { return b.kind == kind; });
}

} // namespace

QString PaperName(QPageSize::PageSizeId paper) {
    return paper == QPageSize::Custom ? QStringLiteral("Custom") : QPageSize::key(paper);
}

// Duplicate keys are dropped, and sorting means a row's position does not match a paper id.
QStringList PaperNames() {
    QStringList names;
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id)
        names << PaperName(QPageSize::PageSizeId(id));
    names.removeDuplicates();
    names.sort();
    return names;
}

QString MeasureText(double value) {
    return QString::number(value, 'f', 2);
}

double TenthsToUnits(double tenths, rpt::Units units, Axis axis) {
    return tenths / 10.0 / millimetresPer(units, axis);
}

double UnitsToTenths(double value, rpt::Units units, Axis axis) {
    return value * millimetresPer(units, axis) * 10.0;
}

PageSetEntries LoadPageSet(const rpt::Report& report) {
    const rpt::PageSetup& page = report.page;
    const auto shown = [&](double tenths, Axis axis) {
        return MeasureText(TenthsToUnits(tenths, report.units, axis));
    };
    PageSetEntries e;
    e.paper = PaperName(page.paper);
    e.width = shown(page.width, Axis::Across);
    e.length = shown(page.length, Axis::Down);
    e.landscape = page.orientation == rpt::Orientation::Landscape;
    e.topMargin = shown(page.topMargin, Axis::Down);
    e.bottomMargin = shown(page.bottomMargin, Axis::Down);
    e.leftMargin = shown(page.leftMargin, Axis::Across);
    e.rightMargin = shown(page.rightMargin, Axis::Across);
    e.columnSpace = shown(page.columnSpace, Axis::Across);
    e.columns = QString::number(page.columns);
    e.units = report.units;
    e.fontName = report.font.family;
    // The font size is shown rounded to whole points, so a fractional size only changes if its
    // text is edited.
    e.fontSize = QString::number(std::lround(report.font.points));
    e.frameTop = report.frame.top;
    e.frameBottom = report.frame.bottom;
    e.frameLeft = report.frame.left;
    e.frameRight = report.frame.right;
    e.frameColor = report.frame.color;
    e.frameWidth = QString::number(std::lround(report.frame.width));
    // If several bands share a kind, the last one's height is the one shown.
    for (const rpt::Band& band : report.bands) {
        e.bands[int(band.kind)] = true;
        e.heights[int(band.kind)] = shown(rpt::pixelsToTenths(band.height), Axis::Down);
    }
    e.firstPageHeader = report.pageHeaderOnFirstPage;
    e.lastPageFooter = report.pageFooterOnLastPage;
    return e;
}

std::optional<PageSetRefusal> ApplyPageSet(const PageSetEntries& entries, const PageSetEntries& loaded,
                                           rpt::Report& report) {
    // Entries are read in the report's current units, even when the same apply changes the units
    // at the end.
    EntryReader read(report.units);
    rpt::PageSetup page = report.page;
    const rpt::Orientation orientation =
        entries.landscape ? rpt::Orientation::Landscape : rpt::Orientation::Portrait;

    // The first paper of the engine's order that bears the name.
    std::optional<QPageSize::PageSizeId> paper;
    // When several ids share a name, the lowest id wins; an empty or unknown name leaves paper
    // empty.
    for (int id = 0; id <= int(QPageSize::LastPageSize) && !paper; ++id)
        if (PaperName(QPageSize::PageSizeId(id)) == entries.paper)
            paper = QPageSize::PageSizeId(id);
    if (paper == QPageSize::Custom) {
        const double width = read.tenths(entries.width, loaded.width, page.width, Axis::Across, "PageWidth");
        const double length =
            read.tenths(entries.length, loaded.length, page.length, Axis::Down, "PageLength");
        if (!read.refusal && (width <= 0 || length <= 0))
            read.refuse(QStringLiteral("纸张的宽度和长度必须大于0"), width <= 0 ? "PageWidth" : "PageLength");
        // The custom size is set even when it was refused, but a refused page is never copied into
        // the report.
        page.setCustom(width, length);
        page.orientation = orientation;
    } else if (paper) {
        page.setPaper(*paper, orientation);
    } else {
        page.orientation = orientation;
    }
    page.topMargin =
        read.tenths(entries.topMargin, loaded.topMargin, page.topMargin, Axis::Down, "Topmargin");
    page.bottomMargin =
        read.tenths(entries.bottomMargin, loaded.bottomMargin, page.bottomMargin, Axis::Down, "BottomMargin");
    page.leftMargin =
        read.tenths(entries.leftMargin, loaded.leftMargin, page.leftMargin, Axis::Across, "LeftMargin");
    page.rightMargin =
        read.tenths(entries.rightMargin, loaded.rightMargin, page.rightMargin, Axis::Across, "RightMargin");
    page.columnSpace =
        read.tenths(entries.columnSpace, loaded.columnSpace, page.columnSpace, Axis::Across, "ColumnMargin");
    page.columns = read.whole(entries.columns, loaded.columns, page.columns, 1, 100, "Columns");
    // A page without room between its margins could not be printed, nor
    // saved and opened again.
    if (!read.refusal && page.leftMargin + page.rightMargin >= page.width)
        read.refuse(QStringLiteral("页边距超出了纸张，请减小页边距"), "LeftMargin");
    if (!read.refusal && page.topMargin + page.bottomMargin >= page.length)
        read.refuse(QStringLiteral("页边距超出了纸张，请减小页边距"), "Topmargin");

    // The 0 given for unchanged text is never written back, because the font size is only assigned
    // when its text differs from the loaded one.
    const int points = read.whole(entries.fontSize, loaded.fontSize, 0, 1, 1000, "FontSize");
    const int frameWidth = read.whole(entries.frameWidth, loaded.frameWidth, 0, 0, 1000, "PageFramePenWidth");

    std::array<std::optional<double>, bandKindCount> heights;
    for (int kind = 0; kind < bandKindCount; ++kind) {
        const QString& text = entries.heights[kind];
        // A band that is turned off, or whose height is empty or unchanged, keeps its current
        // height.
        if (!entries.bands[kind] || text.trimmed().isEmpty() || text == loaded.heights[kind])
            continue;
        // An empty loaded text never equals the non-empty text that reaches here, so the text is
        // always parsed.
        const double tenths = read.tenths(text, QString(), 0, Axis::Down, bandHeightControls[kind]);
        heights[kind] = rpt::tenthsToPixels(tenths);
    }
    // Nothing has been written to the report before this point, so a refusal leaves it exactly as
    // it was.
    if (read.refusal)
        return read.refusal;

    report.page = page;
    report.font.family = entries.fontName;
    if (entries.fontSize != loaded.fontSize)
        report.font.points = points;
    report.frame.top = entries.frameTop;
    report.frame.bottom = entries.frameBottom;
    report.frame.left = entries.frameLeft;
    report.frame.right = entries.frameRight;
    report.frame.color = entries.frameColor;
    if (entries.frameWidth != loaded.frameWidth)
        report.frame.width = frameWidth;
    for (rpt::BandKind kind : bandApplyOrder) {
        const int k = int(kind);
        // An unchecked band kind is removed along with all its bands, and a checked one that is
        // missing is created with a new name.
        if (!entries.bands[k]) {
            removePageSetBand(report, kind);
            continue;
        }
        if (!report.band(kind))
            addPageSetBand(report, kind);
        if (heights[k])
            report.band(kind)->height = *heights[k];
    }
    // Units are written last, after every measure was read in the old units.
    report.units = entries.units;
    report.pageHeaderOnFirstPage = entries.firstPageHeader;
    report.pageFooterOnLastPage = entries.lastPageFooter;
    return std::nullopt;
}

std::optional<QString> CheckedMeasure(const QString& text) {
    const std::optional<double> value = measureValue(text);
    if (!value)
        return text;
    // Values up to 1000 pass, in whatever unit the field holds.
    if (*value > 1000)
        return std::nullopt;
    return MeasureText(*value);
}

QString StepWhole(const QString& text, int delta, int lowest, int highest) {
    const std::optional<double> value = measureValue(text);
    // A non-number starts from lowest. A value above highest is first capped, so "150" stepped up
    // within 1 to 100 stays "100", and "abc" stepped up within 1 to 100 gives "2".
    const int current = value ? int(std::trunc(std::min(*value, double(highest)))) : lowest;
    return QString::number(std::clamp(current + delta, lowest, highest));
}

} // namespace printing
