/*
 * Lists the lines of the unit's purchase orders in a query window over V_aIndent, with record
 * counts and sums in the footer and in each group. From the focused line it opens, modifies or
 * prints the order, or runs a goods lookup. The constructor builds the buttons and menu items,
 * then the grid, then hides the fields the parameters switch off. Every command starts disabled
 * until UpdateCommands finds rows. UpdateModifyCommand reruns on each focus move, so modifying
 * follows the focused line's order state. Opening an order clears TDBVar::BillSaved first, and the
 * commands refresh only when the opened form set it.
 */
#include "purchasing/InDentMemoQry/InDentMemoQry.h"

#include "core/grids/GridColumns.h"
#include "core/grids/GridFormats.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/services/PrintServices.h"
#include "documents/BillEntry/Openers.h"
#include "partners/PartnerLists/PartnerLists.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "purchasing/InDentMemoQry/InDentMemoQrySql.h"
#include "purchasing/QryAuditor/QryAuditorSql.h"
#include "purchasing/Shared/QueryGrids.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace {

// Tags: 1 code, 2 date, else text; the frame makes numeric fields numbers.
QList<QueryField> indentLineFields() {
    // The goods captions take the parameter's word for goods, so they change with it.
    const QString goods = TSysPara.GoodsWord;
    QList<QueryField> fields = {
        {"Indent_State", "订单状态"},
        {"List_No", "序号"},
        {"RowNo", "行号"},
        {"InDent_No", "订单号"},
        {"Self_No", "自设单号"},
        {"InDent_Date", "开单日期", 2},
        {"Material_ID", goods + "号"},
        {"Material_Name", goods + "名称", 1},
        {"SupplierCom_Name", "供应商", 1},
        {"StorePos_Name", "仓库", 1},
    };
    // The quantities and amounts under the captions of the order's lines.
    for (const auto& [field, caption] : purchasing::PaperAmountColumns(QStringLiteral("采购数量")))
        fields << QueryField{field, caption};
    fields << QList<QueryField>{
        {"Deliver_Addr", "交货地点"},
        {"Deliver_Date", "交货日期", 2},
        {"MaterialBigType_Name", "大类", 1},
        {"MidType_Name", "中类", 1},
        {"MaterialTinyType_Name", "小类", 1},
        {"MaterialUnit_Name", "单位", 1},
        {"Material_Pattern", "规格型号"},
        {"Create_Addr", TSysPara.OriginWord},
        {"IsAgentSale", "是否代销"},
        {"Row_Remark", "备注"},
        {"Color_Name", "颜色", 1},
        {"Lowest_Num", "最低库存"},
        {"Bar_No", "条码号"},
        {"Handle_Man", "经手人"},
        {"Input_Man", "录入人"},
        {"Input_Date", "录入日期", 2},
        {"Remark", "说明"},
        {"SupplierCom_ID", "供应商编号", 0, false},
        {"ComUnit_ID", "单位编号", 0, false},
        {"StorePos_ID", "仓库编号", 0, false},
    };
    return fields;
}

// The grid's column order, kept apart from the field list. Here Deliver_Date comes before
// Deliver_Addr and ComUnit_ID before Remark, and the amount fields are named directly.
const char* const indentLineColumns[] = {"Indent_State",
                                         "List_No",
                                         "RowNo",
                                         "InDent_No",
                                         "Self_No",
                                         "InDent_Date",
                                         "Material_ID",
                                         "Material_Name",
                                         "SupplierCom_Name",
                                         "StorePos_Name",
                                         "In_Num",
                                         "InI_Num",
                                         "Odd_Num",
                                         "Unit_Price",
                                         "In_Amt",
                                         "Tax_Rate",
                                         "UnitPrice_Tax",
                                         "InTax_Amt",
                                         "MaterialBigType_Name",
                                         "Deliver_Date",
                                         "Deliver_Addr",
                                         "MidType_Name",
                                         "MaterialTinyType_Name",
                                         "MaterialUnit_Name",
                                         "Material_Pattern",
                                         "Create_Addr",
                                         "IsAgentSale",
                                         "Row_Remark",
                                         "Color_Name",
                                         "Lowest_Num",
                                         "Bar_No",
                                         "Handle_Man",
                                         "Input_Man",
                                         "Input_Date",
                                         "ComUnit_ID",
                                         "Remark",
                                         "SupplierCom_ID",
                                         "StorePos_ID"};

