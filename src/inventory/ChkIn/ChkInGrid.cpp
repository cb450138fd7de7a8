/*
 * Sets up and drives the stocktaking window's entry grid: columns and captions chosen by system
 * switches, cell drawing, keys and cursor moves, and filling a row's goods, prices and book stock
 * from the goods picker or a scanned code. A hidden column is one whose width is -1, and
 * columnShown reads only that width, so key handling, cursor moves and row filling all depend on
 * SetGridColumns and LoadColumnWidths having run first. Filling a row writes the book quantity,
 * and the stock amount when that column is shown, either as of the count date (historicalBook) or
 * as the current stock. In edit mode a row with a List_No is a stored line: its code and scan
 * cells cannot be selected and the row cannot be deleted.
 */
#include "inventory/ChkIn/ChkIn.h"

#include "codes/GoodsPickers/GoodsPickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/grids/GridFit.h"
#include "core/grids/GridRows.h"
#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/text/DisplayFormats.h"
#include "core/text/KeyFilters.h"
#include "core/text/Money.h"
#include "documents/Lookups.h"
#include "platform/db/SqlText.h"
#include "platform/grid/StringGrid.h"
#include "platform/text/Gbk.h"
#include "platform/ui/MessagePort.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

// The grid: its columns, widths and look, the keys and the cursor, and the
// goods of a row from the picker or a scanned code.

namespace {

using C = TChkIn_F;

// Object names of the grid's columns in column order; widthKeys and the captions in SetGridColumns
// are indexed the same way, so a new column goes into all three lists at the same position.
QStringList columnNames() {
    return {"colNo",
            "colBar_No",
            "colMaterial_ID",
            "colMaterial_Name",
            "colMaterial_Pattern",
            "colMaterialUnit_Name",
            "colColor_Name",
            "colBatch_No",
            "colValid_Date",
            "colRemain_Num",
            "colChk_Num",
            "colOdd_Num",
            "colCreate_Addr",
            "colCost_Price",
            "colRetail_Price",
            "colCost_Amt",
            "colOdd_Amt",
            "colRow_Remark",
            "colList_No"};
}

// The [Chk] keys of the kept widths, column by column.
QStringList widthKeys() {
    // The number column and the List_No column get no key here.
    return {QString(),     "iBar_No",  "iID",          "iName",       "iPattern",
            "iUnit",       "iColor",   "iBatch_No",    "iValid_Date", "iRemain_Num",
            "iChk_Num",    "iOdd_Num", "iCreate_Addr", "iCost_Price", "iRetail_Price",
            "iRemain_Amt", "iOdd_Amt", "iRow_Remark",  QString()};
}

// The same switch makes FindGoodsByScanCode match SelfDef_No instead of Bar_No, and makes the
// lookup run on each key-up rather than on Enter.
QString scanCaption() {
    return isOn(TSysPara.SelfNoOnScan) ? QStringLiteral("自设编号") : QStringLiteral("条码号");
}

// Appended to the goods pickers' conditions: leaves out codes whose first two characters are FW,
// with the substring arguments built for the database in use.
QString serviceFilter() {
    return " and substring(" + TDBVar::BuildSubstringArgs("Material_ID", 1, 2) + ")<>'FW' ";
}

// Whitespace-only text counts as empty; used for the List_No, name and code checks.
bool blank(const QString& text) {
    return text.trimmed().isEmpty();
}

} // namespace

// Every hidden column here gets width -1, so any width of 0 or more counts as shown.
bool TChkIn_F::columnShown(int col) const {
    return StringGrid1->colWidth(col) >= 0;
}

