// The bill in hand as plain values: read from the header and the grid for the
// check and the save, and the checked texts written back into the grid.

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/records/DBVarState.h"
#include "core/text/DateHelpers.h"
#include "platform/grid/StringGrid.h"
#include "purchasing/InMemo/InMemo.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>

using namespace inmemo;

namespace {

// The line's texts by column, one member each, in the grid's order.
QString InMemoLine::*const lineFields[ColCount] = {
    nullptr,
    &InMemoLine::Bar_No,
    &InMemoLine::Material_ID,
    &InMemoLine::Material_Name,
    &InMemoLine::Material_Pattern,
    &InMemoLine::MaterialUnit_Name,
    &InMemoLine::Color_Name,
    &InMemoLine::In_Num,
    &InMemoLine::First_Price,
    &InMemoLine::Unit_Price,
    &InMemoLine::In_Amt,
    &InMemoLine::Batch_No,
    &InMemoLine::Create_Date,
    &InMemoLine::Valid_Date,
    &InMemoLine::Create_Addr,
    &InMemoLine::Authorize_No,
    &InMemoLine::StorePos_Name,
    &InMemoLine::Have_Num,
    &InMemoLine::Pre_RetailPrice,
    &InMemoLine::Pre_JobPrice,
    &InMemoLine::Face_Quali,
    &InMemoLine::Chk_Conclu,
    &InMemoLine::Tax_Rate,
    &InMemoLine::Row_Remark,
    &InMemoLine::StorePos_ID,
    &InMemoLine::Lowest_Price,
    &InMemoLine::OldIn_Price,
    &InMemoLine::OldIn_Num,
    &InMemoLine::List_No,
};

} // namespace

// Copies every header control and grid line into a plain InMemoBill. The shown flags record which
// controls and columns are visible, so the check and the save can leave hidden ones out.
InMemoBill TInMemo_F::ReadBill() const {
    InMemoBill bill;
    bill.ComUnit_ID = unitId();
    bill.EditMode = EditMode;
    bill.Caption = windowTitle();
    bill.InBillType = InBillType;
    bill.OldIn_Date = OldIn_Date;
    bill.In_Date = eIn_Date->date();
    bill.InWare_No = eInWare_No->text();
    bill.StorePos_ID = eStorePos_ID->text();
    bill.StorePos_Name = eStorePos_Name->Text();
    bill.Supplier_Com = eSupplier_Com->text();
    bill.SupplierCom_Name = eSupplierCom_Name->Text();
    bill.mSupplier_Com = mSupplier_Com->text();
    bill.Invoice_No = eInvoice_No->text();
    bill.AmtMode_ID = eAmtMode_ID->text();
    bill.AmtMode_Name = eAmtMode_Name->Text();
    bill.In_Name = eIn_Name->text();
    bill.Should_Amt = eShould_Amt->text();
    bill.Real_Amt = eReal_Amt->text();
    bill.Owe_Amt = eOwe_Amt->text();
    bill.sPay_EndDays = esPay_EndDays->text();
    // The due date is passed only when pay days are filled in; otherwise it stays empty.
    bill.ShouldPay_Date =
        esPay_EndDays->text().isEmpty() ? QString() : TMVars::DateToText(eShouldPay_Date->date());
    bill.Tax_Rate = eTax_Rate->currentText();
    bill.InRemark = eInRemark->text();
    bill.NumSum = eNumSum->text();
    // A paper link is taken only from a visible panel with a non-blank number; the order caption
    // selects Order and any other caption selects Receipt.
    if (!pPaper->isHidden() && !ePaper_No->text().trimmed().isEmpty()) {
        bill.PaperKind =
            lPaper_No->text() == QStringLiteral("采购订单") ? InMemoPaper::Order : InMemoPaper::Receipt;
        bill.Paper_No = ePaper_No->text();
    }
    const bool audit = !pAudit->isHidden();
    // -1 marks a hidden audit panel.
    bill.Audit_StateIndex = audit ? eAudit_State->currentIndex() : -1;
    bill.Audit_Man = eAudit_Man->text();
    bill.Audit_Date = eAudit_Date->text();
    bill.Chk_Man = eChk_Man->text();
    bill.Keep_Man = eKeep_Man->text();
    bill.Acc_Man = eAcc_Man->text();
    bill.Buy_Man = eBuy_Man->text();
    bill.ShouldAmtCaption = lShould_Amt->text();
    bill.RealAmtCaption = lReal_Amt->text();

    InMemoShown& shown = bill.shown;
    shown.headerStore = !eStorePos_ID->isHidden();
    shown.storeCodeColumn = columnShown(colStorePos_ID);
    shown.realAmt = !eReal_Amt->isHidden();
    shown.auditMan = audit && !eAudit_Man->isHidden();
    shown.batch = columnShown(colBatch_No);
    shown.createDate = columnShown(colCreate_Date);
    shown.validDate = columnShown(colValid_Date);
    shown.preRetailPrice = columnShown(colPre_RetailPrice);
    shown.preJobPrice = columnShown(colPre_JobPrice);
    shown.faceQuali = columnShown(colFace_Quali);
    shown.chkConclu = columnShown(colChk_Conclu);
    shown.rowRemark = columnShown(colRow_Remark);
    shown.oldInPrice = columnShown(colOldIn_Price);
    shown.formVisible = isVisible();

    // Row 0 holds the titles; each later row becomes one line that remembers its grid row for
    // WriteBackLines.
    for (int row = 1; row < StringGrid1->rowCount(); ++row) {
        InMemoLine line;
        line.row = row;
        // lineFields is indexed by column number; its null entry for column 0 is never read
        // because the loop starts at colBar_No.
        for (int col = colBar_No; col < ColCount; ++col)
            line.*lineFields[col] = cell(col, row);
        bill.lines.append(line);
    }
    return bill;
}

// Lines whose row no longer exists in the grid are skipped. A cell is written only when its text
// differs from the line's value, so unchanged cells are left alone.
void TInMemo_F::WriteBackLines(const InMemoBill& bill) {
    for (const InMemoLine& line : bill.lines) {
        if (line.row < 1 || line.row >= StringGrid1->rowCount())
            continue;
        for (int col = colBar_No; col < ColCount; ++col)
            if (cell(col, line.row) != line.*lineFields[col])
                setCell(col, line.row, line.*lineFields[col]);
    }
}
