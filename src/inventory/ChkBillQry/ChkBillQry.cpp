/*
 * A master-detail query window over saved stocktaking sheets. dxDBGrid1 lists one summed row per
 * sheet, read by the BillLinesWindow base from the stocktaking SQL. dxDBGrid2 shows the lines of
 * the focused sheet, read into QV_aAuditorMemo by LoadCheckLines, which showFocusedBill calls.
 * Sheet commands open, print or delete the focused sheet through TDBVar and inventory helpers, and
 * line commands act on the line under the cursor. Both command sets are enabled according to
 * whether their grid has rows.
 */
#include "inventory/ChkBillQry/ChkBillQry.h"

#include "codes/Histories/Histories.h"
#include "core/grids/GridColumns.h"
#include "core/grids/GridFormats.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/services/PrintServices.h"
#include "documents/BillEntry/BillEntryForm.h"
#include "documents/BillEntry/Openers.h"
#include "inventory/ChkBillQry/ChkBillQrySql.h"
#include "inventory/ChkQry/ChkQry.h"
#include "inventory/ChkQry/ChkQrySql.h"
#include "partners/PartnerLists/PartnerLists.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "purchasing/Shared/QueryGrids.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace {

// Tags: the frame makes numeric fields numbers, the rest is text.
QList<QueryField> chkBillFields() {
    // StorePos_ID is fetched with the other fields, but SetColumnVisibility hides its column in
    // the sheet grid.
    return {
        {"Chk_No", "盘点单号"},
        {"Chk_Date", "盘点日期"},
        {"StorePos_Name", "仓库"},
        {"Remain_Num", "库存数量"},
        {"Chk_Num", "盘点数量"},
        {"Odd_Num", "盈亏数量"},
        {"Odd_Amt", "盈亏金额"},
        {"Cost_Amt", "成本金额"},
        {"Chk_Man", "经手人"},
        {"Remark", "说明"},
        {"StorePos_ID", "仓库编号", 0, false},
    };
}

// The summed fields. Each gets a sum footer in both grids and a group sum in the sheet grid.
const char* const chkBillSums[] = {"Remain_Num", "Chk_Num", "Odd_Num", "Odd_Amt", "Cost_Amt"};

// The line grid's columns in order, captioned as the line query captions
// them; the key last, hidden.
QList<std::pair<QString, QString>> chkBillLineColumns() {
    // Captions are looked up by field name in the line query's fields. A field missing there gets
    // an empty caption from QHash::value.
    QHash<QString, QString> captions;
    for (const QueryField& field : inventory::ChkLineFields())
        captions.insert(field.name, field.label);
    QList<std::pair<QString, QString>> columns;
    for (const char* field : {"Row_No",           "Material_ID",
                              "Material_Name",    "Remain_Num",
                              "Chk_Num",          "Odd_Num",
                              "Odd_Amt",          "Cost_Amt",
                              "Cost_Price",       "Retail_Price",
                              "Lowest_Num",       "Create_Addr",
                              "Material_Pattern", "MaterialUnit_Name",
                              "Batch_No",         "Valid_Date",
                              "M_Abbr",           "MaterialBigType_Name",
                              "MidType_Name",     "MaterialTinyType_Name",
                              "Color_Name",       "IsAgentSale",
                              "Input_Date",       "Input_Man",
                              "Row_Remark",       "List_No"})
        columns.append({QLatin1String(field), captions.value(QLatin1String(field))});
    return columns;
}

// designTail is ChkBillDesignGroupBy, which is the search grouping plus Input_Date and Input_Man.
QueryWindowOptions chkBillOptions() {
    QueryWindowOptions options;
    options.dateColumn = QStringLiteral("Chk_Date");
    options.dateCaption = QStringLiteral("盘点日期 从");
    options.masterDetail = true;
    options.designTail = inventory::ChkBillDesignGroupBy();
    return options;
}

} // namespace

// Order matters. SetColumnVisibility looks up line columns, so the line grid must be built first.
// enableListCommands(false) also disables the line-menu actions, which exist only after
// buildLineGrid.
TChkBillQry_F::TChkBillQry_F(const QString& instanceName)
    : BillLinesWindow(instanceName, inventory::ChkBillBaseSql(), chkBillFields(), chkBillOptions(),
                      inventory::ChkBillLineBaseSql()) {
    buildCommands();
    buildLineGrid();
    designBillGrid();
    enableListCommands(false);
    // The line columns the switches hide are hidden from the start.
    SetColumnVisibility();
    eCondition->resize(81, eCondition->height());
    TMVars::SetGridSummaryFormats(*dxDBGrid1);
    TMVars::SetGridSummaryFormats(*dxDBGrid2);
}

