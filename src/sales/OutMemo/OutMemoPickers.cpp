/*
 * Lets the outbound bill's grid rows take goods from pickers and runs the look-ups of the current
 * row. PickGoodsForRow picks the route from system parameters: a service prefix, a sales return
 * drawn from sold lines, batch issue, or the plain goods picker. Each route fills the row from the
 * picker's answer and ends in afterGoodsPicked, which sets the default quantity, the row's
 * discount, tax and score, the totals and the buttons. PickRowStore changes a row's store and
 * refreshes its stock, and bindPickerHandlers ties the menu items to their handlers.
 */
#include "sales/OutMemo/OutMemo.h"

#include "codes/GoodsPickers/GoodsPickers.h"
#include "codes/Histories/Histories.h"
#include "codes/Pickers/Pickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/SysPara.h"
#include "core/services/LaterServices.h"
#include "core/text/DisplayFormats.h"
#include "documents/Lookups.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "sales/OutMemo/OutMemoGoodsFill.h"
#include "sales/OutMemo/OutMemoGoodsSql.h"
#include "sales/OutMemo/OutMemoGrid.h"
#include "shell/Menu/MainMenu.h"
#include "shell/Menu/Openers.h"

#include <QAction>
#include <QPushButton>

// The pickers a line's goods and store are chosen from, and the look-ups of
// the current line.

using namespace outmemo;

namespace {

// The columns a picker without a condition of its own runs from.
bool pickerGoodsColumn(int col) {
    // Only these columns name the goods; a cell for quantity or price opens no picker.
    return col == iID || col == iName || col == iPattern || col == iUnit || col == iColor ||
           col == iCreate_Addr;
}

// The store the lot pickers keep to, unless several stores go out on one
// bill; false when a shown header store must be chosen first.
bool keepToHeaderStore(TOutMemo_F& form, std::optional<QString>& store) {
    // With several stores per bill the store stays unset, so the lot pickers span every store.
    if (isOn(TSysPara.MutiStoreOut))
        return true;
    // A hidden header store never blocks the pick; it sets the store to its text, which may be
    // empty.
    if (!form.eStorePos_ID->isHidden() && form.eStorePos_ID->text().trimmed().isEmpty()) {
        TMVars::ShowInfo("请先选择仓库");
        form.eStorePos_ID->setFocus();
        return false;
    }
    store = form.eStorePos_ID->text().trimmed();
    return true;
}

// Without a condition of its own, a picker called for no particular row
// searches what the row holds.
QString pickerSearchText(const TOutMemo_F& form, const QString& where, int row) {
    // A row or a condition of its own means the picker starts blank; otherwise the current row's
    // name is searched when SysModel is 1, and its code in every other model.
    if (row != -1 || !where.isEmpty())
        return {};
    return form.StringGrid1->cell(TSysPara.SysModel == 1 ? iName : iID, form.StringGrid1->row());
}

} // namespace

bool TOutMemo_F::RowWarningLetsEntryGo() {
    // Only a new bill warns, only past 100 grid rows, and never again once FNoRowWarn is set.
    if (FAction != 'A' || FNoRowWarn || StringGrid1->rowCount() <= 100)
        return true;
    const int answer = TMVars::ShowThreeButtonBox(
        "警告！",
        "当前出库单的行数已超过100行，\r\n注：行数太多时，保存速度慢，且容易丢失数据。\r\n"
        "建议您将剩余的行录入到一个新的出库单中，\r\n"
        "或者保存当前单据，然后修改此单据，修改时再补录上剩余的行。",
        "不再提醒&I", "停止录入&S", "继续录入&C");
    // Answer 1 silences the warning for this form and lets entry go on; only answer 2 stops it.
    if (answer == 1)
        FNoRowWarn = true;
    return answer != 2;
}