void TChkIn_F::SetGridColumns() {
    grid::StringGrid* g = StringGrid1;
    g->setColCount(ColumnCount);
    // A grid without a data row gets 16 empty rows; a grid that already has rows keeps them.
    if (g->rowCount() < 2)
        g->setRowCount(16);
    g->setFixedCols(1);
    g->setFixedRows(1);
    g->setDefaultRowHeight(21);
    setGridColumnNames("StringGrid1", columnNames(), widthKeys());
    const QString goods = TSysPara.GoodsWord;
    const QStringList captions = {QString(),           scanCaption(), goods + "编号", goods + "名称",
                                  "规格型号",          "单位",        "颜色",         "*批号*",
                                  "有效期至",          "本期库存数",  "盘点数量",     "盈亏数量",
                                  TSysPara.OriginWord, "成本价",      "零售价",       "库存金额",
                                  "盈亏金额",          "备　注",      "序号"};
    for (int c = 0; c < ColumnCount; ++c) {
        g->setCell(c, 0, captions[c]);
        // Every column is first reset to width 64, so a column hidden by an earlier call shows
        // again unless its switch below still hides it.
        g->setColWidth(c, 64);
    }
    const bool batches = isOn(TSysPara.ListByBatNo);
    // Each pair hides its column when the flag is false. The scan column also hides with fixed
    // lines or when listing by batch, and colList_No is always hidden but still holds the stored
    // line's number.
    const std::pair<int, bool> shown[] = {{colBar_No, isOn(TSysPara.ScanBar) && !FFixedLines && !batches},
                                          {colColor_Name, !isOn(TSysPara.PF7)},
                                          {colBatch_No, batches},
                                          {colValid_Date, isOn(TSysPara.ChkValidDate)},
                                          {colCreate_Addr, isOn(TSysPara.ViewCreate_Addr)},
                                          {colCost_Price, isOn(TSysPara.ChkCostPrice)},
                                          {colRetail_Price, isOn(TSysPara.ChkRetailPrice)},
                                          {colCost_Amt, isOn(TSysPara.ChkHoldAmt)},
                                          {colList_No, false}};
    for (const auto& [c, visible] : shown) {
        if (!visible)
            g->setColWidth(c, -1);
    }
    // Sized to the caption at 8 pixels per GBK byte: 条码号 is 6 bytes, giving 48; 自设编号 is 8 bytes,
    // giving 64.
    if (columnShown(colBar_No))
        g->setColWidth(colBar_No, 8 * text::gbkLength(captions[colBar_No]));
    // Fitting comes first so the kept widths loaded next override the fitted ones.
    TDBVar::FitStringGridColumns(g);
    LoadColumnWidths();
    TMVars::NumberGridRows(g);
}

void TChkIn_F::LoadColumnWidths() {
    // A kept width never shows a column the switches hide.
    QList<int> hidden;
    // Hidden columns are collected before the load, since afterwards columnShown would read the
    // loaded widths instead.
    for (int c = 0; c < ColumnCount; ++c) {
        if (!columnShown(c))
            hidden << c;
    }
    loadColumnWidths("Chk", "StringGrid1");
    for (int c : hidden)
        StringGrid1->setColWidth(c, -1);
}

void TChkIn_F::NSetColWidthClick() {
    saveColumnWidths("Chk", "StringGrid1");
}

void TChkIn_F::StringGrid1DrawCell(QPainter& painter, int c, int row, const QRect& rect, bool fixed,
                                   bool current) {
    // Pen colour by column group: blue for scan code and prices, green for the goods' descriptive
    // columns and the count-to-origin range, red for valid date and stock amount.
    QColor pen = Qt::black;
    if (c == colBar_No || c == colCost_Price || c == colRetail_Price)
        pen = Qt::blue;
    else if ((c >= colMaterial_Name && c <= colBatch_No) || (c >= colChk_Num && c <= colCreate_Addr))
        pen = QColor(0, 128, 0);
    else if (c == colValid_Date || c == colCost_Amt)
        pen = Qt::red;
    int alignment = 0;
    // Alignment code 2 for the header row and the number, unit and colour columns, 1 for quantity
    // and money columns, 0 for the rest, as passed to the drawing helpers.
    if (row == 0 || c == colNo || c == colMaterialUnit_Name || c == colColor_Name)
        alignment = 2;
    else if (c == colRemain_Num || c == colChk_Num || c == colOdd_Num || c == colOdd_Amt ||
             c == colCost_Price || c == colRetail_Price || c == colCost_Amt)
        alignment = 1;
    const bool data = !fixed && c > 0 && row > 0;
    // Data cells that are not current are painted here on the grey cell colour; fixed cells and
    // the current cell go to the entry-grid drawer.
    if (data && !current) {
        painter.setBrush(QBrush(TMVars::state().GreyCellColor));
        painter.setPen(pen);
        TMVars::DrawGridCellAligned(painter, StringGrid1, c, row, rect, alignment);
        return;
    }
    TMVars::DrawEntryGridCell(painter, StringGrid1, c, row, rect, fixed, current, pen, alignment);
}

