/*
 * Supplier receipt entry built on the shared paper form, with the receipt's number, date and state
 * editors bound to the paper form's own widgets. The order button starts disabled. When pressed,
 * it picks a purchase order through the shared picker, copies the order's delivery fields and each
 * line's goods, quantity, tax rate and price into the grid, labels the linked paper as an order
 * and recomputes the totals. The number editor's button browses that linked order only while the
 * label still names one.
 */
#include "purchasing/Receipt/Receipt.h"

#include "core/controls/ComboSMEdit.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Rights.h"
#include "core/text/DisplayFormats.h"
#include "platform/db/Dataset.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "purchasing/Shared/PaperLinks.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

TReceipt_F::TReceipt_F(const QString& instanceName, QWidget* parent)
    : PaperForm(paper::Kind::Receipt, instanceName, parent), eReceipt_No(ePaperNumber),
      eReceipt_Date(ePaperDate), eReceipt_State(ePaperState) {
    connect(btnGetInDent, &QPushButton::clicked, this,
            [this] { ui::guarded([this] { LoadPurchaseOrder(); }); });
    btnGetInDent->setEnabled(false);
    ePaper_No->OnBtnClick = [this] { ePaper_NoBtnClick(); };
}

void TReceipt_F::CacuReceiptSum() {
    CacuPaperSum();
}

void TReceipt_F::LoadPurchaseOrder() {
    // Without the "CM" right, nothing is picked and the grid keeps its rows.
    if (!TDBVar::CheckRight("CM"))
        return;
    db::Dataset lines;
    // The picker fills the listed header editors and hands back the picked order's lines in lines;
    // when it returns false, nothing below runs.
    if (!purchasing::LoadPickedPaper(purchasing::PaperPicker::ReceiptOrder, unitId(), StringGrid1,
                                     {ePaper_No, eSupplierCom_ID, mSupplier_Com, eHandle_Man, eTax_Rate},
                                     lines))
        return;
    btnInsert->setEnabled(true);
    btnDelete->setEnabled(true);
    // An invalid or null delivery date keeps the editor's current date instead of clearing it.
    if (const QDate deliver = lines.value("Deliver_Date").toDate(); deliver.isValid())
        eDeliver_Date->setDate(deliver);
    eDeliver_Addr->setText(lines.text("Deliver_Addr").trimmed());
    // The receipt answers what was ordered; barcode, colour and origin are
    // the supplier's to confirm, so they stay blank.
    int row = 0;
    for (; !lines.eof(); lines.next()) {
        // row is raised before use, so the first line lands in grid row 1 and column 0 shows 1, 2,
        // 3 and so on.
        ++row;
        StringGrid1->setCell(0, row, QString::number(row));
        for (const auto& [role, field] : {std::pair{Role::Material_ID, "Material_ID"},
                                          {Role::Material_Name, "Material_Name"},
                                          {Role::MaterialUnit_Name, "MaterialUnit_Name"},
                                          {Role::Material_Pattern, "Material_Pattern"},
                                          {Role::StorePos_ID, "StorePos_ID"},
                                          {Role::StorePos_Name, "StorePos_Name"},
                                          {Role::Row_Remark, "Row_Remark"}})
            setCell(role, row, lines.text(field).trimmed());
        // The numeric fields go through the display formatters instead of trimmed text.
        setCell(Role::In_Num, row, TMVars::FormatQuantity(lines.value("In_Num")));
        setCell(Role::Tax_Rate, row, TMVars::FormatNumberBlankZero(lines.value("Tax_Rate")));
        setCell(Role::Unit_Price, row, TMVars::FormatAmount(lines.value("Unit_Price")));
    }
    // ePaper_NoBtnClick compares against this exact label text, so the two strings must match.
    lPaper_No->setText(QStringLiteral("采购订单"));
    pPaper->show();
    pPaperAudit->show();
    // Totals are computed once all rows are in; CacuReceiptSum only forwards to CacuPaperSum.
    CacuReceiptSum();
    btnOK->setEnabled(true);
}

void TReceipt_F::ePaper_NoBtnClick() {
    // Browsing needs both a nonempty number and the order label; otherwise the click only sets the
    // caption.
    const QString number = ePaper_No->text().trimmed();
    if (!number.isEmpty() && lPaper_No->text() == QStringLiteral("采购订单"))
        purchasing::BrowseLinkedPaper(paper::Kind::Order, unitId(), number);
    // Runs whether or not anything was browsed.
    TDBVar::SetFunctionCaption(windowTitle());
}
