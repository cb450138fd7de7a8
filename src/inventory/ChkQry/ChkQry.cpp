/*
 * A query window over the unit's saved stocktaking lines. It lays out its buttons and context
 * menu, designs the grid with counts and sums, hides the fields and columns the system parameters
 * switch off, and routes each command to the focused row. Every row command first checks hasRows
 * and reads the focused row through lineText. Opening a sheet first moves the query onto the
 * grid's focused record. Deletes pass through DeleteStockCheck, which checks the "XA" right, asks
 * the operator and saves the delete as a bill request; reopen then runs the last statement again.
 */
#include "inventory/ChkQry/ChkQry.h"

#include "codes/Histories/Histories.h"
#include "core/grids/GridColumns.h"
#include "core/grids/GridFormats.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/services/PrintServices.h"
#include "core/sql/SqlExec.h"
#include "documents/BillEntry/Openers.h"
#include "inventory/ChkQry/ChkQrySql.h"
#include "partners/PartnerLists/PartnerLists.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MessagePort.h"
#include "purchasing/Shared/QueryGrids.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace {

// The search window's date-range condition works on Chk_Date and shows this caption.
QueryWindowOptions chkLineOptions() {
    QueryWindowOptions options;
    options.dateColumn = QStringLiteral("Chk_Date");
    options.dateCaption = QStringLiteral("盘点日期 从");
    return options;
}

// These are the numeric fields that designGrid gives both a footer sum and a group sum.
const char* const chkLineSums[] = {"Remain_Num", "Chk_Num", "Odd_Num", "Odd_Amt", "Cost_Amt"};

} // namespace

namespace inventory {

// Tags: 2 date, else text; the frame makes numeric fields numbers.
QList<QueryField> ChkLineFields() {
    const QString goods = TSysPara.GoodsWord;
    return {
        {"List_No", "索引号"},
        {"Chk_No", "盘点编号"},
        {"Chk_Date", "盘点日期", 2},
        {"StorePos_Name", "仓库"},
        {"Row_No", "行号"},
        {"Material_ID", goods + "号"},
        {"Material_Name", goods + "名称"},
        {"Batch_No", "批号"},
        {"Valid_Date", "有效期至"},
        {"M_Abbr", "简码"},
        {"Remain_Num", "库存数量"},
        {"Chk_Num", "盘点数量"},
        {"Odd_Num", "盈亏数量"},
        {"Odd_Amt", "盈亏金额"},
        {"Cost_Amt", "成本金额"},
        {"Cost_Price", "进货价"},
        {"Retail_Price", "零售价"},
        {"Row_Remark", "备注"},
        {"Lowest_Num", "库存下限"},
        {"MaterialBigType_Name", "大类"},
        {"MidType_Name", "中类"},
        {"MaterialTinyType_Name", "小类"},
        {"MaterialUnit_Name", "单位"},
        {"Material_Pattern", "规格型号"},
        {"Create_Addr", TSysPara.OriginWord},
        {"Color_Name", "颜色"},
        {"IsAgentSale", "是否代销"},
        {"Chk_Man", "经手人"},
        {"Input_Man", "录入人"},
        {"Input_Date", "录入日期", 2},
        {"Remark", "说明"},
        {"StorePos_ID", "仓库编号", 0, false},
    };
}

// The right is checked before any question, so an operator without "XA" is never asked. A "no"
// answer and a failed save both return false.
bool DeleteStockCheck(const QString& chkNo, const QString& listNo) {
    if (!TDBVar::CheckRight(QStringLiteral("XA")))
        return false;
    // The question for a whole sheet names the sheet's number twice; the question for a single
    // line names nothing.
    const QString question = listNo.isEmpty() ? "确实要删除盘点单" + chkNo + "吗？" + "\r\n" + "盘点单号为" +
                                                    chkNo + "的记录都将被删除"
                                              : QStringLiteral("确实要删除当前行吗？");
    if (TMVars::AskYesNo(question) != ui::AnswerYes)
        return false;
    return TDBVar::SaveBill(BuildChkDeleteRequest(chkNo, listNo, TDBVar::state().CurComUnit_ID));
}

} // namespace inventory

// buildCommands creates every button and action before its closing SetMenuStates touches them. The
// grid is designed afterwards, and summary formats are set last, over the designed columns.
TChkQry_F::TChkQry_F(const QString& instanceName)
    : QueryWindow(instanceName, inventory::ChkQryBaseSql(), inventory::ChkLineFields(), chkLineOptions()) {
    buildCommands();
    designGrid();
    SetFieldVisibility();
    TMVars::SetGridSummaryFormats(*dxDBGrid1);
}