// ---- the cursor

void TChkIn_F::FocusFirstCell() {
    StringGrid1->setFocus();
    // Starts on the first data row, at the scan column when shown, else at the code column.
    StringGrid1->moveCurrent(columnShown(colBar_No) ? colBar_No : colMaterial_ID, 1);
}

void TChkIn_F::MoveToNextRow() {
    grid::StringGrid* g = StringGrid1;
    const int row = g->row();
    const bool last = row >= g->rowCount() - 1;
    // With fixed lines the grid never grows: on the last row the cursor stays where it is.
    if (FFixedLines) {
        if (!last)
            g->setRow(row + 1);
        return;
    }
    // Otherwise the last row gains a new row below, the rows are renumbered, and the cursor lands
    // on the next row's entry column.
    if (last)
        g->setRowCount(g->rowCount() + 1);
    TMVars::NumberGridRows(g);
    g->moveCurrent(columnShown(colBar_No) ? colBar_No : colMaterial_ID, row + 1);
}

void TChkIn_F::StringGrid1SelectCell(int c, int row, bool& canSelect) {
    static const QList<int> neverSelected = {
        colMaterial_Name, colMaterialUnit_Name, colMaterial_Pattern, colColor_Name, colBatch_No,
        colValid_Date,    colRemain_Num,        colOdd_Num,          colOdd_Amt,    colCreate_Addr,
        colCost_Price,    colRetail_Price,      colCost_Amt};
    // While browsing no cell is selectable; the listed columns are computed or filled from the
    // goods and are never typed in.
    if (browsing() || neverSelected.contains(c))
        canSelect = false;
    else if (EditMode == QLatin1Char('E') && (c == colMaterial_ID || c == colBar_No) &&
             !blank(StringGrid1->cell(colList_No, row)))
        canSelect = false;
}

void TChkIn_F::StringGrid1Enter() {
    // A browsed sheet offers no save, not even to F5.
    if (EditMode != QLatin1Char('A') && EditMode != QLatin1Char('E'))
        return;
    // Entering the grid while adding or editing enables save, locate, insert and delete.
    for (QPushButton* on : {btnOK, btnLoc, btnInsert, btnDelete})
        on->setEnabled(true);
}

void TChkIn_F::StringGrid1MouseUp() {
    // With scanning off, every mouse-up re-hides the scan column in case a kept width showed it.
    if (!isOn(TSysPara.ScanBar))
        StringGrid1->setColWidth(colBar_No, -1);
}

// ---- keys

void TChkIn_F::StringGrid1KeyPress(QChar& key) {
    grid::StringGrid* g = StringGrid1;
    const int c = g->col();
    const int row = g->row();
    const bool enter = key == QChar(13);
    // Keys in the number column or a hidden column are dropped.
    if (c == colNo || !columnShown(c)) {
        key = QChar();
        return;
    }
    // Each non-Enter key in the count column is checked against the cell's text, or the editor's
    // text while editing; ViewBatch_No chooses which checker is used.
    if (c == colChk_Num && !enter) {
        const QString text = g->editorMode() ? g->editor()->text() : g->cell(c, row);
        const bool rejected = isOn(TSysPara.ViewBatch_No) ? TMVars::RejectNumberKey(key, text)
                                                          : TMVars::RejectSignedNumberKey(key, text);
        if (rejected)
            key = QChar();
        return;
    }
    // The code of a filled row changes only through the picker.
    if (c == colMaterial_ID && !enter && !blank(g->cell(colMaterial_Name, row))) {
        key = QChar();
        return;
    }
    // Enter and the remaining keys go to HandleGridEnter, with pressEnter and MoveToNextRow as its
    // two actions.
    TMVars::HandleGridEnter(
        key, [this] { pressEnter(); }, [this] { MoveToNextRow(); });
}

