/*
 * Edits the current rotated label: its caption, font, character width and height, angle, text
 * style, shadow depth and colour, font colour, alignment, and the auto-size and auto-fit switches.
 * fillControls copies the label into the controls, and showSizing keeps the sizing buttons and
 * size boxes in step with the label. Each control writes its one value back through
 * write<rpt::RotatedLabel> inside ui::guarded. Angle, auto-size and auto-fit go through their own
 * methods, because changing one can change the others, and these refresh the sizing controls
 * afterwards.
 */
#include "printing/designer/QRSMEditor/FontLabelPage.h"

#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

namespace printing {

namespace fontlabelpage {

// In the order of rpt::TextStyle.
const QStringList& textStyleNames() {
    // Index i names TextStyle value i, since the combo index is cast straight to rpt::TextStyle
    // and back; reordering this list changes what each entry writes.
    static const QStringList names = {QStringLiteral("正常显示"),  QStringLiteral("上凸字体1"),
                                      QStringLiteral("上凸字体2"), QStringLiteral("下凹字体1"),
                                      QStringLiteral("下凹字体2"), QStringLiteral("自订阴影")};
    return names;
}

} // namespace fontlabelpage

// Builds the controls at fixed places, sets their ranges and lists, and then connects each control
// to the label member it edits.
TFontLabelPage::TFontLabelPage(PageTarget target, QWidget* parent) : PropertyPage(std::move(target), parent) {
    setObjectName("tsFontLabel");
    // One pointer takes each caption label in turn; none is needed after placing.
    QLabel* caption = nullptr;
    ui::place(
        this,
        {
            {"lCaption", ui::make<QLabel>(caption), QStringLiteral("标题"), {8, 10}},
            {"eCaption", ui::make<QLineEdit>(eCaption), {}, {40, 6, 190, 22}},
            {"lFontName", ui::make<QLabel>(caption), QStringLiteral("字体"), {8, 38}},
            {"eFontName", ui::make<QComboBox>(eFontName), {}, {40, 34, 190, 22}},
            {"lFontWidth", ui::make<QLabel>(caption), QStringLiteral("字宽"), {8, 66}},
            {"eFontWidth", ui::make<QSpinBox>(eFontWidth), {}, {40, 62, 70, 22}},
            {"lFontHeight", ui::make<QLabel>(caption), QStringLiteral("字高"), {124, 66}},
            {"eFontHeight", ui::make<QSpinBox>(eFontHeight), {}, {160, 62, 70, 22}},
            {"lAngle", ui::make<QLabel>(caption), QStringLiteral("角度"), {246, 10}},
            {"eAngle", ui::make<QSpinBox>(eAngle), {}, {282, 6, 64, 22}},
            {"lTextStyle", ui::make<QLabel>(caption), QStringLiteral("效果"), {246, 38}},
            {"eTextStyle", ui::make<QComboBox>(eTextStyle), {}, {282, 34, 100, 22}},
            {"lDepth", ui::make<QLabel>(caption), QStringLiteral("深度"), {246, 66}},
            {"eDepth", ui::make<QSpinBox>(eDepth), {}, {282, 62, 64, 22}},
            {"eShadow", ui::make<QPushButton>(eShadow), QStringLiteral("阴影色"), {398, 4, 64, 24}},
            {"eShadowShp", ui::make<QLabel>(eShadowShp), {}, {468, 6, 24, 20}},
            {"eFontColor", ui::make<QPushButton>(eFontColor), QStringLiteral("字体颜色"), {398, 32, 64, 24}},
            {"eFontColorShp", ui::make<QLabel>(eFontColorShp), {}, {468, 34, 24, 20}},
            {"eFontBold", ui::make<QCheckBox>(eFontBold), QStringLiteral("粗体"), {398, 64, 56, 20}},
            {"eFontItalic", ui::make<QCheckBox>(eFontItalic), QStringLiteral("斜体"), {456, 64, 56, 20}},
            {"eFontUnderLine",
             ui::make<QCheckBox>(eFontUnderLine),
             QStringLiteral("下划线"),
             {514, 64, 70, 20}},
            {"eAlignLeft", ui::make<QToolButton>(eAlignLeft), QStringLiteral("左对齐"), {512, 4, 56, 24}},
            {"eAlignCenter", ui::make<QToolButton>(eAlignCenter), QStringLiteral("居中"), {570, 4, 56, 24}},
            {"eAlignRight", ui::make<QToolButton>(eAlignRight), QStringLiteral("右对齐"), {628, 4, 56, 24}},
            {"eAutoSize", ui::make<QToolButton>(eAutoSize), QStringLiteral("自动大小"), {512, 32, 84, 24}},
            {"eAutoFit", ui::make<QToolButton>(eAutoFit), QStringLiteral("自动适应"), {600, 32, 84, 24}},
        });
    fillFontNames(eFontName);
    // With keyboard tracking off, valueChanged comes when typing is finished or an arrow is used,
    // so a typed size is written once rather than after each digit.
    for (QSpinBox* size : {eFontWidth, eFontHeight}) {
        size->setRange(8, 800);
        size->setKeyboardTracking(false);
    }
    // The range includes 360 so that setAngle can turn a full turn back to 0.
    eAngle->setRange(0, 360);
    eAngle->setKeyboardTracking(false);
    eTextStyle->addItems(fontlabelpage::textStyleNames());
    eDepth->setRange(1, 20);
    makeSwatch(eShadowShp);
    makeSwatch(eFontColorShp);
    // The group's ids are the rpt::Alignment values, so idClicked hands over the alignment and
    // fillControls finds the button from the label's alignment.
    alignments_ = new QButtonGroup(this);
    alignments_->setExclusive(true);
    const std::pair<QToolButton*, rpt::Alignment> alignButtons[] = {
        {eAlignLeft, rpt::Alignment::Left},
        {eAlignCenter, rpt::Alignment::Center},
        {eAlignRight, rpt::Alignment::Right},
    };
    for (const auto& [button, alignment] : alignButtons) {
        button->setCheckable(true);
        alignments_->addButton(button, static_cast<int>(alignment));
    }
    eAutoSize->setCheckable(true);
    eAutoFit->setCheckable(true);

    // textEdited comes from typing only, so the setText in fillControls writes nothing back.
    connect(eCaption, &QLineEdit::textEdited, this, [this](const QString& text) {
        ui::guarded(
            [&] { write<rpt::RotatedLabel>([&](rpt::RotatedLabel& label) { label.caption = text; }); });
    });
    connect(eFontName, &QComboBox::currentTextChanged, this, [this](const QString& family) {
        if (family.isEmpty())
            return;
        ui::guarded([&] {
            write<rpt::RotatedLabel>([&](rpt::RotatedLabel& label) {
                label.font.family = family;
                // Choosing a family also clears parentFont, so the label keeps this font as its
                // own; the bold, italic and underline boxes do the same, while width, height and
                // angle leave it alone.
                label.parentFont = false;
            });
        });
    });
    // Under auto-fit, showSizing disables these two boxes, so they can only be changed while
    // auto-fit is off.
    connect(eFontWidth, &QSpinBox::valueChanged, this, [this](int value) {
        ui::guarded(
            [&] { write<rpt::RotatedLabel>([&](rpt::RotatedLabel& label) { label.fontWidth = value; }); });
    });
    connect(eFontHeight, &QSpinBox::valueChanged, this, [this](int value) {
        ui::guarded(
            [&] { write<rpt::RotatedLabel>([&](rpt::RotatedLabel& label) { label.fontHeight = value; }); });
    });
    connect(eAngle, &QSpinBox::valueChanged, this,
            [this](int degrees) { ui::guarded([&] { setAngle(degrees); }); });
    connect(eTextStyle, &QComboBox::currentIndexChanged, this, [this](int index) {
        // -1 comes from a cleared list and writes nothing.
        if (index < 0)
            return;
        ui::guarded([&] {
            write<rpt::RotatedLabel>(
                [&](rpt::RotatedLabel& label) { label.textStyle = static_cast<rpt::TextStyle>(index); });
        });
    });
    connect(eDepth, &QSpinBox::valueChanged, this, [this](int value) {
        ui::guarded(
            [&] { write<rpt::RotatedLabel>([&](rpt::RotatedLabel& label) { label.shadowDepth = value; }); });
    });
    connect(eShadow, &QPushButton::clicked, this, [this] { ui::guarded([this] { chooseShadowColour(); }); });
    connect(eFontColor, &QPushButton::clicked, this, [this] { ui::guarded([this] { chooseFontColour(); }); });
    const std::pair<QCheckBox*, bool rpt::Font::*> styles[] = {
        {eFontBold, &rpt::Font::bold},
        {eFontItalic, &rpt::Font::italic},
        {eFontUnderLine, &rpt::Font::underline},
    };
    for (const auto& [box, style] : styles) {
        connect(box, &QCheckBox::toggled, this, [this, style](bool on) {
            ui::guarded([&] {
                write<rpt::RotatedLabel>([&](rpt::RotatedLabel& label) {
                    label.font.*style = on;
                    label.parentFont = false;
                });
            });
        });
    }
    connect(alignments_, &QButtonGroup::idClicked, this, [this](int id) {
        ui::guarded([&] {
            write<rpt::RotatedLabel>(
                [&](rpt::RotatedLabel& label) { label.alignment = static_cast<rpt::Alignment>(id); });
        });
    });
    // Clicked rather than toggled: showing the label's states afterwards sets
    // the buttons again and must not count as another press.
    connect(eAutoSize, &QToolButton::clicked, this,
            [this](bool on) { ui::guarded([&] { setAutoSize(on); }); });
    connect(eAutoFit, &QToolButton::clicked, this, [this](bool on) { ui::guarded([&] { setAutoFit(on); }); });
}

void TFontLabelPage::fillControls() {
    const rpt::RotatedLabel* label = current<rpt::RotatedLabel>();
    if (!label)
        return;
    eCaption->setText(label->caption);
    // A family missing from the list is added first, so setCurrentText can select it instead of
    // leaving the old entry shown.
    if (eFontName->findText(label->font.family) < 0)
        eFontName->addItem(label->font.family);
    eFontName->setCurrentText(label->font.family);
    eFontWidth->setValue(label->fontWidth);
    eFontHeight->setValue(label->fontHeight);
    // The label stores tenths of a degree and setAngle writes degrees × 10, so a stored 900 shows
    // as 90.
    eAngle->setValue(label->angle / 10);
    eTextStyle->setCurrentIndex(static_cast<int>(label->textStyle));
    eDepth->setValue(label->shadowDepth);
    showSwatch(eShadowShp, label->shadowColor);
    eFontBold->setChecked(label->font.bold);
    eFontItalic->setChecked(label->font.italic);
    eFontUnderLine->setChecked(label->font.underline);
    showSwatch(eFontColorShp, label->fontColor);
    // Only a valid alignment has a button; otherwise the last checked button stays checked.
    if (QAbstractButton* button = alignments_->button(static_cast<int>(label->alignment)))
        button->setChecked(true);
    // Shown last, so the size boxes' enabled state follows the label's auto-fit.
    showSizing(*label);
}

void TFontLabelPage::showSizing(const rpt::RotatedLabel& label) {
    // Sets the sizing buttons from code; their handlers listen to clicked, so this writes nothing
    // back.
    eAutoSize->setChecked(label.autoSize);
    eAutoFit->setChecked(label.autoFit);
    // Under auto-fit the character size follows the box.
    eFontWidth->setEnabled(!label.autoFit);
    eFontHeight->setEnabled(!label.autoFit);
}

void TFontLabelPage::setAngle(int degrees) {
    // 360 is stored as 0; the edit is reset under a signal blocker, so setting 0 does not call
    // this method a second time.
    if (degrees == 360) {
        // A whole turn is no turn; the edit says so too.
        const QSignalBlocker quiet(eAngle);
        eAngle->setValue(0);
        degrees = 0;
    }
    write<rpt::RotatedLabel>([&](rpt::RotatedLabel& label) {
        // An angle of 45° is stored as 450.
        label.setAngle(degrees * 10);
        // A turned box is measured afresh from the text when auto-size is on.
        if (label.angle != 0)
            label.setAutoSize(eAutoSize->isChecked());
    });
    // The sizing controls are refreshed only when a label is current and filling() is false;
    // during a fill, fillControls shows them itself at its end.
    if (const rpt::RotatedLabel* label = current<rpt::RotatedLabel>(); label && !filling())
        showSizing(*label);
}

void TFontLabelPage::setAutoSize(bool on) {
    // The controls are read back from the label after the write, so they show whatever state it
    // ends up in.
    write<rpt::RotatedLabel>([&](rpt::RotatedLabel& label) { label.setAutoSize(on); });
    if (const rpt::RotatedLabel* label = current<rpt::RotatedLabel>())
        showSizing(*label);
}

void TFontLabelPage::setAutoFit(bool on) {
    write<rpt::RotatedLabel>([&](rpt::RotatedLabel& label) {
        label.setAutoFit(on);
        // The text fills the box, so the box no longer follows the text.
        if (on)
            label.autoSize = false;
    });
    // Reading the label back unchecks auto-size and disables the size boxes once auto-fit is on.
    if (const rpt::RotatedLabel* label = current<rpt::RotatedLabel>())
        showSizing(*label);
}

void TFontLabelPage::chooseShadowColour() {
    // Nothing opens without a current label; a chooser closed without a colour leaves both the
    // swatch and the label unchanged.
    if (!current<rpt::RotatedLabel>())
        return;
    const std::optional<QColor> colour = chooseColor(swatchColour(eShadowShp));
    if (!colour)
        return;
    showSwatch(eShadowShp, *colour);
    write<rpt::RotatedLabel>([&](rpt::RotatedLabel& label) { label.shadowColor = *colour; });
}

void TFontLabelPage::chooseFontColour() {
    // The same steps for the font colour, which writes fontColor only and leaves parentFont as it
    // is.
    if (!current<rpt::RotatedLabel>())
        return;
    const std::optional<QColor> colour = chooseColor(swatchColour(eFontColorShp));
    if (!colour)
        return;
    showSwatch(eFontColorShp, *colour);
    write<rpt::RotatedLabel>([&](rpt::RotatedLabel& label) { label.fontColor = *colour; });
}

} // namespace printing
