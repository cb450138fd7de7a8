/*
 * Collects the form's head fields and grid rows into a ChkSheet, runs the sheet checks on it and
 * writes the normalised numbers back, then hands a save request to SaveBill. On success the saved
 * number is kept, and the form either closes (an edit) or returns to idle (a new sheet). On a
 * refusal the message is shown and focus moves to the control or grid cell the check named.
 */
#include "inventory/ChkIn/ChkIn.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/EditHistory.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "documents/BillSave.h"
#include "documents/Lookups.h"
#include "inventory/ChkIn/ChkInChecks.h"
#include "inventory/ChkIn/ChkInEqualiseSql.h"
#include "inventory/ChkIn/ChkInSaveSql.h"
#include "platform/grid/StringGrid.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

// The save of the sheet: its checks and one all-or-nothing request built from
// the grid by the sheet's statement builders, for "保存&S", F5, the close
// question's Yes and the equalisation alike.

namespace {

using F = TChkIn_F;

// Maps a check's cell to its grid column; None gives -1, which leaves the current column in place.
int columnOf(inventory::ChkCell cell) {
    switch (cell) {
    case inventory::ChkCell::Code:
        return F::colMaterial_ID;
    case inventory::ChkCell::Name:
        return F::colMaterial_Name;
    case inventory::ChkCell::Counted:
        return F::colChk_Num;
    case inventory::ChkCell::RowRemark:
        return F::colRow_Remark;
    case inventory::ChkCell::None:
        break;
    }
    return -1;
}

// The values follow ChkLine's field order; the row is kept so normalised values and refusals find
// their way back to it.
inventory::ChkLine lineOf(const grid::StringGrid& g, int row) {
    const auto text = [&g, row](int col) { return g.cell(col, row); };
    return {row,
            text(F::colMaterial_ID),
            text(F::colMaterial_Name),
            text(F::colMaterial_Pattern),
            text(F::colBatch_No),
            text(F::colValid_Date),
            text(F::colRemain_Num),
            text(F::colChk_Num),
            text(F::colOdd_Num),
            text(F::colOdd_Amt),
            text(F::colCost_Price),
            text(F::colRetail_Price),
            text(F::colCost_Amt),
            text(F::colRow_Remark),
            text(F::colList_No)};
}

// The number cells the checks normalised go back into the grid.
void takeNormalised(grid::StringGrid& g, const inventory::ChkSheet& sheet) {
    for (const inventory::ChkLine& line : sheet.lines) {
        const std::pair<int, const QString*> cells[] = {
            {F::colRemain_Num, &line.book},      {F::colChk_Num, &line.counted},
            {F::colOdd_Num, &line.difference},   {F::colOdd_Amt, &line.differenceValue},
            {F::colCost_Price, &line.costPrice}, {F::colRetail_Price, &line.retailPrice},
            {F::colCost_Amt, &line.stockValue}};
        for (const auto& [col, text] : cells)
            g.setCell(col, line.row, *text);
    }
}

// An empty message shows no box; any kind other than error or warning is shown as information.
void showRefusal(const inventory::ChkCheckResult& refusal) {
    if (refusal.message.isEmpty())
        return;
    if (refusal.box == ui::BoxKind::Error)
        TMVars::ShowError(refusal.message);
    else if (refusal.box == ui::BoxKind::Warning)
        TMVars::ShowWarning(refusal.message);
    else
        TMVars::ShowInfo(refusal.message);
}

} // namespace

