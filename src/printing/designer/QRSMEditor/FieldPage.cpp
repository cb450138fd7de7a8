/*
 * Edits the current data text. fillControls copies its field, font, colours, height, position and
 * alignment into the controls, and each control writes its own value back through
 * write<rpt::DataText> inside ui::guarded. Shared TextItemPage helpers wire the font, colours,
 * position and alignment, so only the height and the field choice are connected here. SetFields
 * keeps a copy of the field list in the same order as the combo entries. That way a combo index
 * picks the field to write, and fillControls can map the item's field name back to an index.
 */
#include "printing/designer/QRSMEditor/FieldPage.h"

#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace printing {

TFieldPage::TFieldPage(PageTarget target, QWidget* parent) : TextItemPage(std::move(target), parent) {
    setObjectName("tsField");
    // Captions come from placeCaption below; the check boxes are placed without text.
    ui::place(this,
              {
                  {"wTextField", ui::make<QComboBox>(wTextField), {}, {40, 6, 262, 22}},
                  {"eFieldAlignment", ui::make<QComboBox>(eFieldAlignment), {}, {346, 6, 80, 22}},
                  {"eFieldLeft", ui::make<QSpinBox>(eFieldLeft), {}, {456, 6, 64, 22}},
                  {"eFieldTop", ui::make<QSpinBox>(eFieldTop), {}, {546, 6, 64, 22}},
                  {"wTextFont", ui::make<QComboBox>(wTextFont), {}, {40, 34, 170, 22}},
                  {"wTextSize", ui::make<QComboBox>(wTextSize), {}, {246, 34, 56, 22}},
                  {"wTextFontBold", ui::make<QCheckBox>(wTextFontBold), {}, {314, 35, 56, 20}},
                  {"wTextFontItalic", ui::make<QCheckBox>(wTextFontItalic), {}, {374, 35, 56, 20}},
                  {"wTextFontUnderLine", ui::make<QCheckBox>(wTextFontUnderLine), {}, {434, 35, 70, 20}},
                  {"wTextFontColor", ui::make<QPushButton>(wTextFontColor), "字体颜色...", {40, 62, 84, 24}},
                  {"wTextColor", ui::make<QLabel>(wTextColor), {}, {130, 64, 24, 20}},
                  {"BtnTextFull", ui::make<QPushButton>(BtnTextFull), "填充色...", {170, 62, 84, 24}},
                  {"wTextFull", ui::make<QLabel>(wTextFull), {}, {260, 64, 24, 20}},
                  {"wTextHeight", ui::make<QSpinBox>(wTextHeight), {}, {346, 63, 64, 22}},
              });
    placeCaption(this, "lTextField", QStringLiteral("字段"), 8, 10);
    placeCaption(this, "lFieldAlignment", QStringLiteral("对齐"), 314, 10);
    placeCaption(this, "lFieldLeft", QStringLiteral("左"), 438, 10);
    placeCaption(this, "lFieldTop", QStringLiteral("上"), 528, 10);
    placeCaption(this, "lTextFont", QStringLiteral("字体"), 8, 38);
    placeCaption(this, "lTextSize", QStringLiteral("大小"), 216, 38);
    placeCaption(this, "lTextHeight", QStringLiteral("高度"), 314, 67);

    connectFont(wTextFont, wTextSize, wTextFontBold, wTextFontItalic, wTextFontUnderLine);
    // The colour helper takes the ItemBase member it writes, so the same helper serves both the
    // font colour and the fill colour.
    connectColour(wTextFontColor, wTextColor, &rpt::ItemBase::fontColor);
    connectColour(BtnTextFull, wTextFull, &rpt::ItemBase::fillColor);
    connectPosition(eFieldLeft, eFieldTop);
    connectAlignment(eFieldAlignment);
    // fillControls rounds the stored height with qRound into this range.
    wTextHeight->setRange(0, 100);
    connect(wTextHeight, &QSpinBox::valueChanged, this, [this](int value) {
        ui::guarded([&] { write<rpt::DataText>([&](rpt::DataText& text) { text.height = value; }); });
    });
    // activated fires only when the user picks an entry, not on the setCurrentIndex calls of
    // SetFields and fillControls, so showing an item never rewrites its field.
    connect(wTextField, &QComboBox::activated, this, [this](int index) {
        ui::guarded([&] {
            // A stale index, or -1, writes nothing rather than reading outside fields_.
            if (index < 0 || index >= static_cast<int>(fields_.size()))
                return;
            const DesignerField& field = fields_[static_cast<size_t>(index)];
            write<rpt::DataText>([&](rpt::DataText& text) {
                // Both the field's name and its display label are stored on the text.
                text.dataField = field.name;
                text.designCaption = field.displayLabel;
            });
        });
    });
}

void TFieldPage::SetFields(const std::vector<DesignerField>& fields) {
    // The copy keeps the list's order, so each combo index matches the same element of fields_.
    fields_ = fields;
    // Signals stay blocked while the list is rebuilt, and the index is cleared so that no entry
    // seems chosen until Fill shows the item's own field.
    const QSignalBlocker quiet(wTextField);
    wTextField->clear();
    for (const DesignerField& field : fields_)
        wTextField->addItem(field.displayLabel);
    wTextField->setCurrentIndex(-1);
    // The page may be showing an item: show its field in the new list.
    Fill();
}

void TFieldPage::fillControls() {
    const rpt::DataText* text = current<rpt::DataText>();
    if (!text)
        return;
    // Field names are compared as the database does: without letter case.
    int shown = -1;
    // A field named CustName matches a text bound to custname; with no match the index stays -1
    // and the list shows no entry.
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (fields_[i].name.compare(text->dataField, Qt::CaseInsensitive) == 0) {
            shown = static_cast<int>(i);
            break;
        }
    }
    wTextField->setCurrentIndex(shown);
    showFont(shownFont(*text), wTextFont, wTextSize, wTextFontBold, wTextFontItalic, wTextFontUnderLine);
    showSwatch(wTextColor, text->fontColor);
    showSwatch(wTextFull, text->fillColor);
    wTextHeight->setValue(qRound(text->height));
    showPosition(*text, eFieldLeft, eFieldTop);
    eFieldAlignment->setCurrentIndex(alignmentIndex(text->alignment));
}

} // namespace printing