void TChkQry_F::buildCommands() {
    eSql->setGeometry(8, 66, 650, 52);
    ui::place(Panel1,
              {
                  {"BtnInmemo", ui::make<QPushButton>(BtnInmemo), "修改&E", {666, 66, 86, 24}},
                  {"btnPrintChk", ui::make<QPushButton>(btnPrintChk), "打印盘点单", {756, 66, 86, 24}},
              });

    // The window's own items come before the frame's block, the deletes
    // after it.
    QAction* block = pmdxGrid->actions().value(0);
    // The items are built in a throwaway menu only so they can be moved. If the frame's menu has
    // no actions, block is null and insertAction appends the items at the end.
    auto* own = new QMenu(this);
    NInModify =
        purchasing::AddMenuItem(own, "NInModify", QStringLiteral("修改盘点单"), QKeySequence(Qt::Key_F2));
    NinView = purchasing::AddMenuItem(own, "NinView", QStringLiteral("浏览盘点单"), QKeySequence(Qt::Key_F5));
    own->addSeparator();
    NRemainNum =
        purchasing::AddMenuItem(own, "NRemainNum", QStringLiteral("库存数量"), QKeySequence(Qt::Key_F3));
    NMaterial = purchasing::AddMenuItem(own, "NMaterial", TSysPara.GoodsWord + QStringLiteral("字典"));
    NHis = purchasing::AddSubMenu(own, "NHis", QStringLiteral("历史"));
    NChkHis = purchasing::AddMenuItem(NHis, "NChkHis", QStringLiteral("盘点历史"));
    NInOutHis = purchasing::AddMenuItem(NHis, "NInOutHis", QStringLiteral("出/入库历史"));
    NOutHis = purchasing::AddMenuItem(NHis, "NOutHis", QStringLiteral("出库历史"));
    NInHis = purchasing::AddMenuItem(NHis, "NInHis", QStringLiteral("入库历史"));
    // Each item the menu holds moves ahead of block and is also added to the grid, so its shortcut
    // is live on the grid.
    for (QAction* item : own->actions()) {
        own->removeAction(item);
        pmdxGrid->insertAction(block, item);
        dxDBGrid1->addAction(item);
    }
    pmdxGrid->insertSeparator(block);
    pmdxGrid->addSeparator();
    NDel = purchasing::AddMenuItem(pmdxGrid, "NDel", QStringLiteral("删除盘点单"));
    NDelRow = purchasing::AddMenuItem(pmdxGrid, "NDelRow", QStringLiteral("删除当前行"));

    const auto on = [this](QObject* sender, void (TChkQry_F::*handler)()) {
        purchasing::OnCommand(this, sender, handler);
    };
    on(BtnInmemo, &TChkQry_F::NInModifyClick);
    on(NInModify, &TChkQry_F::NInModifyClick);
    on(NinView, &TChkQry_F::NinViewClick);
    on(btnPrintChk, &TChkQry_F::btnPrintChkClick);
    on(NRemainNum, &TChkQry_F::NRemainNumClick);
    on(NMaterial, &TChkQry_F::NMaterialClick);
    on(NChkHis, &TChkQry_F::NChkHisClick);
    on(NInOutHis, &TChkQry_F::NInOutHisClick);
    on(NOutHis, &TChkQry_F::NOutHisClick);
    on(NInHis, &TChkQry_F::NInHisClick);
    on(NDel, &TChkQry_F::NDelClick);
    on(NDelRow, &TChkQry_F::NDelRowClick);
    // A double click acts like modify, including modify's "BK" right check.
    dxDBGrid1->OnDblClick = [this] { ui::guarded([this] { NInModifyClick(); }); };
    // Commands are enabled only if the query already holds rows.
    SetMenuStates();
}

void TChkQry_F::designGrid() {
    grid::DataGrid& grid = *dxDBGrid1;
    partners::OrderListColumns(grid, inventory::ChkLineFields());
    // The Chk_No footer counts records; each of the five fields in chkLineSums gets a footer sum
    // and a group sum.
    purchasing::SetColumnFooter(grid, "Chk_No", grid::SummaryKind::Count, QStringLiteral("记录数：0"));
    QList<grid::GroupSummaryItem> groups = {{"Chk_No", grid::SummaryKind::Count, QStringLiteral("记录数0")}};
    for (const char* sum : chkLineSums) {
        purchasing::SetColumnFooter(grid, sum, grid::SummaryKind::Sum);
        groups << grid::GroupSummaryItem{QLatin1String(sum), grid::SummaryKind::Sum, {}};
    }
    grid.setGroupSummary(groups);
    grid.setGroupPanelVisible(true);
    grid.setFooterVisible(true);
    // The grid starts sorted by List_No ascending, and columnsChanged then applies all the column
    // changes at once.
    grid.sortBy(purchasing::ColumnOf(grid, QStringLiteral("List_No"))->name, Qt::AscendingOrder);
    grid.columnsChanged();
}

void TChkQry_F::SetFieldVisibility() {
    for (const inventory::ChkColumnRule& rule : inventory::ChkColumnRules(TSysPara)) {
        // Rules marked columnOnly keep their field among the conditions even when the rule hides
        // it.
        if (!rule.shown && !rule.columnOnly)
            QueryWindow::SetFieldVisibility(rule.field, false);
    }
}

