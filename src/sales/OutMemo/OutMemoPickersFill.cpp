/*
 * Fills bill grid lines from three pickers and runs two commands on a picked line. A lot or
 * sold-line pick is read from TCodeResult.crFields, and the category picker returns its chosen
 * goods. The lot fill copies fixed picked slots into columns, then reads the goods' catalogue
 * prices and hands them to GoodsFill for the quantity, list price and last price. The category
 * fill reuses an empty current row or inserts one for each chosen goods. Only after all rows are
 * in does it group quantities, number the rows and recompute totals. The split-unit and
 * split-price commands act on the current row and then call CacuOutSum(false).
 */
#include "sales/OutMemo/OutMemo.h"

#include "codes/Pickers/Pickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/grids/GridRows.h"
#include "core/ports/Bindings.h"
#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/services/GoodsGroupQuantities.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "documents/Lookups.h"
#include "goods/SelByType/SelByType.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/MessagePort.h"
#include "platform/ui/WaitCursor.h"
#include "purchasing/SplitNum/SplitNum.h"
#include "sales/OutMemo/OutMemoGoodsFill.h"
#include "sales/OutMemo/OutMemoGoodsSql.h"
#include "sales/OutMemo/OutMemoGrid.h"
#include "sales/OutMemo/OutMemoPrices.h"
#include "sales/OutMemo/OutMemoSql.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

// Filling a line from the lot, sold-line and category pickers, and the unit
// commands of a picked line.

using namespace outmemo;

void TOutMemo_F::FillRowFromBatchPick(int nextCol, const QString& where, int row, bool soldLine) {
    const auto& picked = TCodeResult.crFields;
    // An empty first field means the pick carries no goods code, so the grid is left untouched.
    if (picked[0].isEmpty())
        return;
    // This branch runs only for a non-empty where and a row below the header. The new line's row
    // is row and the short line sits just above it. For example, 10 wanted against a stock of 6
    // leaves 6 on the short line and puts 4 on the new one.
    if (!where.isEmpty() && row > 0) {
        // A short lot: the rest of the line leaves from the lot chosen now.
        const int shortRow = row - 1;
        // The blank row is inserted before the cursor moves, so that row exists when moveCurrent
        // points at it and becomes the target below.
        TMVars::InsertBlankRowAfter(StringGrid1, shortRow);
        StringGrid1->moveCurrent(StringGrid1->col(), row);
        const double wanted = TMVars::TextToFloat(StringGrid1->cell(iNum, shortRow));
        const QString stock = StringGrid1->cell(iSaveNum, shortRow);
        StringGrid1->setCell(iNum, row, TMVars::FormatQuantity(wanted - TMVars::TextToFloat(stock)));
        StringGrid1->setCell(iNum, shortRow, stock);
    }
    // In the split case this is the row just inserted; otherwise it is whatever row the cursor is
    // on.
    const int target = StringGrid1->row();
    // Each pair maps a grid column to a slot of the picked fields. Slot 0 is the goods code, 21
    // the store position also used as the store below, and 8 the lot number.
    const std::pair<int, int> cells[] = {
        {iBatch_No, 8}, {iCreate_Date, 9}, {iStorePos_Name, 4}, {iStorePos_ID, 21}, {iID, 0},    {iName, 1},
        {iUnit, 2},     {iPattern, 3},     {iCreate_Addr, 11},  {iBar_No, 19},      {iColor, 20}};
    for (const auto& [col, slot] : cells)
        StringGrid1->setCell(col, target, picked[slot]);
    if (soldLine)
        FHead_No = picked[24];
    const QString code = picked[0];
    const QString store = picked[21];
    // A plain pick takes the held quantity from slot 5. A sold line looks up current stock
    // instead: by lot when slot 8 holds one, otherwise for the goods in the whole store.
    if (!soldLine)
        StringGrid1->setCell(iSaveNum, target, TMVars::FormatQuantity(picked[5]));
    else if (!picked[8].trimmed().isEmpty())
        StringGrid1->setCell(iSaveNum, target, TDBVar::GetBatchStockNum(code, store, picked[8]));
    else
        StringGrid1->setCell(iSaveNum, target, TDBVar::GetStockNum(code, store));
    const GoodsFill fill{*this, target};
    fill.held();
    // The indexes below follow the field order asked for: 0 lowest, 1 retail, 2 default quantity,
    // 3 wholesale and 4 cost.
    QStringList catalogue =
        TMVars::QueryRow(BuildGoodsFieldsSql("Lowest_Amt,Retail_Price,Def_Num,Job_Price,Cost_Price", code));
    // Padding to five fields keeps the indexes below in range when the query returns fewer values
    // or no row.
    while (catalogue.size() < 5)
        catalogue << QString();
    fill.set(iLowest_Price, TMVars::FormatAmount(catalogue[0]));
    fill.set(iRefPrice, TMVars::FormatAmount(catalogue[1]));
    fill.set(iCost_Price, TMVars::FormatAmount(catalogue[4]));
    fill.quantity(TMVars::FormatQuantity(catalogue[2]));
    // listPrice gets only the four prices, in the order lowest, retail, wholesale, cost. The
    // default quantity at index 2 is left out because it went to quantity above.
    const QString price =
        fill.listPrice(fill.listSource(true, true), {catalogue[0], catalogue[1], catalogue[3], catalogue[4]});
    fill.set(iRetail_Price, TMVars::FormatAmount(price));
    fill.lastPrice();
    // The discount runs last, once the list price and last price are in the row.
    ApplyRowDiscount(target);
    StringGrid1->setCol(nextCol);
}

