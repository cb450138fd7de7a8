/*
 * Supplies the base of the designer's property pages and the helpers the pages share. A
 * PropertyPage keeps a PageTarget whose callbacks find the edited item or band again on each use.
 * Fill sets a flag for as long as fillControls runs, and the write templates skip writing back
 * while that flag is set. written and chooseColor pass through to the target's callbacks when they
 * are set. The free functions build the font, size and alignment lists, prepare the shared combo
 * boxes and spin edits, show a font or a colour swatch, and map between an alignment and its list
 * position.
 */
#include "printing/designer/QRSMEditor/PropertyPage.h"

#include "platform/db/Dataset.h"
#include "platform/grid/DataGridRows.h"
#include "platform/rpt/Fonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QScopedValueRollback>
#include <QSpinBox>

namespace printing {

namespace {

// The query windows mark the fields they keep for themselves with this tag.
constexpr int internalFieldTag = 100;

} // namespace

std::vector<DesignerField> DesignerFieldsOf(const db::Dataset& rows) {
    std::vector<DesignerField> fields;
    for (int column = 0; column < rows.fieldCount(); ++column) {
        const db::Field& f = rows.field(column);
        // A hidden field, or one carrying the internal tag, is left out. The fields that stay keep
        // their column order but are no longer at their column index.
        if (!f.visible || f.tag == internalFieldTag)
            continue;
        DesignerField field;
        field.name = f.name;
        // An empty display label falls back to the field name.
        field.displayLabel = f.displayLabel.isEmpty() ? f.name : f.displayLabel;
        field.numeric = grid::isNumberType(f.type.id());
        fields.push_back(std::move(field));
    }
    return fields;
}

PropertyPage::PropertyPage(PageTarget target, QWidget* parent)
    : QWidget(parent), target_(std::move(target)) {}

void PropertyPage::Fill() {
    // The rollback puts filling_ back to its earlier value on exit, even if fillControls throws. A
    // nested Fill therefore leaves the flag set until the outer Fill ends.
    const QScopedValueRollback<bool> quiet(filling_, true);
    fillControls();
}

void PropertyPage::written() const {
    if (target_.written)
        target_.written();
}

std::optional<QColor> PropertyPage::chooseColor(const QColor& current) const {
    // Without a dialog callback this acts like a cancelled dialog: the caller gets no colour.
    return target_.chooseColor ? target_.chooseColor(current) : std::nullopt;
}

QStringList screenFontNames() {
    // The design families from the font table are added even when they are not installed.
    // Duplicates are then removed and the names sorted, so a family that is both installed and
    // mapped appears once.
    QStringList names = QFontDatabase::families();
    for (const rpt::FontMapping& mapping : rpt::fontTable())
        names << mapping.design;
    names.removeDuplicates();
    names.sort();
    return names;
}

const QStringList& fontSizeNames() {
    static const QStringList sizes = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                                      "20", "22", "24", "26", "28", "36", "48", "72"};
    return sizes;
}

const QStringList& alignmentNames() {
    static const QStringList names = {QStringLiteral("左对齐"), QStringLiteral("居中"),
                                      QStringLiteral("右对齐")};
    return names;
}

void fillFontNames(QComboBox* box) {
    box->addItems(screenFontNames());
}

// Editable, so a size the list lacks (a layout's 10.5) still shows.
void fillFontSizes(QComboBox* box) {
    box->setEditable(true);
    // NoInsert keeps a typed size out of the list, while the typed text still shows in the edit.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(fontSizeNames());
}

void fillAlignments(QComboBox* box) {
    box->addItems(alignmentNames());
}

void setPositionRange(QSpinBox* spin) {
    spin->setRange(-5, 1000);
}

void showFont(const rpt::Font& font, QComboBox* name, QComboBox* size, QCheckBox* bold, QCheckBox* italic,
              QCheckBox* underline) {
    // A family the list lacks is appended first; otherwise setCurrentText would find no match and
    // the box would keep showing another name.
    if (name->findText(font.family) < 0)
        name->addItem(font.family);
    name->setCurrentText(font.family);
    // A fractional size such as 10.5 becomes the text "10.5". It shows only because a box prepared
    // by fillFontSizes is editable.
    size->setCurrentText(QString::number(font.points));
    bold->setChecked(font.bold);
    italic->setChecked(font.italic);
    underline->setChecked(font.underline);
}

void makeSwatch(QLabel* swatch) {
    swatch->setAutoFillBackground(true);
    swatch->setFrameShape(QFrame::Box);
}

void showSwatch(QLabel* swatch, const QColor& colour) {
    // The colour lives in the Window palette role. makeSwatch's auto-fill paints that role, and
    // swatchColour reads the same role back.
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, colour);
    swatch->setPalette(palette);
}

QColor swatchColour(const QLabel* swatch) {
    return swatch->palette().color(QPalette::Window);
}

// Indices follow alignmentNames: 0 is left, 1 is centre, 2 is right. Any other index, such as -1
// from a combo with no selection, gives Left.
rpt::Alignment alignmentAt(int index) {
    switch (index) {
    case 1:
        return rpt::Alignment::Center;
    case 2:
        return rpt::Alignment::Right;
    default:
        return rpt::Alignment::Left;
    }
}

// This is the inverse of alignmentAt: Center gives 1, Right gives 2, and Left gives 0.
int alignmentIndex(rpt::Alignment alignment) {
    switch (alignment) {
    case rpt::Alignment::Center:
        return 1;
    case rpt::Alignment::Right:
        return 2;
    case rpt::Alignment::Left:
        break;
    }
    return 0;
}

} // namespace printing
