/*
 * Row commands for the line grid of an outbound bill: insert and delete rows (both gated by the
 * quantity right and by the buttons' state), find a goods code and its next match, and jump to a
 * row number. It also shows or hides the stock column, copies or pastes one cell, saves the column
 * widths and multiplies every quantity by a dose count. Each command that changes quantities ends
 * with CacuOutSum(true), so the totals follow the rows.
 */
#include "sales/OutMemo/OutMemo.h"

#include "codes/GoodsPickers/GoodsPickers.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/grids/GridRows.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/CodeResult.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "platform/grid/StringGrid.h"
#include "platform/text/Trim.h"
#include "platform/ui/Abort.h"
#include "sales/OutMemo/OutMemoGrid.h"

#include <QAction>
#include <QPushButton>

#include <stdexcept>

// The line grid's rows: insert, delete, locate and go to, the stock column,
// the clipboard, the saved widths and the dose of a recipe.

using namespace outmemo;

namespace {

// Quantities are changed row by row by the clerk; this right keeps them.
bool quantitiesLocked() {
    return TDBVar::CheckRight("X4");
}

} // namespace

void TOutMemo_F::btnInsertClick() {
    SMPopupMenuBtn->popup(btnInsert->mapToGlobal(QPoint(0, btnInsert->height())));
}

void TOutMemo_F::NInsertBeforeClick() {
    insertRow(true);
}

void TOutMemo_F::NInsertAfterClick() {
    insertRow(false);
}

void TOutMemo_F::insertRow(bool before) {
    // The right is checked before the button state, so nothing is inserted while quantities are
    // locked, even through a shown, enabled button.
    if (quantitiesLocked()) {
        TMVars::ShowInfo("禁止修改出库数量时不能插入行");
        return;
    }
    // The menu items reach this too, so a hidden or disabled Insert button also blocks them.
    if (btnInsert->isHidden() || !btnInsert->isEnabled())
        return;
    if (before)
        TMVars::InsertGridRowBefore(StringGrid1);
    else
        TMVars::InsertGridRowAfter(StringGrid1);
}

void TOutMemo_F::btnDeleteClick() {
    if (quantitiesLocked()) {
        TMVars::ShowInfo("禁止修改出库数量时不能删除行");
        return;
    }
    if (btnDelete->isHidden() || !btnDelete->isEnabled())
        return;
    // In edit mode a row that carries an order ID has already been issued. It stays in the grid,
    // and its quantity can only be set to 0.
    if (FAction == 'E' && !text::trim(StringGrid1->cell(iOrder_ID, StringGrid1->row())).isEmpty()) {
        TMVars::ShowWarning("已出过库，不能删除！（如需删除，可将其数量改为0）");
        return;
    }
    TMVars::ConfirmDeleteGridRow(StringGrid1);
    // The totals are recomputed once the row is gone.
    CacuOutSum(true);
}

void TOutMemo_F::btnLocClick() {
    TDBVar::PickGoods(QString(), QString(), 'M');
    const QString code = TCodeResult.crFields[0];
    // An empty first field means the picker was left without a choice, and the earlier search code
    // stays.
    if (code.isEmpty())
        return;
    findChild<QAction*>("NPosNext")->setEnabled(true);
    // The code is kept for NPosNext, which searches on from the current row with the same code.
    FLocMaterial_ID = code;
    TMVars::LocateGridRow(code, StringGrid1, iID);
}

void TOutMemo_F::NPosNextClick() {
    if (!FLocMaterial_ID.isEmpty())
        TMVars::LocateNextGridRow(FLocMaterial_ID, StringGrid1, iID);
}

void TOutMemo_F::NGoToClick() {
    QString answer;
    if (TMVars::InputValue("请输入行号：", answer, 0, QChar()) != 1 || text::trim(answer).isEmpty())
        return;
    bool number = false;
    const int row = text::trim(answer).toInt(&number);
    const int last = StringGrid1->rowCount() - 1;
    // Example: with 10 rows (0 to 9), an entry of 12 reports 9 as the highest row number.
    if (number && row > last) {
        TMVars::ShowInfo("超过了最大行号" + QString::number(last));
        return;
    }
    // A non-number and a row that moveCurrent refuses both get the same error.
    if (!number || !StringGrid1->moveCurrent(StringGrid1->col(), row))
        TMVars::ShowError("行号输入错误，只能是数字");
}

void TOutMemo_F::NHideRemainNumClick() {
    // The item ticks itself when triggered, by the menu or by Ctrl+F.
    const bool hidden = findChild<QAction*>("NHideRemainNum")->isChecked();
    // A width of -1 hides the column. Other code tests colWidth >= 0 to see whether a column is
    // shown.
    StringGrid1->setColWidth(iSaveNum, hidden ? -1 : 62);
}

void TOutMemo_F::NCopyToBoardClick() {
    TMVars::CopyTextToClipboard(StringGrid1->cell(StringGrid1->col(), StringGrid1->row()));
}

void TOutMemo_F::NPasteClick() {
    StringGrid1->setCell(StringGrid1->col(), StringGrid1->row(), TMVars::PasteTextFromClipboard());
}

void TOutMemo_F::NSetColWidthClick() {
    saveColumnWidths("Out", "StringGrid1");
}

void TOutMemo_F::NDoseNumClick() {
    double dose = 0;
    // This asks again until a number passes CheckNumberLimit. Cancel returns with the grid
    // untouched, and ui::Abort asks again without a message of its own.
    for (;;) {
        QString answer;
        if (TMVars::InputValue("请输入副数(如：5)", answer, 0, QChar()) != 1)
            return;
        if (text::trim(answer).isEmpty()) {
            TMVars::ShowInfo("请输入副数(如：5)！");
            continue;
        }
        try {
            TMVars::CheckNumberLimit(answer);
        } catch (const ui::Abort&) {
            continue;
        } catch (const std::invalid_argument&) {
            TMVars::ShowError("输入错误，请输入正确的数字！");
            continue;
        }
        dose = TMVars::TextToFloat(answer);
        break;
    }
    grid::StringGrid* g = StringGrid1;
    // Row 0 holds the titles. Blank quantities stay blank. Example: quantity 2 with dose 5 becomes
    // FormatAmount(10).
    for (int row = 1; row < g->rowCount(); ++row) {
        const QString quantity = text::trim(g->cell(iNum, row));
        if (!quantity.isEmpty())
            g->setCell(iNum, row, TMVars::FormatAmount(TMVars::TextToFloat(quantity) * dose));
    }
    CacuOutSum(true);
}