void TChkIn_F::pressEnter() {
    grid::StringGrid* g = StringGrid1;
    const int c = g->col();
    switch (c) {
    case colMaterial_ID:
        PickGoodsForRow();
        return;
    case colChk_Num:
        // With fixed lines the count column's Enter steps down; on the last row MoveToNextRow then
        // leaves the cursor in place.
        if (FFixedLines && g->row() < g->rowCount() - 1)
            g->setRow(g->row() + 1);
        else
            MoveToNextRow();
        return;
    case colCreate_Addr:
    case colCost_Price:
    case colRetail_Price:
    case colCost_Amt:
    case colRow_Remark:
        MoveToNextRow();
        return;
    case colBar_No:
        // Enter looks the code up only when SelfNoOnScan is off; with it on, StringGrid1KeyUp does
        // the lookup.
        if (!isOn(TSysPara.SelfNoOnScan))
            FindGoodsByScanCode();
        return;
    default:
        // Any other column steps one to the right, stopping at the last column.
        if (c + 1 < g->colCount())
            g->setCol(c + 1);
    }
}

void TChkIn_F::StringGrid1KeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    // Escape leaves the grid for the date field; F2 in the code column opens the picker.
    if (key == Qt::Key_Escape) {
        key = 0;
        eChk_Date->setFocus();
        return;
    }
    if (key == Qt::Key_F2 && StringGrid1->col() == colMaterial_ID) {
        key = 0;
        PickGoodsForRow();
        return;
    }
    // Only with Alt held: Delete removes the row through btnDeleteClick's checks, Insert inserts
    // only when the insert button is shown and enabled.
    if (!(modifiers & Qt::AltModifier))
        return;
    if (key == Qt::Key_Delete) {
        key = 0;
        btnDeleteClick();
    } else if (key == Qt::Key_Insert) {
        key = 0;
        if (!btnInsert->isHidden() && btnInsert->isEnabled())
            btnInsert->click();
    }
}

void TChkIn_F::StringGrid1KeyUp(int key) {
    grid::StringGrid* g = StringGrid1;
    // After every key, a row that lost its code is cleared; the column that counts as the code
    // depends on SysModel, and on Backspace or Delete in the scan column.
    if (TSysPara.SysModel == 1)
        TMVars::ClearRowWithoutCode(g, colMaterial_Name, QLatin1Char('A'));
    else if (g->col() == colBar_No && (key == Qt::Key_Backspace || key == Qt::Key_Delete))
        TMVars::ClearRowWithoutCode(g, colBar_No, QLatin1Char('A'));
    else
        TMVars::ClearRowWithoutCode(g, colMaterial_ID, QLatin1Char('M'));
    if (isOn(TSysPara.SelfNoOnScan) && g->col() == colBar_No)
        FindGoodsByScanCode();
    // Totals are recalculated after every key-up.
    CacuCheckSum();
}

// ---- rows

void TChkIn_F::btnDeleteClick() {
    if (btnDelete->isHidden() || !btnDelete->isEnabled())
        return;
    // In edit mode a stored line (List_No filled) cannot be deleted.
    if (EditMode == QLatin1Char('E') && !blank(StringGrid1->cell(colList_No, StringGrid1->row()))) {
        TMVars::ShowWarning(QStringLiteral("已保存过，不能删除！"));
        return;
    }
    TMVars::ConfirmDeleteGridRow(StringGrid1);
    CacuCheckSum();
}

void TChkIn_F::NInsertBeforeClick() {
    if (!btnInsert->isHidden() && btnInsert->isEnabled())
        TMVars::InsertGridRowBefore(StringGrid1);
}

void TChkIn_F::NInsertAfterClick() {
    if (!btnInsert->isHidden() && btnInsert->isEnabled())
        TMVars::InsertGridRowAfter(StringGrid1);
}

void TChkIn_F::btnLocClick() {
    // Slot 0 is cleared first, so a cancelled pick leaves it empty and nothing is located.
    TCodeResult.crFields[0].clear();
    TDBVar::PickGoods(QString(), serviceFilter(), QLatin1Char('M'));
    const QString code = TCodeResult.crFields[0];
    if (!code.isEmpty())
        TMVars::LocateGridRow(code, StringGrid1, colMaterial_ID);
}

