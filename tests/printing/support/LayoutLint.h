#pragma once

#include <QPageSize>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// What every built-in layout file must keep so its form and its print
// routines find what they fill and the page comes out as designed: the
// paper, the page values, the band heights and the item names. Each layout
// form's test file adds the rows of its layouts; one test walks them all and
// fails for a layout file that has no row.
namespace rpt {
enum class BandKind;
}

namespace layoutlint {

struct BandHeight {
    // A band's name, or a band kind ("title", "pageHeader", "detail",
    // "summary", "pageFooter") for the first band of that kind.
    QString band;
    // Pixels at 96 per inch; a height designed in millimetres is
    // mm × 96 / 25.4 (within half a pixel).
    double pixels = 0;
};

struct Row {
    QString layout; // "TQROut_F/QRaOutMemo": share/zuqsoft/layouts/TQROut_F/QRaOutMemo.json
    QPageSize::PageSizeId paper = QPageSize::Custom;
    bool landscape = false;
    // Bottom margin, length, top margin, width, left margin, right margin
    // and column space, in tenths of a millimetre.
    std::array<double, 7> page{};
    std::vector<BandHeight> bands;
    QStringList items; // the names the form's handlers and the fillers use
};

// Adds rows to the table; returns true so that a test file can add its rows
// from a namespace-scope initialiser.
bool addRows(std::vector<Row> rows);
const std::vector<Row>& rows();

// A band kind as the rows and the layout files spell it ("pageHeader").
const char* bandKindWord(rpt::BandKind kind);

} // namespace layoutlint