// Summed both in the footer and in each group; every name here is also in indentLineColumns.
const char* const indentLineSums[] = {"In_Num", "InI_Num", "Odd_Num", "In_Amt", "InTax_Amt"};

// A search's date range applies to the order date.
QueryWindowOptions indentLineOptions() {
    QueryWindowOptions options;
    options.dateColumn = QStringLiteral("InDent_Date");
    options.dateCaption = QStringLiteral("开单日期 从");
    return options;
}

} // namespace

// Summary formats are set last, after designGrid has declared the footers and group sums.
TInDentMemoQry_F::TInDentMemoQry_F(const QString& instanceName)
    : QueryWindow(instanceName, purchasing::InDentMemoQryBaseSql(), indentLineFields(), indentLineOptions()) {
    buildCommands();
    designGrid();
    SetFieldVisibilities();
    TMVars::SetGridSummaryFormats(*dxDBGrid1);
}

void TInDentMemoQry_F::buildCommands() {
    // The condition and statement edits shrink so that two buttons fit at x 666 and 756 on the
    // statement's row.
    eCondition->resize(81, eCondition->height());
    eSql->setGeometry(8, 66, 650, 52);
    ui::place(Panel1, {
                          {"BtnInmemo", ui::make<QPushButton>(BtnInmemo), "修改订单&E", {666, 66, 86, 24}},
                          {"btnPrintIn", ui::make<QPushButton>(btnPrintIn), "打印订单&P", {756, 66, 86, 24}},
                      });
    // They stay disabled until UpdateCommands sees rows.
    for (QPushButton* button : {BtnInmemo, btnPrintIn})
        button->setEnabled(false);

    // The window's own items come before the frame's block.
    QAction* block = pmdxGrid->actions().value(0);
    // The items are built in a scratch menu and then moved, one at a time, ahead of the block,
    // which keeps their order.
    auto* own = new QMenu(this);
    NBrowse =
        purchasing::AddMenuItem(own, "NBrowse", QStringLiteral("浏览订单数据"), QKeySequence(Qt::Key_F5));
    NModify =
        purchasing::AddMenuItem(own, "NModify", QStringLiteral("修改订单数据"), QKeySequence(Qt::Key_F2));
    own->addSeparator();
    NStockNum =
        purchasing::AddMenuItem(own, "NStockNum", QStringLiteral("库存数量"), QKeySequence(Qt::Key_F3));
    NGoodsInfo = purchasing::AddMenuItem(own, "NGoodsInfo", TSysPara.GoodsWord + QStringLiteral("字典"));
    NHistory = purchasing::AddSubMenu(own, "NHistory", QStringLiteral("历史"));
    NOrderHis = purchasing::AddMenuItem(NHistory, "NOrderHis", QStringLiteral("采购历史"));
    NInOutHis = purchasing::AddMenuItem(NHistory, "NInOutHis", QStringLiteral("出/入库历史"));
    NInHis = purchasing::AddMenuItem(NHistory, "NInHis", QStringLiteral("入库历史"));
    NOutHis = purchasing::AddMenuItem(NHistory, "NOutHis", QStringLiteral("出库历史"));
    // actions() returns a copy of the list, so removing items inside the loop does not disturb the
    // iteration.
    for (QAction* item : own->actions()) {
        own->removeAction(item);
        pmdxGrid->insertAction(block, item);
    }
    // Passing the current window flags keeps the submenu a popup. A bare setParent would reset its
    // flags.
    NHistory->setParent(pmdxGrid, NHistory->windowFlags());
    pmdxGrid->insertSeparator(block);
    // Adding these three to the grid makes their F5, F2 and F3 shortcuts act while the grid has
    // focus. Reparenting them also takes them out of the scratch menu's ownership.
    for (QAction* item : {NBrowse, NModify, NStockNum}) {
        item->setParent(pmdxGrid);
        dxDBGrid1->addAction(item);
    }
    for (QAction* item : {NBrowse, NModify, NStockNum, NGoodsInfo, NOrderHis, NInOutHis, NInHis, NOutHis})
        item->setEnabled(false);

    const auto on = [this](QObject* sender, void (TInDentMemoQry_F::*handler)()) {
        purchasing::OnCommand(this, sender, handler);
    };
    // The button and the menu item share one handler, which checks NModify's state itself.
    on(BtnInmemo, &TInDentMemoQry_F::BtnInmemoClick);
    on(NModify, &TInDentMemoQry_F::BtnInmemoClick);
    on(NBrowse, &TInDentMemoQry_F::NBrowseClick);
    on(btnPrintIn, &TInDentMemoQry_F::btnPrintInClick);
    on(NStockNum, &TInDentMemoQry_F::NStockNumClick);
    on(NGoodsInfo, &TInDentMemoQry_F::NGoodsInfoClick);
    on(NOrderHis, &TInDentMemoQry_F::NOrderHisClick);
    on(NInOutHis, &TInDentMemoQry_F::NInOutHisClick);
    on(NInHis, &TInDentMemoQry_F::NInHisClick);
    on(NOutHis, &TInDentMemoQry_F::NOutHisClick);
    // A double-click counts as modify and passes through the same checks as the button.
    dxDBGrid1->OnDblClick = [this] { ui::guarded([this] { BtnInmemoClick(); }); };
    // Each focus move recomputes whether the focused line's order may be modified.
    connect(dxDBGrid1, &grid::DataGrid::focusedChanged, this,
            [this] { ui::guarded([this] { UpdateModifyCommand(); }); });
}

