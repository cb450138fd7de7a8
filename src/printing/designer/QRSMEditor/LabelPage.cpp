/*
 * Builds the property page of a fixed text item and keeps it in step with the current label. The
 * page holds a caption edit, font controls, font and fill colour buttons, left and top spin boxes
 * and an alignment combo box, each at a fixed pixel position. The constructor wires each control
 * to the shared helpers of the text item base, and those helpers write into the current label.
 * fillControls works the other way and copies the current label into the controls.
 */
#include "printing/designer/QRSMEditor/LabelPage.h"

#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace printing {

TLabelPage::TLabelPage(PageTarget target, QWidget* parent) : TextItemPage(std::move(target), parent) {
    setObjectName("tsLabel");
    ui::place(
        this,
        {
            {"wCaption", ui::make<QLineEdit>(wCaption), {}, {40, 6, 262, 22}},
            {"eLabelAlignment", ui::make<QComboBox>(eLabelAlignment), {}, {346, 6, 80, 22}},
            {"eLabelLeft", ui::make<QSpinBox>(eLabelLeft), {}, {456, 6, 64, 22}},
            {"eLabelTop", ui::make<QSpinBox>(eLabelTop), {}, {546, 6, 64, 22}},
            {"wFontName", ui::make<QComboBox>(wFontName), {}, {40, 34, 170, 22}},
            {"wLabelSize", ui::make<QComboBox>(wLabelSize), {}, {246, 34, 56, 22}},
            {"wLabelFontBold", ui::make<QCheckBox>(wLabelFontBold), {}, {314, 35, 56, 20}},
            {"wLabelFontItalic", ui::make<QCheckBox>(wLabelFontItalic), {}, {374, 35, 56, 20}},
            {"wLabelFontUnderLine", ui::make<QCheckBox>(wLabelFontUnderLine), {}, {434, 35, 70, 20}},
            {"wLabelFontColor", ui::make<QPushButton>(wLabelFontColor), "字体颜色...", {40, 62, 84, 24}},
            {"wLabelFontColorShp", ui::make<QLabel>(wLabelFontColorShp), {}, {130, 64, 24, 20}},
            {"btnLabelFill", ui::make<QPushButton>(btnLabelFill), "填充色...", {170, 62, 84, 24}},
        });
    // Each caption sits four pixels below its row's edits: 10 against 6 on the first row, 38
    // against 34 on the second.
    placeCaption(this, "lLabelCaption", QStringLiteral("标题"), 8, 10);
    placeCaption(this, "lLabelAlignment", QStringLiteral("对齐"), 314, 10);
    placeCaption(this, "lLabelLeft", QStringLiteral("左"), 438, 10);
    placeCaption(this, "lLabelTop", QStringLiteral("上"), 528, 10);
    placeCaption(this, "lLabelFont", QStringLiteral("字体"), 8, 38);
    placeCaption(this, "lLabelSize", QStringLiteral("大小"), 216, 38);

    connectFont(wFontName, wLabelSize, wLabelFontBold, wLabelFontItalic, wLabelFontUnderLine);
    connectColour(wLabelFontColor, wLabelFontColorShp, &rpt::ItemBase::fontColor);
    // The fill button gets no swatch, so fillControls shows only the font colour's swatch.
    connectColour(btnLabelFill, nullptr, &rpt::ItemBase::fillColor);
    connectPosition(eLabelLeft, eLabelTop);
    connectAlignment(eLabelAlignment);
    // textEdited fires only when the user types, not on setText, so filling the edit in
    // fillControls writes nothing back. Each keystroke replaces the whole caption.
    connect(wCaption, &QLineEdit::textEdited, this, [this](const QString& text) {
        ui::guarded([&] { write<rpt::Label>([&](rpt::Label& label) { label.caption = text; }); });
    });
}

void TLabelPage::fillControls() {
    const rpt::Label* label = current<rpt::Label>();
    // Any other item kind leaves the controls as they were.
    if (!label)
        return;
    wCaption->setText(label->caption);
    showFont(shownFont(*label), wFontName, wLabelSize, wLabelFontBold, wLabelFontItalic, wLabelFontUnderLine);
    showSwatch(wLabelFontColorShp, label->fontColor);
    showPosition(*label, eLabelLeft, eLabelTop);
    eLabelAlignment->setCurrentIndex(alignmentIndex(label->alignment));
}

} // namespace printing
