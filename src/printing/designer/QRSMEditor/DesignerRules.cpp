/*
 * Holds the designer's window-free rules as plain functions over report data. These are the
 * defaults for a newly placed item, chosen by its variant kind; the refresh that repairs sizes and
 * pulls items back inside their band; and the zoom that fits a length into the window.
 * RefreshGeometry walks each band and fixes its height before handing each item to refreshItem.
 * refreshItem works on the item's common base fields and reports whether any of them changed.
 * Rounding for the shape offset and for the zoom goes through roundEven.
 */
#include "printing/designer/QRSMEditor/DesignerRules.h"

#include <cmath>

namespace printing {

namespace designerrules {

// Rounds to the nearest whole number, halves to the even neighbour.
double roundEven(double value) {
    // std::nearbyint follows the current rounding mode, by default to the nearest value with
    // halves to even: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

// The band's items are placed relative to it; the band is as wide as the
// page between its margins.
bool refreshItem(rpt::Item& item, double bandWidth, double bandHeight) {
    rpt::ItemBase& base = rpt::common(item);
    // A copy of the base fields taken before any change, compared at the end to tell whether
    // anything moved or grew.
    const rpt::ItemBase before = base;
    const bool shape = std::holds_alternative<rpt::Shape>(item);
    // Sizes are repaired before positions, so the right and bottom clamps below use the repaired
    // width and height.
    if (base.width <= 0)
        base.width = 5;
    if (base.height <= 0)
        base.height = 5;
    if (base.left < 0)
        base.left = 0;
    if (base.top < 0)
        base.top = 0;
    // For a band 600 wide the right limit is 597: a text 100 wide at left 650 moves to 497, and a
    // shape 100 wide moves to 597 - 50 = 547.
    const double right = bandWidth - 3;
    if (base.left > right)
        base.left = shape ? right - roundEven(base.width / 2) : right - base.width;
    const double bottom = bandHeight - 4;
    // A shape's top goes to the limit itself, while any other item is lifted by its full height.
    if (base.top > bottom)
        base.top = shape ? bottom : bottom - base.height;
    return base.left != before.left || base.top != before.top || base.width != before.width ||
           base.height != before.height;
}

} // namespace designerrules

// Each alternative is matched at compile time; kinds not listed here keep the values they already
// have.
void ApplyPlacedDefaults(rpt::Item& item) {
    std::visit(
        [](auto& placed) {
            using T = std::decay_t<decltype(placed)>;
            if constexpr (std::is_same_v<T, rpt::RotatedLabel>) {
                placed.caption = QStringLiteral("请输入艺术字标题");
                placed.width = 120;
                placed.fontColor = Qt::black;
                placed.setAutoSize(true);
                placed.setAutoFit(true);
            } else if constexpr (std::is_same_v<T, rpt::Label>) {
                placed.caption = QStringLiteral("请输入标签标题");
                placed.width = 120;
                placed.parentFont = true;
                placed.fontColor = Qt::black;
                placed.autoSize = true;
            } else if constexpr (std::is_same_v<T, rpt::Image>) {
                placed.frame.style = rpt::LineStyle::Solid;
                placed.frame.width = 1;
            } else if constexpr (std::is_same_v<T, rpt::Shape>) {
                placed.pen.style = rpt::LineStyle::Solid;
                placed.pen.width = 1;
            } else if constexpr (std::is_same_v<T, rpt::DataText>) {
                placed.parentFont = true;
                placed.dataField = QStringLiteral("请选择字段名称");
            } else if constexpr (std::is_same_v<T, rpt::Expr>) {
                placed.parentFont = true;
                placed.alignment = rpt::Alignment::Right;
                placed.designCaption = QStringLiteral("请选择求和字段");
            } else if constexpr (std::is_same_v<T, rpt::SysData>) {
                placed.kind = rpt::SysDataKind::Date;
            }
        },
        item);
}

bool RefreshGeometry(rpt::Report& report) {
    bool moved = false;
    const double bandWidth = report.page.printableWidthPixels();
    for (rpt::Band& band : report.bands) {
        // The band height is repaired first, so its items are clamped against 5 rather than
        // against a height of 0 or less.
        if (band.height <= 0) {
            band.height = 5;
            moved = true;
        }
        for (rpt::Item& item : band.items)
            moved = designerrules::refreshItem(item, bandWidth, band.height) || moved;
    }
    return moved;
}

int FitZoom(double windowLength, double reportLength) {
    // A report length of 0 or less would divide by zero, so the zoom stays at 100.
    if (reportLength <= 0)
        return 100;
    // A window 210 long over a report 380 long gives 52.5, which rounds to 52; 800 over 1000 gives
    // 76.
    return int(designerrules::roundEven(windowLength * 95 / reportLength));
}

} // namespace printing