void TOutMemo_F::PickGoodsForRow() {
    if (!RowWarningLetsEntryGo())
        return;
    const int row = StringGrid1->row();
    const bool salesReturn = OutBillType == QLatin1String("4");
    const QString code = StringGrid1->cell(iID, row).trimmed();
    // The whole cell must equal the prefix, in any letter case, before the service picker opens.
    if (isOn(TSysPara.SellPopFW) && !TSysPara.PopFwPre.isEmpty() &&
        code.compare(TSysPara.PopFwPre, Qt::CaseInsensitive) == 0) {
        // The typed prefix is no search text.
        PickServiceForRow({}, row);
        return;
    }
    // The routes are tried in order: service prefix, sold lines for a sales return, batch issue;
    // the first that applies is the only one run.
    if (isOn(TSysPara.OutRidByOuted) && salesReturn) {
        PickSoldLineForRow({}, -1);
        return;
    }
    if (TSysPara.OutArith == QLatin1String("B")) {
        PickBatchForRow({}, -1);
        return;
    }
    if (!pickerGoodsColumn(StringGrid1->col()))
        return;
    const GoodsPickerCall call = BuildGoodsPickerCall({
        isOn(TSysPara.OutRemainNum),
        salesReturn,
        isOn(TSysPara.PermitOut),
        isOn(TSysPara.OutMateFromDic),
        isOn(TSysPara.Store_Fix),
        OutBillType == QLatin1String("2") ? eStorePos_ID2->text().trimmed() : QString(),
        eStorePos_ID->isHidden() ? QString() : eStorePos_ID->text().trimmed(),
    });
    // No row and no condition, so the current row's name or code is the search text.
    TDBVar::PickGoods(pickerSearchText(*this, {}, -1), call.where, call.mode);
    FillRowFromPick(row, iNum);
    afterGoodsPicked(row, true, true, true);
    // Only a pick that left a code on the row clears the paid amount.
    if (!StringGrid1->cell(iID, row).trimmed().isEmpty())
        ClearRealAmtWhenUnpaid();
}

// What every picked line gets once its goods are in.
void TOutMemo_F::afterGoodsPicked(int row, bool defaultZero, bool serviceMoves, bool quantity) {
    const QString code = StringGrid1->cell(iID, row).trimmed();
    // A cancelled pick leaves quantity, totals and buttons as they were.
    if (code.isEmpty())
        return;
    if (quantity) {
        const QString typed = StringGrid1->cell(iNum, row).trimmed();
        // A plain goods pick passes defaultZero, so a "0" is also replaced by FDefOutNum; the
        // batch and sold-line pickers keep a typed 0.
        if (typed.isEmpty() || (defaultZero && typed == QLatin1String("0")))
            StringGrid1->setCell(iNum, row, FDefOutNum);
        // A service line steps the cursor one column on, past the quantity.
        if (serviceMoves && IsServiceCode(code))
            StringGrid1->setCol(StringGrid1->col() + 1);
    }
    SetRowAgioTaxScore(row);
    CacuOutSum(true);
    for (QPushButton* button : {btnOK, btnAgio, btnSetTax})
        button->setEnabled(true);
    ShowGoodsRemark(code);
}

void TOutMemo_F::PickBatchForRow(const QString& where, int row) {
    PickerFilter filter;
    // A header store still to be chosen stops the pick before any picker opens.
    if (!keepToHeaderStore(*this, filter.storeId))
        return;
    if (where.isEmpty() && !pickerGoodsColumn(StringGrid1->col()))
        return;
    // A sales return keeps to the client's batches only while OutRidByClient is on.
    if (OutBillType == QLatin1String("4") && isOn(TSysPara.OutRidByClient))
        filter.clientId = eClient_ID2->text().trimmed();
    filter.where = where;
    const QString search = pickerSearchText(*this, where, row);
    TDBVar::PickGoodsStockBatch(search, BuildBatchPickerWhere(filter));
    FillRowFromBatchPick(iNum, where, row, false);
    // The row passed may be -1, so it is the grid's current row that gets finished.
    afterGoodsPicked(StringGrid1->row(), false, true, true);
}

void TOutMemo_F::PickSoldLineForRow(const QString& where, int row) {
    PickerFilter filter;
    if (!keepToHeaderStore(*this, filter.storeId))
        return;
    const QString client = eClient_ID2->text().trimmed();
    // Sold lines are always the client's, so a client is needed before this picker opens, return
    // or not.
    if (client.isEmpty()) {
        TMVars::ShowInfo("请先选择客户");
        eClient_ID2->setFocus();
        return;
    }
    if (where.isEmpty() && !pickerGoodsColumn(StringGrid1->col()))
        return;
    // With auditing on, only lines of passed bills are offered.
    filter.passedOnly = isOn(TSysPara.NeedAudit);
    if (OutBillType == QLatin1String("4"))
        filter.clientId = client;
    filter.where = where;
    const QString search = pickerSearchText(*this, where, row);
    TDBVar::PickSoldGoodsLine(search, BuildSoldLinePickerWhere(filter));
    FillRowFromBatchPick(iNum, where, row, true);
    afterGoodsPicked(StringGrid1->row(), false, true, true);
}

void TOutMemo_F::PickServiceForRow(const QString& where, int row) {
    if (where.isEmpty() && !pickerGoodsColumn(StringGrid1->col()))
        return;
    const QString search = pickerSearchText(*this, where, row);
    TDBVar::PickGoods(search, where, QChar('F'));
    FillServiceRow(iNum);
    // FillServiceRow has already written a quantity of 1, so no default quantity or column step
    // follows.
    afterGoodsPicked(StringGrid1->row(), false, false, false);
}

