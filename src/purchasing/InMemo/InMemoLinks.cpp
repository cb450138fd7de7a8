/*
 * Loads a purchase order or a supplier receipt into the stock-in grid, and opens the paper the
 * bill is linked to. Both load entry points go through loadPaper, which checks a right and lets
 * the shared picker fill the header controls and return the picked lines. It then copies each line
 * into grid rows from row 1 and recomputes the sums. ePaper_NoBtnClick reads the label loadPaper
 * set to tell which kind of paper to browse.
 */
#include "core/controls/ComboSMEdit.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Rights.h"
#include "core/text/DisplayFormats.h"
#include "platform/db/Dataset.h"
#include "purchasing/InMemo/InMemo.h"
#include "purchasing/Shared/PaperLinks.h"

#include <QLabel>
#include <QPushButton>

using namespace inmemo;

namespace {

const QString orderLabel = QStringLiteral("采购订单");
const QString receiptLabel = QStringLiteral("供应商回执单");

} // namespace

void TInMemo_F::LoadPurchaseOrder() {
    loadPaper(paper::Kind::Order);
}

void TInMemo_F::LoadSupplierReceipt() {
    loadPaper(paper::Kind::Receipt);
}

void TInMemo_F::loadPaper(paper::Kind kind) {
    const bool order = kind == paper::Kind::Order;
    // Orders need right "CM" and receipts "VM"; without it the function does nothing.
    if (!TDBVar::CheckRight(order ? "CM" : "VM"))
        return;
    db::Dataset lines;
    // When the picker returns false the function stops here.
    if (!purchasing::LoadPickedPaper(
            order ? purchasing::PaperPicker::StockInOrder : purchasing::PaperPicker::StockInReceipt, unitId(),
            StringGrid1, {ePaper_No, eSupplier_Com, mSupplier_Com, eIn_Name, eTax_Rate}, lines))
        return;
    btnInsert->setEnabled(true);
    btnDelete->setEnabled(true);
    // Read before the loop advances, so the header store comes from the first picked line.
    eStorePos_ID->setText(lines.text("StorePos_ID").trimmed());

    int row = 0;
    for (; !lines.eof(); lines.next()) {
        ++row;
        setCell(0, row, QString::number(row));
        for (const auto& [col, field] : {std::pair{colMaterial_ID, "Material_ID"},
                                         {colMaterial_Name, "Material_Name"},
                                         {colMaterialUnit_Name, "MaterialUnit_Name"},
                                         {colMaterial_Pattern, "Material_Pattern"},
                                         {colRow_Remark, "Row_Remark"},
                                         {colStorePos_Name, "StorePos_Name"},
                                         {colStorePos_ID, "StorePos_ID"}})
            setCell(col, row, lines.text(field).trimmed());
        // Only what is still to come is received; a line already received in
        // full is left for the user to fill or delete.
        const double left = lines.value("In_Num").toDouble() - lines.value("InI_Num").toDouble();
        // Only the quantity still to receive is filled in: In_Num 10 and InI_Num 4 give 6, while
        // 10 and 10 leave the cell blank.
        setCell(colIn_Num, row, left > 0 ? TMVars::FormatQuantity(left) : QString());
        setCell(colTax_Rate, row, TMVars::FormatNumberBlankZero(lines.value("Tax_Rate")));
        setCell(colFirst_Price, row, TMVars::FormatAmount(lines.value("First_Price")));
        setCell(colUnit_Price, row, TMVars::FormatAmount(lines.value("Unit_Price")));
        FillPresetPrices(row);
    }
    // The label set here is what ePaper_NoBtnClick and ReadBill use to tell orders from receipts.
    lPaper_No->setText(order ? orderLabel : receiptLabel);
    pPaper->show();
    pPaperAudit->show();
    CacuInSum();
    btnOK->setEnabled(true);
}

void TInMemo_F::ePaper_NoBtnClick() {
    const QString number = ePaper_No->text().trimmed();
    const QString label = lPaper_No->text();
    // Browses only with a non-blank number and one of the two labels; the function caption is
    // reset either way.
    if (!number.isEmpty() && (label == orderLabel || label == receiptLabel))
        purchasing::BrowseLinkedPaper(label == orderLabel ? paper::Kind::Order : paper::Kind::Receipt,
                                      unitId(), number);
    TDBVar::SetFunctionCaption(windowTitle());
}
