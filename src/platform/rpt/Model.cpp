/*
 * Supplies the small behaviours of the report model types. It parses a sum expression into a
 * source and a field, keeps an image's picture as PNG bytes, and joins rich text lines. It keeps a
 * rotated label's angle and size modes consistent, sets page sizes in tenths of a millimetre,
 * finds bands, and records each missing item name once.
 */
#include "platform/rpt/Items.h"
#include "platform/rpt/Report.h"
#include "platform/rpt/RotatedLabelGeometry.h"

#include <QBuffer>
#include <QDebug>
#include <QRegularExpression>

#include <cmath>

namespace rpt {

// Anything but a whole sum call gives nullopt; "sum([Net Price])" gives no source and field "Net
// Price", and "SUM(Orders.total)" gives source "Orders" and field "total".
std::optional<SumOf> parseSum(const QString& expression) {
    // sum([field]), sum(field), sum(Source.field); blanks around the parts.
    static const QRegularExpression form(QStringLiteral(R"(^\s*sum\s*\(\s*(?:\[\s*([^\[\]]+?)\s*\]|)"
                                                        R"((?:([A-Za-z_]\w*)\s*\.\s*)?(\w+))\s*\)\s*$)"),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch match = form.match(expression);
    if (!match.hasMatch())
        return std::nullopt;
    // Group 1 is the bracket form; otherwise groups 2 and 3 hold the optional source and the
    // field.
    if (match.capturedLength(1) > 0)
        return SumOf{QString(), match.captured(1)};
    return SumOf{match.captured(2), match.captured(3)};
}

void Image::setPicture(const QImage& picture) {
    // A null picture leaves png empty, so picture() then returns a null image.
    png.clear();
    if (picture.isNull())
        return;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
}

QImage Image::picture() const {
    QImage picture;
    picture.loadFromData(png, "PNG");
    return picture;
}

void RichText::addLine(const QString& line) {
    // Lines are joined with no trailing newline: adding "a" then "b" gives "a\nb".
    if (!text.isEmpty())
        text += QLatin1Char('\n');
    text += line;
}

void RotatedLabel::setAngle(int tenths) {
    // Wraps into 0..3599 tenths of a degree; -900 % 3600 is -900 here, which becomes 2700.
    angle = tenths % 3600;
    if (angle < 0)
        angle += 3600;
}

// Auto-size on ends auto-fit even when auto-size was on already (auto-fit
// does not turn it off by itself).
void RotatedLabel::setAutoSize(bool on) {
    if (on)
        setAutoFit(false); // turns auto-size off on its way
    autoSize = on;
}

void RotatedLabel::setAutoFit(bool on) {
    // Returning on no change keeps the size from being rescaled twice.
    if (on == autoFit)
        return;
    autoFit = on;
    if (on) {
        // Aspect ratios are in thousandths: width 500 with xAspectRatio 2000 becomes 250 here, and
        // 500 again when turned off.
        width = roundHalfEven(width * 1000.0 / xAspectRatio);
        height = roundHalfEven(height * 1000.0 / yAspectRatio);
    } else {
        autoSize = false;
        width = roundHalfEven(width * xAspectRatio / 1000.0);
        height = roundHalfEven(height * yAspectRatio / 1000.0);
    }
}

ItemBase& common(Item& item) {
    return std::visit([](auto& kind) -> ItemBase& { return kind; }, item);
}

const ItemBase& common(const Item& item) {
    return std::visit([](const auto& kind) -> const ItemBase& { return kind; }, item);
}

void PageSetup::setPaper(QPageSize::PageSizeId id, Orientation turned) {
    paper = id;
    orientation = turned;
    const QSizeF mm = QPageSize(id).size(QPageSize::Millimeter);
    // For A4 this gives width 2100 and length 2970 in portrait, swapped otherwise.
    const double shorter = std::round(std::min(mm.width(), mm.height()) * 10);
    const double longer = std::round(std::max(mm.width(), mm.height()) * 10);
    width = turned == Orientation::Portrait ? shorter : longer;
    length = turned == Orientation::Portrait ? longer : shorter;
}

void PageSetup::setCustom(double widthTenths, double lengthTenths) {
    paper = QPageSize::Custom;
    width = widthTenths;
    length = lengthTenths;
}

Band* Report::band(BandKind kind) {
    for (Band& b : bands)
        if (b.kind == kind)
            return &b;
    return nullptr;
}

const Band* Report::band(BandKind kind) const {
    for (const Band& b : bands)
        if (b.kind == kind)
            return &b;
    return nullptr;
}

void Report::noteMissing(const QString& itemName) {
    // Each name is kept and warned about only once.
    if (missing_.contains(itemName))
        return;
    missing_.append(itemName);
    qWarning().noquote() << QStringLiteral(
                                "report %1: no item \"%2\" of the kind asked for; it prints nothing")
                                .arg(name, itemName);
}

} // namespace rpt