void TChkIn_F::btnAutoInChkNumClick() {
    if (TMVars::AskYesNo(QStringLiteral("确实要自动填写所有行的盘点数吗？")) != ui::AnswerYes)
        return;
    // Copies the book into the count for every data row, empty rows included, making every
    // difference zero.
    for (int row = 1; row < StringGrid1->rowCount(); ++row)
        StringGrid1->setCell(colChk_Num, row, StringGrid1->cell(colRemain_Num, row));
    CacuCheckSum();
}

// ---- the goods of a row

void TChkIn_F::fillBook(int row, const QString& batch) {
    grid::StringGrid* g = StringGrid1;
    const QString goods = g->cell(colMaterial_ID, row).trimmed();
    const bool valued = columnShown(colCost_Amt);
    // As of the count date, filtered by batch when one is given; the amount is asked for only when
    // the stock amount column is shown and written only when one comes back.
    if (historicalBook()) {
        const TDBVar::StockAtDate stock = TDBVar::GetStockNumAtDate(
            valued, eChk_Date->date().toString("yyyy-MM-dd"), goods, storeId(), QString(), QString(), batch);
        g->setCell(colRemain_Num, row, stock.quantity);
        if (stock.amount)
            g->setCell(colCost_Amt, row, *stock.amount);
        return;
    }
    // Current stock; the amount is read in any case but written only when its column is shown.
    const TDBVar::StockAndAmount stock = TDBVar::GetStockNumAndAmt(goods, storeId());
    g->setCell(colRemain_Num, row, stock.quantity);
    if (valued)
        g->setCell(colCost_Amt, row, stock.amount);
}

void TChkIn_F::PickGoodsForRow() {
    static const QList<int> goodsColumns = {colMaterial_ID,      colMaterial_Name, colMaterialUnit_Name,
                                            colMaterial_Pattern, colColor_Name,    colBatch_No,
                                            colValid_Date,       colCreate_Addr,   colCost_Price,
                                            colRetail_Price,     colCost_Amt};
    grid::StringGrid* g = StringGrid1;
    // Only from a goods column and never while browsing.
    if (!goodsColumns.contains(g->col()) || browsing())
        return;
    QString where;
    // When the hint label contains 代理, the picker offers only goods with IsAgentSale='是'.
    if (pOprHint->text().contains(QStringLiteral("代理")))
        where = QStringLiteral(" and IsAgentSale='是' ");
    where += serviceFilter();
    const int row = g->row();
    const QString typed = g->cell(colMaterial_ID, row).trimmed();
    // picked refers to the picker's result fields, and slot 0 is cleared before picking so an
    // empty slot 0 means the pick was cancelled.
    const auto& picked = TCodeResult.crFields;
    TCodeResult.crFields[0].clear();
    const bool batches = isOn(TSysPara.ListByBatNo);
    if (!batches) {
        TDBVar::PickGoods(typed, where, QLatin1Char('M'));
        if (picked[0].isEmpty())
            return;
        // Slot numbers are positions in the plain picker's result fields; the batch picker below
        // fills different positions.
        const std::pair<int, int> cells[] = {
            {colBar_No, 9},           {colMaterial_ID, 0}, {colMaterial_Name, 1}, {colMaterialUnit_Name, 2},
            {colMaterial_Pattern, 4}, {colColor_Name, 5},  {colCreate_Addr, 6}};
        for (const auto& [c, slot] : cells)
            g->setCell(c, row, picked[slot]);
        g->setCell(colCost_Price, row, TMVars::FormatAmount(picked[7]));
        g->setCell(colRetail_Price, row, TMVars::FormatAmount(picked[8]));
        fillBook(row, QString());
    } else {
        // The batch picker is limited to the sheet's store.
        TDBVar::PickGoodsStockBatch(typed, where + " and StorePos_ID=" + db::quote(storeId()) + " ");
        if (picked[0].isEmpty())
            return;
        const std::pair<int, int> cells[] = {
            {colBar_No, 19},           {colMaterial_ID, 0},      {colMaterial_Name, 1},
            {colMaterialUnit_Name, 2}, {colMaterial_Pattern, 3}, {colColor_Name, 20},
            {colBatch_No, 8},          {colValid_Date, 10},      {colCreate_Addr, 11}};
        for (const auto& [c, slot] : cells)
            g->setCell(c, row, picked[slot]);
        g->setCell(colCost_Price, row, TMVars::FormatAmount(picked[24]));
        g->setCell(colRetail_Price, row, TMVars::FormatAmount(picked[6]));
        if (historicalBook()) {
            fillBook(row, picked[8]);
        } else {
            // Current stock comes from the picked batch row itself: quantity from slot 5, amount
            // from slot 5 times slot 25 in Money arithmetic.
            g->setCell(colRemain_Num, row, TMVars::FormatQuantity(picked[5]));
            if (columnShown(colCost_Amt))
                g->setCell(colCost_Amt, row,
                           TMVars::FormatAmount(TMVars::Money::product(picked[5], picked[25]).toSqlText()));
        }
    }
    // The count starts equal to the book, so an untouched row has no difference; the cursor then
    // moves to the count for typing.
    g->setCell(colChk_Num, row, g->cell(colRemain_Num, row));
    CacuCheckSum();
    g->setCol(colChk_Num);
}

