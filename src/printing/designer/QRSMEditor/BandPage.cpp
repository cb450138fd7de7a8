/*
 * Edits the current band through one set of controls. fillControls copies the band's frame,
 * colours, font and height into the controls, along with the font colour of its first fixed text.
 * Each control's signal writes its one value back through writeBand inside ui::guarded. Font
 * changes go through writeFont, which applies the same change to the band font and to every Label
 * item in the band. The three colour buttons open a chooser seeded with the swatch's colour and
 * write only when a colour is chosen.
 */
#include "printing/designer/QRSMEditor/BandPage.h"

#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace printing {

TBandPage::TBandPage(PageTarget target, QWidget* parent) : PropertyPage(std::move(target), parent) {
    setObjectName("tsBand");
    // One pointer takes every caption label in turn; the labels are only placed and never read
    // again, so none is kept in a field.
    QLabel* caption = nullptr;
    ui::place(
        this,
        {
            {"BtnTop", ui::make<QPushButton>(BtnTop), QStringLiteral("上边框"), {8, 6, 64, 24}},
            {"BtnBottom", ui::make<QPushButton>(BtnBottom), QStringLiteral("下边框"), {76, 6, 64, 24}},
            {"BtnLeft", ui::make<QPushButton>(BtnLeft), QStringLiteral("左边框"), {8, 36, 64, 24}},
            {"BtnRight", ui::make<QPushButton>(BtnRight), QStringLiteral("右边框"), {76, 36, 64, 24}},
            {"lBandFrameWidth", ui::make<QLabel>(caption), QStringLiteral("边框宽度"), {8, 72}},
            {"wBandFrameWidth", ui::make<QSpinBox>(wBandFrameWidth), {}, {76, 68, 64, 22}},
            {"BtnShapPen", ui::make<QPushButton>(BtnShapPen), QStringLiteral("边框色"), {156, 6, 64, 24}},
            {"wShapPen", ui::make<QLabel>(wShapPen), {}, {226, 8, 24, 20}},
            {"BtnBandFull", ui::make<QPushButton>(BtnBandFull), QStringLiteral("底色"), {156, 36, 64, 24}},
            {"wBandFull", ui::make<QLabel>(wBandFull), {}, {226, 38, 24, 20}},
            {"lBandHeight", ui::make<QLabel>(caption), QStringLiteral("高度"), {156, 72}},
            {"wBandHeight", ui::make<QSpinBox>(wBandHeight), {}, {190, 68, 64, 22}},
            {"lBandFont", ui::make<QLabel>(caption), QStringLiteral("字体"), {272, 10}},
            {"wBandFont", ui::make<QComboBox>(wBandFont), {}, {306, 6, 150, 22}},
            {"lBandSize", ui::make<QLabel>(caption), QStringLiteral("大小"), {466, 10}},
            {"wBandSize", ui::make<QComboBox>(wBandSize), {}, {500, 6, 56, 22}},
            {"wBandFontBold", ui::make<QCheckBox>(wBandFontBold), QStringLiteral("粗体"), {272, 40, 60, 20}},
            {"wBandFontItalic",
             ui::make<QCheckBox>(wBandFontItalic),
             QStringLiteral("斜体"),
             {336, 40, 60, 20}},
            {"wBandFontUnderLine",
             ui::make<QCheckBox>(wBandFontUnderLine),
             QStringLiteral("下划线"),
             {400, 40, 70, 20}},
            {"wFontColor", ui::make<QPushButton>(wFontColor), QStringLiteral("字体颜色"), {272, 66, 72, 24}},
            {"wFontColorShp", ui::make<QLabel>(wFontColorShp), {}, {350, 68, 24, 20}},
        });
    // Checkable, so each side button's toggled state carries the on or off value of its frame
    // flag.
    for (QPushButton* side : {BtnTop, BtnBottom, BtnLeft, BtnRight})
        side->setCheckable(true);
    // fillControls rounds the band's stored values with qRound into these whole-number ranges.
    wBandFrameWidth->setRange(1, 10);
    wBandHeight->setRange(0, 2000);
    makeSwatch(wShapPen);
    makeSwatch(wBandFull);
    makeSwatch(wFontColorShp);
    fillFontNames(wBandFont);
    fillFontSizes(wBandSize);

    // Member pointers pair each side button with its frame flag, so one loop wires all four the
    // same way.
    const std::pair<QPushButton*, bool rpt::Frame::*> sides[] = {
        {BtnTop, &rpt::Frame::top},
        {BtnBottom, &rpt::Frame::bottom},
        {BtnLeft, &rpt::Frame::left},
        {BtnRight, &rpt::Frame::right},
    };
    for (const auto& [button, side] : sides) {
        // side is copied into the handler because the sides array goes out of scope when the
        // constructor returns.
        connect(button, &QPushButton::toggled, this, [this, side](bool on) {
            ui::guarded([&] { writeBand([&](rpt::Band& band) { band.frame.*side = on; }); });
        });
    }
    connect(wBandFrameWidth, &QSpinBox::valueChanged, this, [this](int value) {
        ui::guarded([&] { writeBand([&](rpt::Band& band) { band.frame.width = value; }); });
    });
    connect(wBandHeight, &QSpinBox::valueChanged, this, [this](int value) {
        ui::guarded([&] { writeBand([&](rpt::Band& band) { band.height = value; }); });
    });
    connect(BtnShapPen, &QPushButton::clicked, this,
            [this] { ui::guarded([this] { chooseFrameColour(); }); });
    connect(BtnBandFull, &QPushButton::clicked, this,
            [this] { ui::guarded([this] { chooseBandColour(); }); });
    connect(wFontColor, &QPushButton::clicked, this, [this] { ui::guarded([this] { chooseFontColour(); }); });

    connect(wBandFont, &QComboBox::currentTextChanged, this, [this](const QString& family) {
        // An empty family, as when the list is cleared, writes nothing.
        if (family.isEmpty())
            return;
        ui::guarded([&] { writeFont([&](rpt::Font& font) { font.family = family; }); });
    });
    connect(wBandSize, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        // The size box is parsed as a decimal: "10.5" writes 10.5 points, while "", "1x" or "0"
        // write nothing.
        bool number = false;
        const double points = text.toDouble(&number);
        if (!number || points <= 0)
            return; // still typing, or not a size
        ui::guarded([&] { writeFont([&](rpt::Font& font) { font.points = points; }); });
    });
    // Bold, italic and underline are paired with their font members in the same way as the frame
    // sides.
    const std::pair<QCheckBox*, bool rpt::Font::*> styles[] = {
        {wBandFontBold, &rpt::Font::bold},
        {wBandFontItalic, &rpt::Font::italic},
        {wBandFontUnderLine, &rpt::Font::underline},
    };
    for (const auto& [box, style] : styles) {
        connect(box, &QCheckBox::toggled, this, [this, style](bool on) {
            ui::guarded([&] { writeFont([&](rpt::Font& font) { font.*style = on; }); });
        });
    }
}

