/*
 * Prints goods price labels (one, three or two per row), a VAT invoice list and an outpatient fee
 * receipt from the rows of ADOQuery1. The constructor declares that query and the ShowGenName
 * field and registers five previews; prepareLayout then wires the chosen layout before it prints.
 * The label sheets and the receipt share the query's data source with their callbacks. A
 * before-print hook rewinds it, needData feeds one band per call, and the source is rewound again
 * once no more rows are wanted, so a second print starts from the first row. The label sheets
 * reuse LabelRows; the VAT list goes through feedLines with prices divided by withVat.
 */
#include "printing/layouts/RptPos/RptPos.h"

#include "core/records/PrnInfor.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Report.h"
#include "platform/text/NumberFormat.h"
#include "printing/layouts/FontRules.h"
#include "printing/layouts/RptPos/LabelRows.h"

#include <memory>

namespace rptpos {

namespace fb = printing::layouts;

// These names must match the layout names registered in the constructor and compared in
// prepareLayout.
const QString rowsQuery = QStringLiteral("ADOQuery1");
const QString singleLabel = QStringLiteral("QuickRepPriceLabel");
const QString threeLabels = QStringLiteral("QuickRepPriceLblBat");
const QString twoLabels = QStringLiteral("QuickRepPriceLbl2");
const QString vatList = QStringLiteral("QuickRepAddTax");
const QString receipt = QStringLiteral("QuickRepMediFee");

// The list goes with a VAT invoice: its prices and amounts are without the
// 17 % tax.
constexpr double withVat = 1.17;

using printing::layouts::chainBeforePrint;

// The digit boxes of an amount from the right: box 1 the last character,
// box 2 the one before, the decimal point skipped, boxes 3 to 9 the
// characters before it; boxes without a character stay empty.
QStringList digitBoxes(const QString& amount) {
    // For example, "123.45" fills box 1 with 5 and box 2 with 4, skips the point, then fills boxes
    // 3 to 5 with 3, 2 and 1; boxes 6 to 9 stay empty. The point is skipped only when it stands
    // where box 3 would read.
    QStringList boxes;
    qsizetype at = amount.size() - 1;
    for (int box = 1; box <= 9; ++box) {
        if (box == 3 && at >= 0 && amount.at(at) == QLatin1Char('.'))
            --at;
        boxes << (at >= 0 ? QString(amount.at(at)) : QString());
        --at;
    }
    return boxes;
}

QString boxName(const char* prefix, int box) {
    return QLatin1String(prefix) + QString::number(box);
}

// A fee item: "name(pack size)", "quantity unit×price=amount" and the goods'
// self-pay ratio.
struct ReceiptItem {
    QString namePattern;
    QString numPrice;
    QString selfPay;
};

ReceiptItem receiptItem(const rpt::DataSource& row) {
    const auto column = [&row](const char* name) { return row.text(QLatin1String(name)); };
    // The unit price and the amount are both shown with four decimals, whatever the amount format
    // elsewhere.
    const auto fourPlaces = [&row](const char* name) {
        return text::formatFloat(QStringLiteral("0.0000"), row.value(QLatin1String(name)).toDouble());
    };
    ReceiptItem item;
    item.namePattern = column("Material_Name").trimmed() + QStringLiteral("(") + column("Material_Pattern") +
                       QStringLiteral(")");
    item.numPrice = column("PerOut_Num") + column("MaterialUnit_Name").trimmed() + QStringLiteral("×") +
                    fourPlaces("Out_UnitPrice") + QStringLiteral("=") + fourPlaces("CurOut_Amt");
    // Runs one query per item, keyed by the quoted Material_ID of the current row.
    item.selfPay = TMVars::QueryScalarText(
        "select SelfPay_Type from aMaterial where Material_ID=" + db::quote(column("Material_ID")) + " ");
    return item;
}

// The side "1" or "2" is appended to each item name to pick the left or right item. An empty
// ReceiptItem clears that side.
void setReceiptItem(rpt::Report& report, const QString& side, const ReceiptItem& item) {
    fb::setItemText(report, QStringLiteral("lName_Pattern") + side, item.namePattern);
    fb::setItemText(report, QStringLiteral("lNum_Price") + side, item.numPrice);
    fb::setItemText(report, QStringLiteral("lSelfPay_Type") + side, item.selfPay);
}

// The receipt lists its items only while the item captions are on the page:
// the routine parks them off it when the items are not to print.
bool itemListShown(rpt::Report& report) {
    // The caption counts as on the page while its right edge lies right of zero; parking puts it
    // wholly to the left.
    const rpt::Label& caption = report.find<rpt::Label>(QStringLiteral("QRLabel2"));
    return caption.left + caption.width > 0;
}

} // namespace rptpos

