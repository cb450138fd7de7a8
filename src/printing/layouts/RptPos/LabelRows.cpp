/*
 * Fills the rows of a price-label sheet slot by slot and hides the slots that get no goods. The
 * labelrows helpers name a slot's items from its number, find items across the bands, and write or
 * clear their texts. labelDesign records every slot's captions from the layout before a run;
 * fillLabelRow writes those captions back into filled slots and clears them in blank ones;
 * restoreLabelDesign puts them all back once the run ends. parkBlankSlots hooks each slot's unit
 * item so that its title and frames leave the page whenever that item prints empty.
 */
#include "printing/layouts/RptPos/LabelRows.h"

#include "core/text/DisplayFormats.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Report.h"
#include "printing/layouts/LayoutFormBase.h"

namespace printing::layouts {

namespace labelrows {

// Where a blank slot's title and frames are parked: off the page's left.
constexpr double parked = -5000;

// Returns the first item with that name in band order, or null when no band has it. Callers skip
// names that come back null.
rpt::ItemBase* itemOf(rpt::Report& report, const QString& name) {
    for (rpt::Band& band : report.bands)
        for (rpt::Item& item : band.items)
            if (rpt::common(item).name == name)
                return &rpt::common(item);
    return nullptr;
}

// The title and frames show no data text, so they are moved off the page rather than emptied.
QStringList movedItems(const LabelSlot& slot) {
    return QStringList{slot.title} + slot.frames;
}

// The member price joins the list only on slots that have one, so three-label slots leave that
// item alone.
QStringList textItems(const LabelSlot& slot) {
    QStringList texts{slot.name, slot.number, slot.unit, slot.origin, slot.barcode, slot.price};
    if (!slot.memberPrice.isEmpty())
        texts << slot.memberPrice;
    return texts + slot.captions;
}

void fillSlot(rpt::Report& report, const LabelDesign& design, const LabelSlot& slot,
              const rpt::DataSource& goods, bool showGenName) {
    const auto column = [&goods](const char* name) { return goods.text(QLatin1String(name)); };
    // SelfDef_No falls back to Material_ID when it is blank or only whitespace. With showGenName
    // the generic name is appended to whichever number was chosen.
    QString number = column("SelfDef_No");
    if (number.trimmed().isEmpty())
        number = column("Material_ID");
    if (showGenName)
        number += QStringLiteral(" 通用名:") + column("Gen_Name");
    setItemText(report, slot.name, column("Material_Name").trimmed());
    setItemText(report, slot.number, number);
    setItemText(report, slot.unit,
                QStringLiteral("单位:") + column("MaterialUnit_Name").trimmed() + QStringLiteral(" 规格:") +
                    column("Material_Pattern"));
    setItemText(report, slot.origin, QStringLiteral("产地:") + column("Create_Addr"));
    setItemText(report, slot.barcode, QStringLiteral("条码:") + column("Bar_No"));
    setItemText(report, slot.price, TMVars::FormatAmount(goods.value(QStringLiteral("Retail_Price"))));
    if (!slot.memberPrice.isEmpty())
        setItemText(report, slot.memberPrice, TMVars::FormatAmount(goods.value(QStringLiteral("Job_Price"))));
    // Captions come from the design taken before the run, because a blank slot in an earlier run
    // may have emptied them in the layout.
    for (const QString& caption : slot.captions)
        setItemText(report, caption, design.captions.value(caption));
}

// Clears every text item, captions included; parkBlankSlots handles the title and frames.
void blankSlot(rpt::Report& report, const LabelSlot& slot) {
    for (const QString& name : textItems(slot))
        setItemText(report, name, QString());
}

// A slot's frames are numbered after its slot: QRShape31, QRShape32 …
QStringList frames(const QString& slot, int count) {
    QStringList names;
    // For example, frames("3", 2) gives QRShape31 and QRShape32.
    for (int frame = 1; frame <= count; ++frame)
        names << QStringLiteral("QRShape") + slot + QString::number(frame);
    return names;
}

// Every item name is the layout's base name followed by the slot number. Slot 4, for example, gets
// lTitle4, lMaterial_Name4, the caption lMaterialName4 and the frames QRShape41 and QRShape42.
LabelSlot threeSlot(int n) {
    const QString k = QString::number(n);
    LabelSlot slot;
    slot.title = QStringLiteral("lTitle") + k;
    slot.name = QStringLiteral("lMaterial_Name") + k;
    slot.number = QStringLiteral("lSelfDef_No") + k;
    slot.unit = QStringLiteral("lMaterialUnit_Name") + k;
    slot.origin = QStringLiteral("lCreate_Addr") + k;
    slot.barcode = QStringLiteral("lBar_No") + k;
    slot.price = QStringLiteral("lRetail_Price") + k;
    slot.captions = {QStringLiteral("lMaterialName") + k};
    slot.frames = frames(k, 2);
    return slot;
}

LabelSlot twoSlot(int n) {
    const QString k = QString::number(n);
    // Starts from the three-label slot, replaces its two frames with four, and adds the member
    // price and four more captions. The price captions carry a "0" after the slot number, so
    // lRetail_Price60 is the caption beside the data item lRetail_Price6.
    LabelSlot slot = threeSlot(n);
    slot.frames = frames(k, 4);
    slot.memberPrice = QStringLiteral("lJob_Price") + k;
    slot.captions << QStringLiteral("lLevel") + k << QStringLiteral("lMatePriceMan") + k
                  << QStringLiteral("lRetail_Price") + k + QStringLiteral("0")
                  << QStringLiteral("lJob_Price") + k + QStringLiteral("0");
    return slot;
}

} // namespace labelrows

// Reads the captions as the layout holds them at the moment of the call. The before-print hook
// calls it before the first row is fed, so it captures the texts the layout was loaded with.
LabelDesign labelDesign(rpt::Report& report, const LabelSheet& sheet) {
    LabelDesign design;
    for (const LabelSlot& slot : sheet.labelSlots)
        for (const QString& caption : slot.captions)
            design.captions.insert(caption, itemCaption(report, caption));
    return design;
}

// Writes back every caption a blank slot may have emptied, so the next run's labelDesign reads the
// original texts again.
void restoreLabelDesign(rpt::Report& report, const LabelDesign& design) {
    for (auto caption = design.captions.constBegin(); caption != design.captions.constEnd(); ++caption)
        setItemText(report, caption.key(), caption.value());
}

void parkBlankSlots(rpt::Report& report, const LabelSheet& sheet) {
    for (const LabelSlot& slot : sheet.labelSlots) {
        struct Placed {
            rpt::ItemBase* item;
            double left;
        };
        // Each title's and frame's left is captured once, at preparation time. This lets a filled
        // slot put it back after an earlier blank slot parked it.
        std::vector<Placed> moved;
        for (const QString& name : labelrows::movedItems(slot))
            if (rpt::ItemBase* item = labelrows::itemOf(report, name))
                moved.push_back({item, item->left});
        // A filled slot's unit text always starts with "单位:", and only blankSlot leaves it empty.
        // Its emptiness alone therefore tells the two kinds of slot apart.
        chainOnPrint(report, slot.unit, [moved](const rpt::ItemBase&, int, int, QString& text) {
            for (const Placed& placed : moved)
                placed.item->left = text.isEmpty() ? labelrows::parked : placed.left;
        });
    }
}

int fillLabelRow(rpt::Report& report, const LabelDesign& design, const LabelSheet& sheet,
                 rpt::DataSource& goods, bool showGenName) {
    int filled = 0;
    for (const LabelSlot& slot : sheet.labelSlots) {
        // Once the goods run out, each remaining slot of the row is blanked without advancing. For
        // example, five goods on the three-label sheet give rows returning 3 and then 2, with the
        // second row's third slot blank; any further call returns 0.
        if (goods.eof()) {
            labelrows::blankSlot(report, slot);
            continue;
        }
        labelrows::fillSlot(report, design, slot, goods, showGenName);
        goods.next();
        ++filled;
    }
    return filled;
}

const LabelSheet& threeLabelSheet() {
    // The function-local static lives until the program ends, so the sheet references that callers
    // keep in their print callbacks stay valid.
    static const LabelSheet sheet{
        {labelrows::threeSlot(3), labelrows::threeSlot(4), labelrows::threeSlot(5)}};
    return sheet;
}

const LabelSheet& twoLabelSheet() {
    static const LabelSheet sheet{{labelrows::twoSlot(6), labelrows::twoSlot(7)}};
    return sheet;
}

FontRule threeLabelNameRule() {
    // Same shape as twoLabelNameRule, with every threshold six lower.
    return FontRule::elseSize({{26, 8}, {24, 9}, {22, 10}, {20, 11}}, 12);
}

FontRule twoLabelNameRule() {
    return FontRule::elseSize({{32, 8}, {30, 9}, {28, 10}, {26, 11}}, 12);
}

} // namespace printing::layouts