void TOutMemo_F::FillServiceRow(int nextCol) {
    // An empty first answer means nothing was picked; the row keeps what it had.
    if (TCodeResult.crFields[0].isEmpty())
        return;
    const int row = StringGrid1->row();
    StringGrid1->setCell(iID, row, TCodeResult.crFields[0]);
    StringGrid1->setCell(iName, row, TCodeResult.crFields[1]);
    StringGrid1->setCell(iNum, row, QStringLiteral("1"));
    StringGrid1->setCell(iRetail_Price, row, TCodeResult.crFields[3]);
    ApplyRowDiscount(row);
    // The row keeps its store when ServiceStore gives none.
    if (const std::optional<StoreRef> store = ServiceStore()) {
        StringGrid1->setCell(iStorePos_ID, row, store->id);
        StringGrid1->setCell(iStorePos_Name, row, store->name);
    }
    StringGrid1->setCol(nextCol);
}

void TOutMemo_F::PickRowStore(int row) {
    // The header row or -1 means the current row.
    if (row < 1)
        row = StringGrid1->row();
    TDBVar::PickStore(StringGrid1->cell(iStorePos_ID, row), BuildRowStorePickerWhere());
    if (TCodeResult.crFields[0].isEmpty())
        return;
    const QString store = TCodeResult.crFields[0];
    StringGrid1->setCell(iStorePos_ID, row, store);
    // The header store follows the store last picked for a row.
    eStorePos_ID->setText(store);
    StringGrid1->setCell(iStorePos_Name, row, TCodeResult.crFields[1]);
    const QString code = StringGrid1->cell(iID, row).trimmed();
    // Stock is read again for the new store, and the held quantity after it.
    StringGrid1->setCell(iSaveNum, row, TMVars::FormatQuantity(TDBVar::GetStockNum(code, store)));
    GoodsFill{*this, row}.held();
}

// ---- look-ups of the current line and of the client

void TOutMemo_F::NRemainNumClick() {
    const int row = StringGrid1->row();
    TDBVar::ShowGoodsStockOnHand(StringGrid1->cell(iID, row),
                                 StringGrid1->cell(iName, row) + StringGrid1->cell(iPattern, row));
}

void TOutMemo_F::NInOutHisClick() {
    const int row = StringGrid1->row();
    TDBVar::ShowItemInOutHistory(StringGrid1->cell(iID, row), StringGrid1->cell(iName, row),
                                 StringGrid1->cell(iStorePos_ID, row));
}

void TOutMemo_F::NInHisClick() {
    const int row = StringGrid1->row();
    TDBVar::ShowGoodsStockInHistory(StringGrid1->cell(iID, row), StringGrid1->cell(iName, row),
                                    StringGrid1->cell(iStorePos_ID, row));
}

void TOutMemo_F::NOutHisClick() {
    const int row = StringGrid1->row();
    TDBVar::ShowGoodsStockOutHistory(StringGrid1->cell(iID, row), StringGrid1->cell(iName, row),
                                     StringGrid1->cell(iStorePos_ID, row));
}

void TOutMemo_F::NBuyHisClick() {
    const QAction* item = findChild<QAction*>(QStringLiteral("NBuyHis"));
    // An item the user cannot see does nothing, even when called.
    if (item && item->isVisible())
        TDBVar::ShowClientPurchaseHistory(eClient_ID2->text(), eClient_Name->text());
}

void TOutMemo_F::NQryToStoreClick() {
    // The kind must be set before the inbound query opens.
    TDBVar::openKinds().InKind = '3';
    TDBVar::OpenInboundBillQuery(this);
}

void TOutMemo_F::NSelFWClick() {
    // The blank condition is non-empty, so the picker opens from any column and with no search
    // text.
    PickServiceForRow(QStringLiteral(" "), StringGrid1->row());
}

void TOutMemo_F::bindPickerHandlers() {
    onCommand("NSelByType", &TOutMemo_F::NSelByTypeClick);
    onCommand("NSelFW", &TOutMemo_F::NSelFWClick);
    onCommand("NSplitNum", &TOutMemo_F::NSplitNumClick);
    onCommand("NSplitPrice", &TOutMemo_F::NSplitPriceClick);
    onCommand("NRemainNum", &TOutMemo_F::NRemainNumClick);
    onCommand("NInOutHis", &TOutMemo_F::NInOutHisClick);
    onCommand("NInHis", &TOutMemo_F::NInHisClick);
    onCommand("NOutHis", &TOutMemo_F::NOutHisClick);
    onCommand("NBuyHis", &TOutMemo_F::NBuyHisClick);
    onCommand("NQryToStore", &TOutMemo_F::NQryToStoreClick);
}
