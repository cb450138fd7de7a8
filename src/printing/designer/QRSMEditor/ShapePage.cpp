/*
 * Builds the property page for a shape item and keeps it two-way. fillControls copies the current
 * shape's kind, colours, pen width and box into the controls, and each control writes its edit
 * straight back through write<rpt::Shape>, wrapped in ui::guarded. The fill button is enabled only
 * for rectangles and circles. Choosing a fill colour also makes the brush solid. The four box spin
 * boxes share one handler loop over pointers to the ItemBase members they set.
 */
#include "printing/designer/QRSMEditor/ShapePage.h"

#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace printing {

namespace shapepage {

// In the order of rpt::ShapeKind.
const QStringList& kindNames() {
    // A combo row is cast straight to rpt::ShapeKind, so a new kind needs its name added here at
    // the same place. For example, row 3 becomes the fourth enum value.
    static const QStringList names = {QStringLiteral("矩形"),       QStringLiteral("圆形"),
                                      QStringLiteral("垂直线"),     QStringLiteral("水平线"),
                                      QStringLiteral("水平平行线"), QStringLiteral("垂直平行线")};
    return names;
}

// Only a closed outline has an inside to fill.
bool hasInside(rpt::ShapeKind kind) {
    return kind == rpt::ShapeKind::Rectangle || kind == rpt::ShapeKind::Circle;
}

} // namespace shapepage

TShapePage::TShapePage(PageTarget target, QWidget* parent) : PropertyPage(std::move(target), parent) {
    setObjectName("tsShape");
    // All caption labels are made through this one pointer, so it ends up holding only the last.
    // Nothing reads it after layout.
    QLabel* caption = nullptr;
    ui::place(
        this,
        {
            {"lShpStyle", ui::make<QLabel>(caption), QStringLiteral("形状"), {8, 10}},
            {"eShpStyle", ui::make<QComboBox>(eShpStyle), {}, {44, 6, 110, 22}},
            {"BtnShpFill", ui::make<QPushButton>(BtnShpFill), QStringLiteral("填充色"), {8, 38, 64, 24}},
            {"eShpFill", ui::make<QLabel>(eShpFill), {}, {78, 40, 24, 20}},
            {"BtnShpPen", ui::make<QPushButton>(BtnShpPen), QStringLiteral("线条色"), {8, 70, 64, 24}},
            {"eShpPen", ui::make<QLabel>(eShpPen), {}, {78, 72, 24, 20}},
            {"lShpPenWidth", ui::make<QLabel>(caption), QStringLiteral("线宽"), {120, 42}},
            {"eShpPenWidth", ui::make<QSpinBox>(eShpPenWidth), {}, {156, 38, 56, 22}},
            {"lShpX", ui::make<QLabel>(caption), QStringLiteral("左"), {240, 10}},
            {"eShpX", ui::make<QSpinBox>(eShpX), {}, {260, 6, 70, 22}},
            {"lShpY", ui::make<QLabel>(caption), QStringLiteral("上"), {348, 10}},
            {"eShpY", ui::make<QSpinBox>(eShpY), {}, {368, 6, 70, 22}},
            {"lShpWidth", ui::make<QLabel>(caption), QStringLiteral("宽"), {240, 42}},
            {"eShpWidth", ui::make<QSpinBox>(eShpWidth), {}, {260, 38, 70, 22}},
            {"lShpHeight", ui::make<QLabel>(caption), QStringLiteral("高"), {348, 42}},
            {"eShpHeight", ui::make<QSpinBox>(eShpHeight), {}, {368, 38, 70, 22}},
        });
    eShpStyle->addItems(shapepage::kindNames());
    makeSwatch(eShpFill);
    makeSwatch(eShpPen);
    // The spin boxes hold ints, so widths and box values written back from them are always whole
    // numbers.
    eShpPenWidth->setRange(1, 20);
    setPositionRange(eShpX);
    setPositionRange(eShpY);
    eShpWidth->setRange(1, 2000);
    eShpHeight->setRange(1, 2000);

    // Index -1 comes when the list is cleared or nothing is chosen, and it must not be cast to a
    // kind.
    connect(eShpStyle, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0)
            return;
        const auto kind = static_cast<rpt::ShapeKind>(index);
        // The fill button is brought in line with the new kind before the shape is written.
        showFillEnabled(kind);
        ui::guarded([&] { write<rpt::Shape>([&](rpt::Shape& shape) { shape.kind = kind; }); });
    });
    connect(BtnShpFill, &QPushButton::clicked, this, [this] { ui::guarded([this] { chooseFill(); }); });
    connect(BtnShpPen, &QPushButton::clicked, this, [this] { ui::guarded([this] { choosePen(); }); });
    connect(eShpPenWidth, &QSpinBox::valueChanged, this, [this](int value) {
        ui::guarded([&] { write<rpt::Shape>([&](rpt::Shape& shape) { shape.pen.width = value; }); });
    });
    // Pointers to ItemBase members let one loop connect all four box spin boxes. For example, 150
    // typed into eShpWidth becomes shape.width = 150.0.
    const std::pair<QSpinBox*, double rpt::ItemBase::*> boxEdits[] = {
        {eShpX, &rpt::ItemBase::left},
        {eShpY, &rpt::ItemBase::top},
        {eShpWidth, &rpt::ItemBase::width},
        {eShpHeight, &rpt::ItemBase::height},
    };
    for (const auto& [spin, member] : boxEdits) {
        // member is captured by value because the table is a local array that is gone once the
        // constructor returns.
        connect(spin, &QSpinBox::valueChanged, this, [this, member](int value) {
            ui::guarded([&] { write<rpt::Shape>([&](rpt::Shape& shape) { shape.*member = value; }); });
        });
    }
}