void TChkQry_F::SetColumnVisibility() {
    QList<inventory::ChkColumnRule> rules = inventory::ChkColumnRules(TSysPara);
    // The StorePos_ID column is always hidden. Rules that name a field with no column in the grid
    // are skipped.
    rules << inventory::ChkColumnRule{"StorePos_ID", false};
    for (const inventory::ChkColumnRule& rule : rules) {
        if (grid::DataGridColumn* column = purchasing::ColumnOf(*dxDBGrid1, rule.field))
            TMVars::SetColumnShown(*dxDBGrid1, column->name, rule.shown);
    }
}

// True only when the query is open and holds at least one record.
bool TChkQry_F::hasRows() const {
    return QSearch.isOpen() && QSearch.recordCount() > 0;
}

QString TChkQry_F::lineText(const QString& field) const {
    return partners::FocusedListText(*this, field);
}

void TChkQry_F::UpdateCommands() {
    // Field formats are set again after each search, and then the commands follow the result.
    TMVars::SetQueryFieldFormats(QSearch);
    SetMenuStates();
}

void TChkQry_F::SetMenuStates() {
    const bool rows = hasRows();
    BtnInmemo->setEnabled(rows);
    btnPrintChk->setEnabled(rows);
    // The history submenu is not in this list; only its four items are disabled one by one.
    for (QAction* item :
         {NInModify, NinView, NOutHis, NInHis, NInOutHis, NChkHis, NRemainNum, NMaterial, NDel, NDelRow})
        item->setEnabled(rows);
}

void TChkQry_F::openSheet(QChar mode) {
    // QSearch is handed to the opener, so it must first be moved onto the grid's focused record.
    purchasing::MoveToFocusedRecord(QSearch, *dxDBGrid1);
    TDBVar::OpenStockCheckBill(QSearch, dxDBGrid1, mode);
    TDBVar::SetFunctionCaption(windowTitle());
}

void TChkQry_F::NInModifyClick() {
    // Modify needs the "BK" right and opens in mode 'E'; browsing needs no right and opens in mode
    // '0'.
    if (!hasRows() || !TDBVar::CheckRight(QStringLiteral("BK")))
        return;
    openSheet(QLatin1Char('E'));
}

void TChkQry_F::NinViewClick() {
    if (hasRows())
        openSheet(QLatin1Char('0'));
}

void TChkQry_F::btnPrintChkClick() {
    if (hasRows())
        TDBVar::PrintStockCheckList(lineText(QStringLiteral("Chk_No")));
}

void TChkQry_F::goodsCommand(purchasing::GoodsCommand command) {
    if (!hasRows())
        return;
    // The histories keep to the line's store.
    purchasing::RunGoodsCommand(
        command, [this](const QString& field) { return lineText(field); },
        lineText(QStringLiteral("StorePos_ID")));
    TDBVar::SetFunctionCaption(windowTitle());
}

void TChkQry_F::NRemainNumClick() {
    goodsCommand(purchasing::GoodsCommand::Stock);
}

void TChkQry_F::NMaterialClick() {
    goodsCommand(purchasing::GoodsCommand::Record);
}

void TChkQry_F::NChkHisClick() {
    if (!hasRows())
        return;
    // Unlike goodsCommand, the check history is asked for by goods number and name only, without
    // the line's store.
    TDBVar::ShowGoodsStockCheckHistory(lineText(QStringLiteral("Material_ID")),
                                       lineText(QStringLiteral("Material_Name")));
    TDBVar::SetFunctionCaption(windowTitle());
}

void TChkQry_F::NInOutHisClick() {
    goodsCommand(purchasing::GoodsCommand::InOutHistory);
}

void TChkQry_F::NOutHisClick() {
    goodsCommand(purchasing::GoodsCommand::OutHistory);
}

void TChkQry_F::NInHisClick() {
    goodsCommand(purchasing::GoodsCommand::InHistory);
}

// The conditions stay; the commands wait for the next search.
void TChkQry_F::reopen() {
    // Runs QSearch's own statement again and redraws the grid, with no call to UpdateCommands.
    TMVars::OpenQuery(QSearch, QSearch.sql());
    dxDBGrid1->refresh();
}

void TChkQry_F::NDelClick() {
    // No list number is passed, so the whole sheet of the focused line is deleted.
    if (hasRows() && inventory::DeleteStockCheck(lineText(QStringLiteral("Chk_No"))))
        reopen();
}

void TChkQry_F::NDelRowClick() {
    // The key is read before hasRows is tested. Without rows, lineText returns empty, and the
    // empty key stops the delete just as hasRows would.
    const QString listNo = lineText(QStringLiteral("List_No"));
    if (hasRows() && !listNo.isEmpty() &&
        inventory::DeleteStockCheck(lineText(QStringLiteral("Chk_No")), listNo))
        reopen();
}