void TChkIn_F::FindGoodsByScanCode() {
    grid::StringGrid* g = StringGrid1;
    const int row = g->row();
    const QString scanned = g->cell(colBar_No, row).trimmed();
    // No lookup with fixed lines, with the scan column hidden, or with nothing scanned.
    if (FFixedLines || !columnShown(colBar_No) || scanned.isEmpty())
        return;
    const QString byColumn =
        isOn(TSysPara.SelfNoOnScan) ? QStringLiteral("SelfDef_No") : QStringLiteral("Bar_No");
    const QStringList found = TMVars::QueryRow(
        "select Material_ID,Material_Name,MaterialUnit_Name,Material_Pattern,Color_Name,Create_Addr,"
        "Cost_Price,Retail_Price from V_aMaterial where  " +
        byColumn + " = " + db::quote(scanned) + " ");
    // No match, or a match without a code, leaves the row as it was.
    if (found.isEmpty() || blank(found.value(0)))
        return;
    const std::pair<int, int> cells[] = {{colMaterial_ID, 0},       {colMaterial_Name, 1},
                                         {colMaterialUnit_Name, 2}, {colMaterial_Pattern, 3},
                                         {colColor_Name, 4},        {colCreate_Addr, 5}};
    for (const auto& [c, slot] : cells)
        g->setCell(c, row, found.value(slot).trimmed());
    g->setCell(colCost_Price, row, TMVars::FormatAmount(found.value(6)));
    g->setCell(colRetail_Price, row, TMVars::FormatAmount(found.value(7)));
    const QString goods = found.value(0).trimmed();
    const QString date = eChk_Date->date().toString("yyyy-MM-dd");
    const bool valued = columnShown(colCost_Amt);
    // The amount is always requested at the count date but written only when its column is shown
    // and a value comes back.
    if (historicalBook()) {
        const TDBVar::StockAtDate stock =
            TDBVar::GetStockNumAtDate(true, date, goods, storeId(), QString(), QString(), QString());
        g->setCell(colRemain_Num, row, stock.quantity);
        if (valued && stock.amount)
            g->setCell(colCost_Amt, row, *stock.amount);
    } else {
        // The quantity is current stock, while the amount still comes from the stock-at-date
        // query, written empty when none comes back.
        g->setCell(colRemain_Num, row, TDBVar::GetStockNum(goods, storeId()));
        if (valued) {
            const TDBVar::StockAtDate stock =
                TDBVar::GetStockNumAtDate(true, date, goods, storeId(), QString(), QString(), QString());
            g->setCell(colCost_Amt, row, stock.amount.value_or(QString()));
        }
    }
    // Unlike the picker, the count cell is left as it was and the totals are not recalculated
    // here.
    g->setCol(colChk_Num);
}
