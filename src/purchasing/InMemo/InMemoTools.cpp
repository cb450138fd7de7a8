/*
 * Handles the stock-in form's grid menu: inserting rows, moving a saved line to another store,
 * saving column widths, copying and pasting a cell, jumping to a row and finding the next row with
 * the located code. Changing the store first runs the issued-lines count built here, then checks
 * whether finance has settled the bill, and only then lets the user pick a store.
 */
#include "purchasing/InMemo/InMemoTools.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMEdit.h"
#include "core/grids/GridRows.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/text/NumberText.h"
#include "platform/db/SqlText.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/MessagePort.h"
#include "purchasing/InMemo/InMemo.h"
#include "purchasing/Shared/TaxRate.h"

#include <QComboBox>
#include <QPushButton>

using namespace inmemo;

namespace inmemo {

// Counts the bill's rows for this goods whose Out_Num is above zero. Each value is quoted.
QString BuildIssuedLinesCountSql(const QString& unitId, const QString& billNo, const QString& goodsId) {
    return "select count(*) from aAuditor where ComUnit_ID=" + db::quote(unitId) +
           " and InWare_No=" + db::quote(billNo) + " and Material_ID=" + db::quote(goodsId) +
           " and Out_Num>0 ";
}

} // namespace inmemo

void TInMemo_F::ApplyTaxRateToRows() {
    // The totals are recomputed only when ApplyHeaderTaxRate returns true.
    if (purchasing::ApplyHeaderTaxRate(StringGrid1, eTax_Rate, colMaterial_Name, colTax_Rate,
                                       "税率输入错误！"))
        CacuInSum();
}

void TInMemo_F::NInsertBeforeClick() {
    insertRow(true);
}

void TInMemo_F::NInsertAfterClick() {
    insertRow(false);
}

void TInMemo_F::insertRow(bool before) {
    // While right "X3" is held, no row can be inserted from the menu.
    if (TDBVar::CheckRight("X3")) {
        TMVars::ShowInfo("禁止修改出库数量时不能插入行");
        return;
    }
    // The menu follows the insert button: a hidden or disabled button means nothing happens, with
    // no message.
    if (!btnInsert->isVisible() || !btnInsert->isEnabled())
        return;
    if (before)
        TMVars::InsertGridRowBefore(StringGrid1);
    else
        TMVars::InsertGridRowAfter(StringGrid1);
}

// A saved line's store may change only while nothing was issued from its
// goods in this bill and the bill is not settled; the modify save writes it.
void TInMemo_F::NChangeStoreClick() {
    const QString billNo = eInWare_No->text().trimmed();
    if (billNo.isEmpty())
        return;
    const QString goods = TSysPara.GoodsWord;
    const QString code = cell(colMaterial_ID, StringGrid1->row()).trimmed();
    if (code.isEmpty()) {
        TMVars::ShowWarning("请选择有'" + goods + "'的行");
        return;
    }
    // The count is compared as text. "1" or "12" sorts after "0" and blocks the change; "0" and an
    // empty result do not.
    if (TMVars::QueryScalarText(BuildIssuedLinesCountSql(unitId(), billNo, code)).compare("0") > 0) {
        TMVars::ShowWarning("此" + goods + "已出库，不能修改仓库！" + "\r\n" +
                            "提示：清除其相关出库信息后方可修改");
        return;
    }
    // With paid amounts entered by finance, a filled real amount means the bill is settled.
    if (TSysPara.AccDefAmt.trimmed() == QLatin1String("Y") && !eReal_Amt->text().trimmed().isEmpty()) {
        TMVars::ShowWarning("此单据已被财务结算，不能修改");
        return;
    }
    PickRowStore();
}

void TInMemo_F::NSetColWidthClick() {
    saveColumnWidths("In", "StringGrid1");
}

void TInMemo_F::NCopyToBoardClick() {
    TMVars::CopyTextToClipboard(cell(StringGrid1->col(), StringGrid1->row()));
}

void TInMemo_F::NPasteClick() {
    setCell(StringGrid1->col(), StringGrid1->row(), TMVars::PasteTextFromClipboard());
}

void TInMemo_F::NGoToClick() {
    QString answer;
    if (TMVars::InputValue("请输入行号：", answer, 0, QChar()) != 1 || answer.trimmed().isEmpty())
        return;
    bool number = false;
    const int row = answer.trimmed().toInt(&number);
    if (!number) {
        TMVars::ShowError("行号输入错误，只能是数字");
        return;
    }
    // Rows are indexed from 0. With 10 rows the highest number is 9, so an answer of 12 is
    // refused.
    const int last = StringGrid1->rowCount() - 1;
    if (row > last) {
        TMVars::ShowInfo("超过了最大行号" + QString::number(last));
        return;
    }
    StringGrid1->setRow(row);
}

void TInMemo_F::NPosNextClick() {
    // Does nothing until a code has been located earlier.
    if (!LocateCode.trimmed().isEmpty())
        TMVars::LocateNextGridRow(LocateCode, StringGrid1, colMaterial_ID);
}