void TBandPage::fillControls() {
    const rpt::Band* band = currentBand();
    // With no current band the controls keep whatever they last showed.
    if (!band)
        return;
    BtnTop->setChecked(band->frame.top);
    BtnBottom->setChecked(band->frame.bottom);
    BtnLeft->setChecked(band->frame.left);
    BtnRight->setChecked(band->frame.right);
    wBandFrameWidth->setValue(qRound(band->frame.width));
    showSwatch(wShapPen, band->frame.color);
    showSwatch(wBandFull, band->color);
    showFont(band->font, wBandFont, wBandSize, wBandFontBold, wBandFontItalic, wBandFontUnderLine);
    // A band has no font colour of its own: show the one its fixed texts
    // share, black while it has none.
    QColor fontColour = Qt::black;
    // Only the first Label counts, so when the labels have different colours the swatch shows the
    // first one's.
    for (const rpt::Item& item : band->items) {
        if (const auto* label = std::get_if<rpt::Label>(&item)) {
            fontColour = label->fontColor;
            break;
        }
    }
    showSwatch(wFontColorShp, fontColour);
    wBandHeight->setValue(qRound(band->height));
}

// Data texts, sums and system values are left alone: they follow the band
// through their parent-font setting. A fixed text keeps that setting too, so
// one following the band goes on following it.
void TBandPage::writeFont(const std::function<void(rpt::Font&)>& change) {
    // The change runs once on the band font and once more for each Label, all inside a single
    // writeBand call.
    writeBand([&](rpt::Band& band) {
        change(band.font);
        for (rpt::Item& item : band.items) {
            if (auto* label = std::get_if<rpt::Label>(&item))
                change(label->font);
        }
    });
}

void TBandPage::chooseFrameColour() {
    // Without a band no chooser opens; a chooser closed without a colour returns nullopt and
    // leaves the swatch and the band as they were.
    if (!currentBand())
        return;
    const std::optional<QColor> colour = chooseColor(swatchColour(wShapPen));
    if (!colour)
        return;
    showSwatch(wShapPen, *colour);
    writeBand([&](rpt::Band& band) { band.frame.color = *colour; });
}

void TBandPage::chooseBandColour() {
    // The same steps as the frame colour, for the band's own fill colour.
    if (!currentBand())
        return;
    const std::optional<QColor> colour = chooseColor(swatchColour(wBandFull));
    if (!colour)
        return;
    showSwatch(wBandFull, *colour);
    writeBand([&](rpt::Band& band) { band.color = *colour; });
}

// The band itself has no font colour to keep: the colour goes to its fixed
// texts only.
void TBandPage::chooseFontColour() {
    // The same steps again, except that the colour is written to the Labels rather than to the
    // band.
    if (!currentBand())
        return;
    const std::optional<QColor> colour = chooseColor(swatchColour(wFontColorShp));
    if (!colour)
        return;
    showSwatch(wFontColorShp, *colour);
    // Every Label gets the colour, so the first one's colour, which fillControls shows, matches
    // the swatch.
    writeBand([&](rpt::Band& band) {
        for (rpt::Item& item : band.items) {
            if (auto* label = std::get_if<rpt::Label>(&item))
                label->fontColor = *colour;
        }
    });
}

} // namespace printing