void TInDentMemoQry_F::designGrid() {
    grid::DataGrid& grid = *dxDBGrid1;
    QList<QueryField> order;
    // Only the column names are passed, with empty captions.
    for (const char* field : indentLineColumns)
        order << QueryField{QLatin1String(field), {}};
    partners::OrderListColumns(grid, order);
    // The record count sits under the order number; groups count by goods code.
    purchasing::SetColumnFooter(grid, "InDent_No", grid::SummaryKind::Count, QStringLiteral("记录数 0"));
    QList<grid::GroupSummaryItem> groups = {
        {"Material_ID", grid::SummaryKind::Count, QStringLiteral("记录数=0")}};
    for (const char* sum : indentLineSums) {
        purchasing::SetColumnFooter(grid, sum, grid::SummaryKind::Sum);
        groups << grid::GroupSummaryItem{QLatin1String(sum), grid::SummaryKind::Sum, {}};
    }
    grid.setGroupSummary(groups);
    grid.setGroupPanelVisible(true);
    grid.setFooterVisible(true);
    // This dereferences the column without a null check, so Indent_State must stay in
    // indentLineColumns, where it is first.
    grid.sortBy(purchasing::ColumnOf(grid, QStringLiteral("Indent_State"))->name, Qt::AscendingOrder);
    grid.columnsChanged();
}

// This only hides fields. A rule marked shown leaves its field as it is, so nothing hidden
// elsewhere comes back.
void TInDentMemoQry_F::SetFieldVisibilities() {
    for (const purchasing::BillInColumnRule& rule : purchasing::InDentMemoFieldRules(TSysPara)) {
        if (!rule.shown)
            SetFieldVisibility(rule.field, false);
    }
}

// Unlike the field rules, these rules both show and hide. A rule whose field has no column in the
// grid is skipped. Example: HideInTax "Y" hides Tax_Rate, UnitPrice_Tax and InTax_Amt.
void TInDentMemoQry_F::SetGridColumns() {
    for (const purchasing::BillInColumnRule& rule :
         purchasing::InDentMemoGridColumnRules(TSysPara, {TsOperator.P1, TsOperator.P2, TsOperator.P3})) {
        if (grid::DataGridColumn* column = purchasing::ColumnOf(*dxDBGrid1, rule.field))
            TMVars::SetColumnShown(*dxDBGrid1, column->name, rule.shown);
    }
}

QString TInDentMemoQry_F::RightsLimits() const {
    // TsOperator.VT decides, through BuildOwnRowsLimit, whether a search keeps to the operator's
    // own rows.
    return purchasing::BuildOwnRowsLimit(TsOperator.VT, TsOperator.Operator_Name);
}