// ShowGenName defaults to false and is read afresh on every label row. The two label sheets share
// one preview title but have separate layouts.
TRptPos_F::TRptPos_F(printing::layouts::LayoutLoader loader) : LayoutFormBase(std::move(loader)) {
    declareQuery(rptpos::rowsQuery, QStringLiteral("select * from V_aOutMemo where 1=1"));
    declareField(QStringLiteral("ShowGenName"), false);

    const QString a4 = QStringLiteral("A4");
    addPreview(rptpos::singleLabel, {{}, QStringLiteral("商品价格标签"), QStringLiteral("C2")});
    addPreview(rptpos::threeLabels, {{}, QStringLiteral("价签连续打印"), a4});
    addPreview(rptpos::twoLabels, {{}, QStringLiteral("价签连续打印"), a4});
    addPreview(rptpos::vatList, {{}, QStringLiteral("增值税发票清单(套打)"), a4});
    addPreview(rptpos::receipt, {{}, QStringLiteral("门诊收费专用收据(套打)"), QStringLiteral("C179")});
}

// The single label gets no extra wiring and prints as loaded.
void TRptPos_F::prepareLayout(const QString& name, rpt::Report& layout) {
    if (name == rptpos::threeLabels || name == rptpos::twoLabels)
        prepareLabelSheet(layout, name == rptpos::threeLabels);
    else if (name == rptpos::vatList)
        prepareVatList(layout);
    else if (name == rptpos::receipt)
        prepareReceipt(layout);
}

// One row of labels per detail band; after the last goods, PrnBlankRows rows
// of blank slots complete the page.
void TRptPos_F::prepareLabelSheet(rpt::Report& report, bool three) {
    namespace fb = printing::layouts;
    // The static sheet is captured by reference in the callbacks below, so its lifetime covers
    // every later print.
    const fb::LabelSheet& sheet = three ? fb::threeLabelSheet() : fb::twoLabelSheet();
    struct Run {
        fb::LabelDesign design;
        int blankRows = 0;
    };
    // Shared by the before-print hook and needData, so the design and the blank-row count carry
    // from one feed to the next and are reset at each print.
    auto run = std::make_shared<Run>();
    std::shared_ptr<rpt::DataSource> goods = rowsOf(rptpos::rowsQuery);
    rpt::Report* layout = &report;

    std::vector<fb::FontRuleRow> nameRules;
    for (const fb::LabelSlot& slot : sheet.labelSlots)
        nameRules.push_back({slot.name, three ? fb::threeLabelNameRule() : fb::twoLabelNameRule()});
    auto fonts = std::make_shared<fb::FontRules>(nameRules);

    // On every print, in this order: the fonts restart, the captions are recorded from the
    // untouched layout, the blank-row count is reloaded from PrnBlankRows, and the goods are
    // rewound.
    rptpos::chainBeforePrint(report, [this, run, goods, layout, &sheet, fonts] {
        fonts->restart(*layout);
        run->design = fb::labelDesign(*layout, sheet);
        run->blankRows = PrnBlankRows;
        goods->first();
    });
    report.needData = [this, run, goods, layout, &sheet](bool& more) {
        const bool showGenName = field(QStringLiteral("ShowGenName")).toBool();
        // With PrnBlankRows 2 and five goods on the three-label sheet, the first two feeds fill 3
        // and then 2 slots. The next two find no goods and use up the blank rows, and the fifth
        // stops the run: four bands in all.
        more = fb::fillLabelRow(*layout, run->design, sheet, *goods, showGenName) > 0;
        if (!more && run->blankRows > 0) {
            more = true;
            --run->blankRows;
        }
        if (!more) {
            fb::restoreLabelDesign(*layout, run->design);
            goods->first();
        }
    };
    // These hooks are chained once, at preparation time, not on every print.
    fb::parkBlankSlots(report, sheet);
    // The name's size follows the text each slot prints.
    for (const fb::FontRuleRow& row : nameRules) {
        const QString item = row.item;
        // The item name is copied into the lambda because the loop's row goes out of scope.
        fb::chainOnPrint(report, item, [layout, fonts, item](const rpt::ItemBase&, int, int, QString& text) {
            fonts->apply(*layout, item, text);
        });
    }
}