void TShapePage::fillControls() {
    const rpt::Shape* shape = current<rpt::Shape>();
    if (!shape)
        return;
    // The stored kind becomes the combo row directly, the reverse of the cast in the style
    // handler.
    eShpStyle->setCurrentIndex(static_cast<int>(shape->kind));
    showFillEnabled(shape->kind);
    showSwatch(eShpFill, shape->brush.color);
    showSwatch(eShpPen, shape->pen.color);
    // Stored doubles are rounded to the nearest whole number for the int spin boxes, so 2.5 shows
    // as 3.
    eShpPenWidth->setValue(qRound(shape->pen.width));
    eShpX->setValue(qRound(shape->left));
    eShpY->setValue(qRound(shape->top));
    eShpWidth->setValue(qRound(shape->width));
    eShpHeight->setValue(qRound(shape->height));
}

void TShapePage::showFillEnabled(rpt::ShapeKind kind) {
    BtnShpFill->setEnabled(shapepage::hasInside(kind));
}

void TShapePage::chooseFill() {
    if (!current<rpt::Shape>())
        return;
    // The dialog starts from the swatch's colour. A cancelled dialog returns an empty optional and
    // leaves both shape and swatch untouched.
    const std::optional<QColor> colour = chooseColor(swatchColour(eShpFill));
    if (!colour)
        return;
    // The swatch is updated first, so it matches the colour written next.
    showSwatch(eShpFill, *colour);
    write<rpt::Shape>([&](rpt::Shape& shape) {
        shape.brush.color = *colour;
        // A chosen fill colour is meant to show, also on a shape left unfilled.
        shape.brush.style = rpt::BrushStyle::Solid;
    });
}

void TShapePage::choosePen() {
    if (!current<rpt::Shape>())
        return;
    const std::optional<QColor> colour = chooseColor(swatchColour(eShpPen));
    if (!colour)
        return;
    showSwatch(eShpPen, *colour);
    // Unlike the fill, the pen keeps whatever style it had; only its colour changes.
    write<rpt::Shape>([&](rpt::Shape& shape) { shape.pen.color = *colour; });
}

} // namespace printing
