/*
 * Builds the property page for a sum item: an rpt::Expr whose expression sums one numeric field.
 * SetFields keeps only numeric fields in fields_, and the combo's rows index that vector. A chosen
 * row writes sum([name]) and a design caption, while fillControls parses the expression back and
 * finds the field by case-insensitive name. The result-type combo switches between a number and
 * Chinese capitals, adding the capitals prefix to the caption. Font, colour, position and
 * alignment controls are wired by TextItemPage.
 */
#include "printing/designer/QRSMEditor/SumPage.h"

#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace printing {

namespace sumpage {

// What the designer shows in front of a sum printed in Chinese capitals.
const QString capitalsPrefix = QStringLiteral("大写");

} // namespace sumpage

TSumPage::TSumPage(PageTarget target, QWidget* parent) : TextItemPage(std::move(target), parent) {
    setObjectName("tsSum");
    ui::place(this,
              {
                  {"eExprField", ui::make<QComboBox>(eExprField), {}, {40, 6, 170, 22}},
                  {"eResultType", ui::make<QComboBox>(eResultType), {}, {246, 6, 150, 22}},
                  {"eSumAlignment", ui::make<QComboBox>(eSumAlignment), {}, {436, 6, 80, 22}},
                  {"eSumLeft", ui::make<QSpinBox>(eSumLeft), {}, {546, 6, 64, 22}},
                  {"eSumTop", ui::make<QSpinBox>(eSumTop), {}, {636, 6, 64, 22}},
                  {"eExprFont", ui::make<QComboBox>(eExprFont), {}, {40, 34, 170, 22}},
                  {"eExprSize", ui::make<QComboBox>(eExprSize), {}, {246, 34, 56, 22}},
                  {"eExprFontBold", ui::make<QCheckBox>(eExprFontBold), {}, {314, 35, 56, 20}},
                  {"eExprFontItalic", ui::make<QCheckBox>(eExprFontItalic), {}, {374, 35, 56, 20}},
                  {"eExprFontUnderLine", ui::make<QCheckBox>(eExprFontUnderLine), {}, {434, 35, 70, 20}},
                  {"SpeedButton2", ui::make<QPushButton>(SpeedButton2), "字体颜色...", {40, 62, 84, 24}},
                  {"SpeedButton1", ui::make<QPushButton>(SpeedButton1), "填充色...", {170, 62, 84, 24}},
              });
    placeCaption(this, "lExprField", QStringLiteral("字段"), 8, 10);
    placeCaption(this, "lResultType", QStringLiteral("格式"), 216, 10);
    placeCaption(this, "lSumAlignment", QStringLiteral("对齐"), 404, 10);
    placeCaption(this, "lSumLeft", QStringLiteral("左"), 528, 10);
    placeCaption(this, "lSumTop", QStringLiteral("上"), 618, 10);
    placeCaption(this, "lExprFont", QStringLiteral("字体"), 8, 38);
    placeCaption(this, "lExprSize", QStringLiteral("大小"), 216, 38);

    eResultType->addItems({QStringLiteral("数字格式"), QStringLiteral("中文大写金额格式")});
    connectFont(eExprFont, eExprSize, eExprFontBold, eExprFontItalic, eExprFontUnderLine);
    // Neither colour button gets a swatch here, so its dialog starts from the item's own colour.
    connectColour(SpeedButton2, nullptr, &rpt::ItemBase::fontColor);
    connectColour(SpeedButton1, nullptr, &rpt::ItemBase::fillColor);
    connectPosition(eSumLeft, eSumTop);
    connectAlignment(eSumAlignment);

    // activated fires only when the user picks a row, not on setCurrentIndex. Filling the page
    // therefore never rewrites the expression.
    connect(eExprField, &QComboBox::activated, this, [this](int index) {
        ui::guarded([&] {
            // A row outside fields_ is ignored rather than indexed.
            if (index < 0 || index >= static_cast<int>(fields_.size()))
                return;
            const DesignerField& field = fields_[static_cast<size_t>(index)];
            write<rpt::Expr>([&](rpt::Expr& sum) {
                // For example, a field named amount gives sum([amount]). Its caption is the
                // display label, with capitalsPrefix in front when the item already prints
                // capitals.
                sum.expression = QStringLiteral("sum([") + field.name + QStringLiteral("])");
                sum.designCaption = sum.resultType == rpt::ResultType::Number
                                        ? field.displayLabel
                                        : sumpage::capitalsPrefix + field.displayLabel;
            });
        });
    });
    // Back to a number leaves the caption as it is: the user may have meant
    // the word, and the next field choice writes a fresh one anyway.
    connect(eResultType, &QComboBox::activated, this, [this](int index) {
        ui::guarded([&] {
            write<rpt::Expr>([&](rpt::Expr& sum) {
                // Row 0 is the number format; any other row is taken as capitals.
                if (index == 0) {
                    sum.resultType = rpt::ResultType::Number;
                    return;
                }
                sum.resultType = rpt::ResultType::Chinese;
                // The prefix is added only once, so choosing capitals twice still leaves a single
                // prefix.
                if (!sum.designCaption.startsWith(sumpage::capitalsPrefix))
                    sum.designCaption.prepend(sumpage::capitalsPrefix);
            });
        });
    });
}

void TSumPage::SetFields(const std::vector<DesignerField>& fields) {
    // Non-numeric fields are dropped, so row i of the combo is always fields_[i].
    fields_.clear();
    for (const DesignerField& field : fields)
        if (field.numeric)
            fields_.push_back(field);
    // Blocking signals keeps the clear and refill of the list from reaching any listener.
    const QSignalBlocker quiet(eExprField);
    eExprField->clear();
    for (const DesignerField& field : fields_)
        eExprField->addItem(field.displayLabel);
    // Nothing is chosen until Fill finds the summed field in the new list.
    eExprField->setCurrentIndex(-1);
    // The page may be showing an item: show its field in the new list.
    Fill();
}

void TSumPage::fillControls() {
    const rpt::Expr* sum = current<rpt::Expr>();
    if (!sum)
        return;
    // Stays -1, a blank choice, when the expression is not a parsable sum or its field is not
    // among the numeric fields.
    int shown = -1;
    if (const std::optional<rpt::SumOf> of = rpt::parseSum(sum->expression)) {
        for (size_t i = 0; i < fields_.size(); ++i) {
            if (fields_[i].name.compare(of->field, Qt::CaseInsensitive) == 0) {
                shown = static_cast<int>(i);
                break;
            }
        }
    }
    eExprField->setCurrentIndex(shown);
    // Any result type other than Number shows as the capitals row.
    eResultType->setCurrentIndex(sum->resultType == rpt::ResultType::Number ? 0 : 1);
    eSumAlignment->setCurrentIndex(alignmentIndex(sum->alignment));
    showFont(shownFont(*sum), eExprFont, eExprSize, eExprFontBold, eExprFontItalic, eExprFontUnderLine);
    showPosition(*sum, eSumLeft, eSumTop);
}

} // namespace printing