void TChkBillQry_F::buildCommands() {
    // The condition box ends at x 658, leaving room for the two buttons placed at 666 and 756.
    eSql->setGeometry(8, 66, 650, 52);
    ui::place(Panel1,
              {
                  {"btnUpdate", ui::make<QPushButton>(btnUpdate), "修改&E", {666, 66, 86, 24}},
                  {"btnPrintChk", ui::make<QPushButton>(btnPrintChk), "打印盘点单", {756, 66, 86, 24}},
              });
    auto* own = new QMenu(this);
    NinView = purchasing::AddMenuItem(own, "NinView", QStringLiteral("浏览盘点单"));
    NInModify = purchasing::AddMenuItem(own, "NInModify", QStringLiteral("修改盘点单"));
    NDel = purchasing::AddMenuItem(own, "NDel", QStringLiteral("删除盘点单"));
    putBeforeGridBlock(own);

    // Each command goes through purchasing::OnCommand. btnUpdate and NInModify share one handler,
    // so the checks NInModifyClick makes on NInModify's state also govern the button.
    const auto on = [this](QObject* sender, void (TChkBillQry_F::*handler)()) {
        purchasing::OnCommand(this, sender, handler);
    };
    on(NinView, &TChkBillQry_F::NinViewClick);
    on(NInModify, &TChkBillQry_F::NInModifyClick);
    on(btnUpdate, &TChkBillQry_F::NInModifyClick);
    on(btnPrintChk, &TChkBillQry_F::btnPrintChkClick);
    on(NDel, &TChkBillQry_F::NDelClick);
    // A double-click browses the focused sheet in mode '0', guarded like the other handlers.
    dxDBGrid1->OnDblClick = [this] { ui::guarded([this] { NinViewClick(); }); };
}

void TChkBillQry_F::buildLineGrid() {
    purchasing::SplitListAndLines(*this);
    // Columns are added in chkBillLineColumns order. Footers then count Material_ID and sum the
    // chkBillSums fields, and lines sort by Row_No.
    for (const auto& [field, caption] : chkBillLineColumns())
        dxDBGrid2->addColumn(field, caption);
    // The key is for the line delete alone.
    TMVars::SetColumnShown(*dxDBGrid2, purchasing::ColumnOf(*dxDBGrid2, QStringLiteral("List_No"))->name,
                           false);
    purchasing::SetColumnFooter(*dxDBGrid2, "Material_ID", grid::SummaryKind::Count,
                                QStringLiteral("记录数 0"));
    for (const char* sum : chkBillSums)
        purchasing::SetColumnFooter(*dxDBGrid2, sum, grid::SummaryKind::Sum);
    dxDBGrid2->setFooterVisible(true);
    dxDBGrid2->sortBy(purchasing::ColumnOf(*dxDBGrid2, QStringLiteral("Row_No"))->name, Qt::AscendingOrder);
    // The same dataset that LoadCheckLines closes when no sheet is focused.
    dxDBGrid2->setDataset(&QV_aAuditorMemo);

    PopupMenu1 = new QMenu(dxDBGrid2);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    NRemainNum = purchasing::AddMenuItem(PopupMenu1, "NRemainNum", QStringLiteral("库存数量"),
                                         QKeySequence(Qt::Key_F3));
    NMaterial = purchasing::AddMenuItem(PopupMenu1, "NMaterial", TSysPara.GoodsWord + QStringLiteral("字典"));
    NHis = purchasing::AddSubMenu(PopupMenu1, "NHis", QStringLiteral("历史"));
    NInOutHis = purchasing::AddMenuItem(NHis, "NInOutHis", QStringLiteral("出/入库历史"));
    NInHis = purchasing::AddMenuItem(NHis, "NInHis", QStringLiteral("入库历史"));
    NOutHis = purchasing::AddMenuItem(NHis, "NOutHis", QStringLiteral("出库历史"));
    NOutPriceHis = purchasing::AddMenuItem(NHis, "NOutPriceHis", QStringLiteral("报价历史"));
    NHoldNum = purchasing::AddMenuItem(PopupMenu1, "NHoldNum", QStringLiteral("预留数量"));
    PopupMenu1->addSeparator();
    NViewAllField2 = purchasing::AddMenuItem(PopupMenu1, "NViewAllField2", QStringLiteral("显示所有列"));
    NEXCEL2 = purchasing::AddMenuItem(PopupMenu1, "NEXCEL2", QStringLiteral("存成 EXCEL 文件"));
    PopupMenu1->addSeparator();
    NDelRow = purchasing::AddMenuItem(PopupMenu1, "NDelRow", QStringLiteral("删除当前行"));
    // Adding NRemainNum to the grid widget lets its F3 shortcut fire while the grid has focus, not
    // only from the open menu.
    dxDBGrid2->addAction(NRemainNum);
    purchasing::PopUpOnGrid(*dxDBGrid2, PopupMenu1);

    const auto on = [this](QAction* item, void (TChkBillQry_F::*handler)()) {
        purchasing::OnCommand(this, item, handler);
    };
    on(NRemainNum, &TChkBillQry_F::NRemainNumClick);
    on(NMaterial, &TChkBillQry_F::NMaterialClick);
    on(NInOutHis, &TChkBillQry_F::NInOutHisClick);
    on(NInHis, &TChkBillQry_F::NInHisClick);
    on(NOutHis, &TChkBillQry_F::NOutHisClick);
    on(NOutPriceHis, &TChkBillQry_F::NOutPriceHisClick);
    on(NHoldNum, &TChkBillQry_F::NHoldNumClick);
    on(NEXCEL2, &TChkBillQry_F::NEXCEL2Click);
    on(NDelRow, &TChkBillQry_F::NDelRowClick);
    // Show-all-columns is connected directly, and it is not in enableLineCommands, so it stays
    // usable when there are no lines; NEXCEL2 is likewise not disabled there.
    connect(NViewAllField2, &QAction::triggered, this,
            [this] { ui::guarded([this] { TMVars::ShowAllGridColumns(*dxDBGrid2); }); });
}