// ---- goods by category

void TOutMemo_F::NSelByTypeClick() {
    // The action serves only for its caption; without it the picker gets a fixed title.
    const QAction* command = findChild<QAction*>(QStringLiteral("NSelByType"));
    int mode = -1;
    QList<SelectedGoods> chosen;
    {
        // The picker lives only inside this block, and its mode and choice are copied out first.
        // It is therefore destroyed before the grid work begins.
        const std::unique_ptr<ui::Form> form = bindings().forms.create(QStringLiteral("TSelByType_F"));
        auto* picker = qobject_cast<TSelByType_F*>(form.get());
        // If the factory returns nothing or another form type, the command does nothing.
        if (!picker)
            return;
        picker->BigTypeWhere = QStringLiteral(" and MaterialBigType_ID<>'FW' ");
        picker->setWindowTitle(command ? command->text() : QStringLiteral("按类别选择"));
        picker->showModal();
        // Mode 1 never grows the grid when reusing an empty row, and mode 3 fills rows as ticked.
        mode = picker->ReturnMode;
        chosen = picker->ChosenGoods();
    }
    // The cursor is restored on every way out of the method, including an exception from a fill.
    struct Hourglass {
        Hourglass() { ui::showWaitCursor(); }
        ~Hourglass() { ui::restoreCursor(); }
    } hourglass;
    for (const SelectedGoods& goods : chosen) {
        // A cursor on the header row is moved to the last row before a goods is placed.
        if (StringGrid1->row() < 1)
            StringGrid1->moveCurrent(StringGrid1->col(), StringGrid1->rowCount() - 1);
        const int current = StringGrid1->row();
        // An occupied current row gets a new row inserted before it. An empty one is reused, and
        // outside mode 1 the grid still gains a row at its end while the goods goes into the
        // current row.
        if (!StringGrid1->cell(iID, current).trimmed().isEmpty() ||
            !StringGrid1->cell(iName, current).trimmed().isEmpty())
            TMVars::InsertGridRowBefore(StringGrid1);
        else if (mode != 1)
            StringGrid1->setRowCount(StringGrid1->rowCount() + 1);
        fillCategoryRow(StringGrid1->row(), goods, mode == 3);
    }
    // Passing at least 1 keeps the call valid when nothing was chosen.
    TDBVar::FillGoodsGroupQuantities(*StringGrid1, iID, iName, iNum, std::max<int>(1, int(chosen.size())));
    // The cursor lands on the quantity column only when the current row holds a goods.
    if (!StringGrid1->cell(iName, StringGrid1->row()).trimmed().isEmpty())
        StringGrid1->setCol(iNum);
    TMVars::NumberGridRows(StringGrid1);
    CacuOutSum(true);
    btnOK->setEnabled(true);
}