void TRptPos_F::prepareVatList(rpt::Report& report) {
    namespace fb = printing::layouts;
    std::shared_ptr<rpt::DataSource> lines = rowsOf(rptpos::rowsQuery);
    rpt::Report* layout = &report;
    fb::LineFeed feed;
    feed.rows = lines;
    feed.fillRow = [layout, lines] {
        rpt::Report& r = *layout;
        const rpt::DataSource& row = *lines;
        fb::setItemText(r, QStringLiteral("lMaterial_Name"),
                        row.text(QStringLiteral("Material_Name")).trimmed());
        fb::setItemText(r, QStringLiteral("lMaterialUnit_Name"),
                        row.text(QStringLiteral("MaterialUnit_Name")).trimmed());
        fb::setItemText(r, QStringLiteral("lPerOut_Num"),
                        TMVars::FormatQuantity(row.value(QStringLiteral("PerOut_Num"))));
        // Without prices the price and the boxes stay as the routine left
        // them: empty.
        if (TPrnInfor.NoPrice)
            return;
        // For example, an Out_UnitPrice of 11.7 prints as 10 with six decimals. A CurOut_Amt of
        // 117 is formatted as 100 before being split into the boxes.
        fb::setItemText(r, QStringLiteral("lOut_UnitPrice"),
                        TMVars::FormatSixDecimals(row.value(QStringLiteral("Out_UnitPrice")).toDouble() /
                                                  rptpos::withVat));
        const QStringList boxes = rptpos::digitBoxes(
            TMVars::FormatAmount(row.value(QStringLiteral("CurOut_Amt")).toDouble() / rptpos::withVat));
        for (int box = 1; box <= 9; ++box)
            fb::setItemText(r, rptpos::boxName("l", box), boxes.at(box - 1));
    };
    // Empties every item that fillRow can write, prices and boxes included.
    feed.clearRow = [layout] {
        for (const char* name : {"lMaterial_Name", "lMaterialUnit_Name", "lPerOut_Num", "lOut_UnitPrice"})
            fb::setItemText(*layout, QLatin1String(name), QString());
        for (int box = 1; box <= 9; ++box)
            fb::setItemText(*layout, rptpos::boxName("l", box), QString());
    };
    feedLines(report, std::move(feed));
}

// Two fee items a row, the right one empty when the items run out; no blank
// rows follow.
void TRptPos_F::prepareReceipt(rpt::Report& report) {
    std::shared_ptr<rpt::DataSource> lines = rowsOf(rptpos::rowsQuery);
    rpt::Report* layout = &report;
    rptpos::chainBeforePrint(report, [lines] { lines->first(); });
    report.needData = [layout, lines](bool& more) {
        // Each call takes two rows: the left item from the current row and the right from the next
        // one, or empty at the end. Three items give two bands, the second with an empty right
        // item. When the captions are parked, no item band is fed at all.
        more = rptpos::itemListShown(*layout) && !lines->eof();
        if (!more) {
            lines->first();
            return;
        }
        rptpos::setReceiptItem(*layout, QStringLiteral("1"), rptpos::receiptItem(*lines));
        lines->next();
        rptpos::setReceiptItem(*layout, QStringLiteral("2"),
                               lines->eof() ? rptpos::ReceiptItem{} : rptpos::receiptItem(*lines));
        lines->next();
    };
}