void TChkBillQry_F::designBillGrid() {
    grid::DataGrid& grid = *dxDBGrid1;
    // Columns follow chkBillFields' order. The footer counts Chk_No, the group row counts
    // Chk_Date, and each summed field gets both a footer sum and a group sum.
    partners::OrderListColumns(grid, chkBillFields());
    purchasing::SetColumnFooter(grid, "Chk_No", grid::SummaryKind::Count, QStringLiteral("记录数 0"));
    QList<grid::GroupSummaryItem> groups = {
        {"Chk_Date", grid::SummaryKind::Count, QStringLiteral("记录数0")}};
    for (const char* sum : chkBillSums) {
        purchasing::SetColumnFooter(grid, sum, grid::SummaryKind::Sum);
        groups << grid::GroupSummaryItem{QLatin1String(sum), grid::SummaryKind::Sum, {}};
    }
    grid.setGroupSummary(groups);
    grid.setFooterVisible(true);
    grid.sortBy(purchasing::ColumnOf(grid, QStringLiteral("Chk_No"))->name, Qt::AscendingOrder);
    grid.rowSelect = true;
    grid.columnsChanged();
    grid.setToolTip(QStringLiteral("点击右键可弹出菜单 双击可修改选中的记录"));
    eSql->setToolTip(QStringLiteral("点击右键可弹出菜单"));
    // Called last, once the sheet grid's columns, summaries and sort are in place.
    linesFollowList();
}

void TChkBillQry_F::SetColumnVisibility() {
    // Rules come from TSysPara through ChkColumnRules. A rule whose field has no line column is
    // skipped, since ColumnOf is null-checked here. In the sheet grid, StorePos_ID is hidden
    // whenever it is present.
    for (const inventory::ChkColumnRule& rule : inventory::ChkColumnRules(TSysPara)) {
        if (grid::DataGridColumn* column = purchasing::ColumnOf(*dxDBGrid2, rule.field))
            TMVars::SetColumnShown(*dxDBGrid2, column->name, rule.shown);
    }
    if (grid::DataGridColumn* column = purchasing::ColumnOf(*dxDBGrid1, QStringLiteral("StorePos_ID")))
        TMVars::SetColumnShown(*dxDBGrid1, column->name, false);
}

// The conditions narrow the lines, then the sheets are summed.
QString TChkBillQry_F::FormFilters() const {
    // FixedWhere comes first and the group by last, so every search term lands in the where part.
    return FixedWhere + inventory::ChkBillGroupBy();
}

QString TChkBillQry_F::ShowAllSql() const {
    // Built from BaseSql alone, without FixedWhere, so the unit and the current search do not
    // apply; only the grouping is appended.
    return inventory::BuildChkBillShowAllSql(BaseSql);
}

void TChkBillQry_F::enableListCommands(bool rows) {
    btnUpdate->setEnabled(rows);
    btnPrintChk->setEnabled(rows);
    // rows says whether the sheet grid has any row.
    for (QAction* item : {NinView, NInModify, NDel})
        item->setEnabled(rows);
    // No sheet, no lines: the list's lines are not read then.
    if (!rows)
        enableLineCommands(false);
}

