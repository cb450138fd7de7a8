#pragma once

#include "platform/rpt/Report.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The page-settings dialog's values as plain texts and ticks, read from a
// report and applied to it, so the rules are tested without the window.
// Measures are shown in the report's units: page values are kept in tenths
// of a millimetre and band heights in pixels, and shown as "##0.00".
namespace printing {

// Bands in the order of rpt::BandKind: title, page header, column header,
// detail, summary, page footer.
inline constexpr int bandKindCount = 6;

struct PageSetEntries {
    QString paper; // one of PaperNames()
    QString width, length;
    bool landscape = false;
    QString topMargin, bottomMargin, leftMargin, rightMargin, columnSpace;
    QString columns;
    rpt::Units units = rpt::Units::Millimetres;
    QString fontName, fontSize;
    bool frameTop = false, frameBottom = false, frameLeft = false, frameRight = false;
    QColor frameColor;
    QString frameWidth;
    std::array<bool, bandKindCount> bands{};
    std::array<QString, bandKindCount> heights; // empty for a band the report lacks
    bool firstPageHeader = false, lastPageFooter = false;

    friend bool operator==(const PageSetEntries&, const PageSetEntries&) = default;
};

// Why an apply was refused, and the control to put right.
struct PageSetRefusal {
    QString message;
    QString control;
};

// The name of every paper the engine knows ("A4", "Letter" …) and
// "Custom", sorted.
QStringList PaperNames();
QString PaperName(QPageSize::PageSizeId paper);

// "##0.00": two decimals, no grouping.
QString MeasureText(double value);

// A length in tenths of a millimetre in the units, across the page or down
// it (a character is a tenth of an inch across and a sixth of an inch
// down, as on a line printer); and back.
enum class Axis { Across, Down };
double TenthsToUnits(double tenths, rpt::Units units, Axis axis);
double UnitsToTenths(double value, rpt::Units units, Axis axis);

PageSetEntries LoadPageSet(const rpt::Report& report);

// Applies the entries in this order: paper (custom paper takes width and
// length), orientation, margins, column spacing and columns, font, frame,
// bands (page header, title, column header, detail, summary, page footer:
// a band is there exactly when ticked; a ticked band with a height takes
// it, a new one without a height keeps the engine's default), units, the two
// options. Measures are read in the report's units as they were before.
// An entry whose text is still the one `loaded` showed keeps the report's
// exact value, so an apply without changes changes nothing however the
// values were rounded for showing. Every entry is checked first: a refusal
// leaves the report as it was.
std::optional<PageSetRefusal> ApplyPageSet(const PageSetEntries& entries, const PageSetEntries& loaded,
                                           rpt::Report& report);

// The check of a measure when its field is left: the text to show ("##0.00"
// for a number), or nothing when the value is above 1000 ("Value too big":
// the field gets back its text from before the edit). An empty text or one
// that is no number stays as it is; the apply refuses it.
std::optional<QString> CheckedMeasure(const QString& text);

// An up-down arrow on a whole-number field: the field's whole number moved
// by delta, kept within lowest..highest.
QString StepWhole(const QString& text, int delta, int lowest, int highest);

} // namespace printing