QString TInDentMemoQry_F::FormFilters() const {
    // The service filter follows FixedWhere, so every search leaves out the "FW" lines.
    return FixedWhere + purchasing::InDentMemoServiceFilter();
}

bool TInDentMemoQry_F::hasRows() const {
    // A closed query counts as having no rows, the same as an empty one.
    return QSearch.isOpen() && QSearch.recordCount() > 0;
}

QString TInDentMemoQry_F::lineText(const QString& field) const {
    return partners::FocusedListText(*this, field);
}

void TInDentMemoQry_F::UpdateCommands() {
    TMVars::SetQueryFieldFormats(QSearch);
    const bool rows = hasRows();
    // The print is only ever enabled here. After an empty search it stays as it was.
    if (rows)
        btnPrintIn->setEnabled(true);
    NModify->setEnabled(rows);
    BtnInmemo->setEnabled(rows);
    for (QAction* item : {NBrowse, NOrderHis, NInHis, NInOutHis, NStockNum, NGoodsInfo, NOutHis})
        item->setEnabled(rows);
    // This runs last, so the order-state check has the final say over what the lines above set for
    // modify.
    UpdateModifyCommand();
}

void TInDentMemoQry_F::UpdateModifyCommand() {
    const bool modify = purchasing::InDentLineModifiable(lineText(QStringLiteral("Indent_State")), hasRows());
    BtnInmemo->setEnabled(modify);
    NModify->setEnabled(modify);
}

void TInDentMemoQry_F::openOrder(QChar mode) {
    TDBVar::BillSaved = false;
    // The query's current record must be the focused grid row before the order is opened from
    // QSearch.
    purchasing::MoveToFocusedRecord(QSearch, *dxDBGrid1);
    TDBVar::OpenPurchaseOrder(QSearch, dxDBGrid1, mode);
    // The list refreshes only when the opened form reported a save.
    if (TDBVar::BillSaved)
        UpdateCommands();
    TDBVar::SetFunctionCaption(windowTitle());
}

void TInDentMemoQry_F::BtnInmemoClick() {
    // Service lines are already filtered out of a search, but the check repeats here for each
    // open, alongside right "BR" and the state-driven NModify.
    if (!NModify->isEnabled() || !TDBVar::CheckRight(QStringLiteral("BR")) || !hasRows() ||
        purchasing::IsServiceRow(lineText(QStringLiteral("Material_ID"))))
        return;
    openOrder(QLatin1Char('E'));
}

void TInDentMemoQry_F::NBrowseClick() {
    // Mode '0' opens the order without any right check.
    openOrder(QLatin1Char('0'));
}

// The print gets the list's own statement: only the order's lines that meet
// the conditions print.
void TInDentMemoQry_F::btnPrintInClick() {
    if (!hasRows())
        return;
    // The order printed is the focused line's order.
    TDBVar::PrintPurchaseOrder(QSearch.sql(), lineText(QStringLiteral("InDent_No")));
    TDBVar::SetFunctionCaption(windowTitle());
}

void TInDentMemoQry_F::NStockNumClick() {
    goodsCommand(purchasing::GoodsCommand::Stock);
}

void TInDentMemoQry_F::NGoodsInfoClick() {
    goodsCommand(purchasing::GoodsCommand::Record);
}

void TInDentMemoQry_F::NOrderHisClick() {
    goodsCommand(purchasing::GoodsCommand::OrderHistory);
}

void TInDentMemoQry_F::NInOutHisClick() {
    goodsCommand(purchasing::GoodsCommand::InOutHistory);
}

void TInDentMemoQry_F::NInHisClick() {
    goodsCommand(purchasing::GoodsCommand::InHistory);
}

void TInDentMemoQry_F::NOutHisClick() {
    goodsCommand(purchasing::GoodsCommand::OutHistory);
}

void TInDentMemoQry_F::goodsCommand(purchasing::GoodsCommand command) {
    // Without rows, every goods command does nothing.
    if (!hasRows())
        return;
    // The histories keep to the line's store.
    purchasing::RunGoodsCommand(
        command, [this](const QString& field) { return lineText(field); },
        lineText(QStringLiteral("StorePos_ID")));
    TDBVar::SetFunctionCaption(windowTitle());
}