void TChkBillQry_F::showFocusedBill() {
    LoadCheckLines();
}

void TChkBillQry_F::LoadCheckLines() {
    // With no sheet, the dataset is closed and the grid refreshed instead of queried. Otherwise
    // lines are read for the focused Chk_No and the current unit, restricted to the operator's own
    // entries when TsOperator.VT is set. The line commands then follow whether any line came back.
    if (!headerHasRows()) {
        QV_aAuditorMemo.close();
        dxDBGrid2->refresh();
    } else {
        openLines(inventory::BuildChkBillLinesSql(LineBaseSql, TsOperator.VT, TsOperator.Operator_Name,
                                                  billText(QStringLiteral("Chk_No")),
                                                  TDBVar::state().CurComUnit_ID),
                  chkBillLineColumns());
    }
    enableLineCommands(linesHaveRows());
}

void TChkBillQry_F::enableLineCommands(bool lines) {
    for (QAction* item : {NDelRow, NOutPriceHis, NOutHis, NRemainNum, NMaterial, NInHis, NInOutHis, NHoldNum})
        item->setEnabled(lines);
}

void TChkBillQry_F::openSheet(QChar mode) {
    // Cleared before the sheet opens, so a later read of BillSaved reflects only this opening.
    TDBVar::BillSaved = false;
    TDBVar::OpenStockCheckBill(focusedBill(), dxDBGrid1, mode);
    TDBVar::SetFunctionCaption(windowTitle());
}

void TChkBillQry_F::NinViewClick() {
    if (headerHasRows())
        openSheet(QLatin1Char('0'));
}

void TChkBillQry_F::NInModifyClick() {
    // Besides a focused sheet, NInModify must be visible and enabled, and the BK right must hold.
    // CheckRight is evaluated last, only after the cheaper checks pass.
    if (!headerHasRows() || !NInModify->isVisible() || !NInModify->isEnabled() ||
        !TDBVar::CheckRight(QStringLiteral("BK")))
        return;
    openSheet(QLatin1Char('E'));
    // Lines are reloaded only when the opened sheet was saved.
    if (TDBVar::BillSaved)
        LoadCheckLines();
}

void TChkBillQry_F::btnPrintChkClick() {
    if (headerHasRows())
        TDBVar::PrintStockCheckList(billText(QStringLiteral("Chk_No")));
}

void TChkBillQry_F::NDelClick() {
    // The list is reopened only when DeleteStockCheck reports success for the whole sheet.
    if (headerHasRows() && inventory::DeleteStockCheck(billText(QStringLiteral("Chk_No"))))
        reopenBills();
}

// The sheet's row keeps its sums until the next search.
void TChkBillQry_F::NDelRowClick() {
    // The key is read before the row check. An empty List_No stops the delete, and
    // DeleteStockCheck receives both the sheet number and this hidden line key.
    const QString listNo = lineText(QStringLiteral("List_No"));
    if (linesHaveRows() && !listNo.isEmpty() &&
        inventory::DeleteStockCheck(billText(QStringLiteral("Chk_No")), listNo))
        LoadCheckLines();
}

void TChkBillQry_F::NRemainNumClick() {
    // Each goods item maps to one purchasing::GoodsCommand kind, which is handed to the base's
    // goodsCommand.
    goodsCommand(purchasing::GoodsCommand::Stock);
}

void TChkBillQry_F::NMaterialClick() {
    goodsCommand(purchasing::GoodsCommand::Record);
}

void TChkBillQry_F::NInOutHisClick() {
    goodsCommand(purchasing::GoodsCommand::InOutHistory);
}

void TChkBillQry_F::NInHisClick() {
    goodsCommand(purchasing::GoodsCommand::InHistory);
}

void TChkBillQry_F::NOutHisClick() {
    goodsCommand(purchasing::GoodsCommand::OutHistory);
}

void TChkBillQry_F::NOutPriceHisClick() {
    goodsCommand(purchasing::GoodsCommand::QuoteHistory);
}

void TChkBillQry_F::NHoldNumClick() {
    goodsCommand(purchasing::GoodsCommand::Held);
}

void TChkBillQry_F::NEXCEL2Click() {
    const QString caption = TMVars::state().CurrentFunctionCaption;
    // The export gets the function caption, and as its second argument the caption followed by
    // "2".
    ExportGridAsked(*dxDBGrid2, caption, caption + QStringLiteral("2"));
}