void TOutMemo_F::fillCategoryRow(int row, const SelectedGoods& goods, bool ticked) {
    // Each pair maps a grid column to a field of the chosen goods record.
    const std::pair<int, const char*> cells[] = {
        {iBar_No, "Bar_No"},           {iID, "Material_ID"},           {iName, "Material_Name"},
        {iUnit, "MaterialUnit_Name"},  {iPattern, "Material_Pattern"}, {iColor, "Color_Name"},
        {iCreate_Addr, "Create_Addr"},
    };
    for (const auto& [col, field] : cells)
        StringGrid1->setCell(col, row, goods.value(QLatin1String(field)));
    StringGrid1->setCell(iLowest_Price, row, TMVars::FormatAmount(goods.value("Lowest_Amt")));
    StringGrid1->setCell(iRefPrice, row, TMVars::FormatAmount(goods.value("Retail_Price")));
    StringGrid1->setCell(iCost_Price, row, TMVars::FormatAmount(goods.value("Cost_Price")));
    // The tree shows the default quantity as money; the list as stored.
    const QString defNum = goods.value("Def_Num");
    const GoodsFill fill{*this, row};
    fill.quantity(ticked ? TMVars::FormatQuantity(defNum) : defNum, true);
    // The catalogue field read for the price follows from the business type and the system
    // switches. A source with no catalogue column reads an empty field name.
    const ListPriceSource source = DefaultListPriceSource(
        eoBizType_ID->text().trimmed(), eoBizType_Name->text().trimmed(), PriceSwitches::fromSysPara());
    const QString price = goods.value(CatalogueColumn(source));
    // The tree shows its prices formatted already.
    StringGrid1->setCell(iRetail_Price, row, ticked ? price : TMVars::FormatAmount(price));
    // These run after the retail price is set, and the row's discount, tax and score come before
    // the discount is applied.
    fill.held();
    fill.lastPrice();
    SetRowAgioTaxScore(row);
    ApplyRowDiscount(row);
    // The rows are numbered once the whole choice is in.
    const RowStores stores = SplitRowByStores(row);
    StringGrid1->setCell(
        iSaveNum, row,
        TMVars::FormatQuantity(stores.stock ? *stores.stock
                                            : TDBVar::GetStockNum(goods.value("Material_ID"),
                                                                  StringGrid1->cell(iStorePos_ID, row))));
}

// ---- unit splitting and the split price

void TOutMemo_F::NSplitNumClick() {
    const QAction* command = findChild<QAction*>(QStringLiteral("NSplitNum"));
    const int row = StringGrid1->row();
    const QString code = StringGrid1->cell(iID, row).trimmed();
    // The command does nothing when its action is missing or hidden, or when the current row has
    // no goods code.
    if (!command || !command->isVisible() || code.isEmpty())
        return;
    // The fields come back as pack number, middle unit and tiny unit, padded to three so the
    // references below stay valid.
    QStringList units = TMVars::QueryRow(BuildGoodsFieldsSql("Pack_Num,Mid_Unit,Tiny_Unit", code));
    while (units.size() < 3)
        units << QString();
    const QString& packNum = units[0];
    const QString& midUnit = units[1];
    const QString& tinyUnit = units[2];
    // A line already counted in the tiny unit is refused with a message and left unchanged.
    if (!tinyUnit.isEmpty() && tinyUnit == StringGrid1->cell(iUnit, row).trimmed()) {
        TMVars::ShowInfo("以小单位为计量单位进行核算时，只能进行入库拆零！");
        return;
    }
    const QString& word = TSysPara.GoodsWord;
    // A zero or unreadable pack number asks the user first, and only a Yes goes on to the split.
    if (TMVars::TextToFloat(packNum) == 0 &&
        TMVars::AskWarningYesNo(word + "字典里该" + word +
                                "的中单位、小单位、包装数量信息不完整，继续吗？") != ui::AnswerYes)
        return;
    const QString tiny = '"' + tinyUnit + '"';
    const QString mid = '"' + midUnit + '"';
    const QStringList hint = {
        "1、将小单位" + tiny + "换算成中单位" + mid + "出库，例如：1盒含10片(小包装数=10)，" +
            "则换算后出库数量为0.6，即0.6盒。",
        "2、同一" + word + "要么入库拆零，要么出库拆零，不能出入库都拆零。" +
            "入库拆零表示以小单位为计量单位进行核算，出库拆零表示以中单位为计量单位进行核算。"};
    // The dialog gets its title, mode 'O', the tiny and middle units, the pack number and the hint
    // lines. No value back leaves the row as it was.
    const std::optional<QString> split = purchasing::RunPackSplit(
        {"拆零数量转换", 'O', tinyUnit + " (小单位)", midUnit + " (中单位)", packNum, hint});
    if (!split)
        return;
    // The converted quantity is written as returned and the totals are recomputed without the
    // unit-price pass.
    StringGrid1->setCell(iNum, row, *split);
    CacuOutSum(false);
}

void TOutMemo_F::NSplitPriceClick() {
    const QAction* command = findChild<QAction*>(QStringLiteral("NSplitPrice"));
    const int row = StringGrid1->row();
    const QString code = StringGrid1->cell(iID, row).trimmed();
    if (!command || !command->isVisible() || code.isEmpty())
        return;
    // The picker puts its result in TCodeResult. An empty first field means nothing was picked,
    // and slot 3 of a pick becomes the row's retail price.
    TDBVar::PickGoodsSplitPrice({}, BuildSplitPricePickerWhere(code));
    if (TCodeResult.crFields[0].isEmpty())
        return;
    StringGrid1->setCell(iRetail_Price, row, TCodeResult.crFields[3]);
    CacuOutSum(false);
}