inventory::ChkSheet TChkIn_F::sheetOfForm() const {
    inventory::ChkSheet sheet;
    sheet.unitId = TDBVar::state().CurComUnit_ID;
    // Any edit mode other than E saves as a new sheet, A.
    sheet.mode = EditMode == QLatin1Char('E') ? QChar('E') : QChar('A');
    sheet.number = eChk_No->text().trimmed();
    sheet.checkDate = eChk_Date->date().toString(QStringLiteral("yyyy-MM-dd"));
    sheet.storeId = storeId();
    sheet.storeName = eStorePos_Name->Text().trimmed();
    sheet.checker = eChk_Man->text().trimmed();
    sheet.remark = eRemark->text();
    sheet.operatorName = TsOperator.Operator_Name;
    sheet.inputDate = TMVars::state().ServerDateText;
    sheet.workDate = TMVars::state().LoginDate.toString(QStringLiteral("yyyy-MM-dd"));
    sheet.totalDifference = eSOdd_Num->text();
    sheet.goodsWord = TSysPara.GoodsWord;
    sheet.batchesListed = columnShown(colBatch_No);
    sheet.remarkColumnShown = columnShown(colRow_Remark);
    sheet.concise = TSysPara.SysModel == 1;
    // Row 0 is the header, so the lines start at row 1.
    for (int row = 1; row < StringGrid1->rowCount(); ++row)
        sheet.lines << lineOf(*StringGrid1, row);
    // Rows equalised one by one before a new sheet is saved name the sheet
    // by the number it is saved under.
    if (!FEqualisedInbound.isEmpty())
        sheet.extraStatements = [unit = sheet.unitId, inbound = FEqualisedInbound](const QString& number) {
            return QStringList{inventory::BuildHeadNoSql(unit, inbound, number)};
        };
    return sheet;
}

bool TChkIn_F::checkSheetOfForm(inventory::ChkSheet& sheet, inventory::DifferenceQuestion difference) {
    const inventory::ChkCheckResult checked = inventory::CheckSheet(sheet, difference);
    // The checker and the normalised cells are written back even when the check refuses, so the
    // grid shows the values the check worked on.
    eChk_Man->setText(sheet.checker);
    takeNormalised(*StringGrid1, sheet);
    if (!checked.passed) {
        showRefusal(checked);
        focusCheckRefusal(checked.focus);
    }
    return checked.passed;
}

bool TChkIn_F::saveSheet(const TDBVar::BillSaveRequest& request) {
    // OK stays disabled after a successful save; it is enabled again only on a failure, so the
    // sheet can be saved again.
    btnOK->setEnabled(false);
    TDBVar::BillSaveRefusal refusal;
    if (TDBVar::SaveBill(request, &refusal))
        return true;
    btnOK->setEnabled(true);
    if (!refusal.empty())
        focusRefusal(refusal);
    return false;
}

void TChkIn_F::endSavedSheet(const inventory::ChkSheet& sheet) {
    // An edit keeps its own number; a new sheet takes the number its numbering statement drew.
    FSavedChkNo = sheet.mode == QLatin1Char('E') ? sheet.number : TCodeResult.crNewNo.trimmed();
    FRowEqualised = false;
    FEqualisedInbound.clear();
    btnPrintChk->setEnabled(true);
    TDBVar::SaveEditHistory(eChk_Man);
    saveSucceeded();
    if (sheet.mode == QLatin1Char('E')) {
        close();
        return;
    }
    backToIdle();
}

void TChkIn_F::btnOKClick() {
    inventory::ChkSheet sheet = sheetOfForm();
    if (checkSheetOfForm(sheet, inventory::DifferenceQuestion::Ask) &&
        saveSheet(inventory::BuildChkSaveRequest(sheet)))
        endSavedSheet(sheet);
}

void TChkIn_F::focusCheckRefusal(const inventory::ChkFocus& focus) {
    if (focus.control != QLatin1String("StringGrid1")) {
        if (auto* control = findChild<QWidget*>(focus.control)) {
            if (isVisible())
                control->setFocus();
            if (auto* edit = qobject_cast<QLineEdit*>(control); edit && focus.selectAll)
                edit->selectAll();
        }
        return;
    }
    // A row of 0 or less keeps the grid's current row, and a cell of None keeps its current
    // column.
    const int row = focus.row > 0 ? focus.row : StringGrid1->row();
    const int col = columnOf(focus.cell);
    if (isVisible())
        StringGrid1->setFocus();
    StringGrid1->moveCurrent(col >= 0 ? col : StringGrid1->col(), row);
}
