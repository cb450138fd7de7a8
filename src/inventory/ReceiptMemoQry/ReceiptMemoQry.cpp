/*
 * Builds the supplier-receipt line query: a dated frame on Receipt_Date, and a grid sorted,
 * counted and grouped by receipt number with quantity and amount sums. Switch rules hide condition
 * fields, and switch and rights rules hide grid columns. Menu commands browse or edit the receipt
 * of the focused line, or open goods information and histories. Row commands are enabled only
 * while rows exist. Editing needs right BR and refuses service lines; a saved edit refreshes the
 * commands.
 */
#include "inventory/ReceiptMemoQry/ReceiptMemoQry.h"

#include "core/grids/GridColumns.h"
#include "core/grids/GridFormats.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "documents/BillEntry/BillEntryForm.h"
#include "documents/BillEntry/Openers.h"
#include "inventory/ReceiptMemoQry/ReceiptMemoQrySql.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "purchasing/QryAuditor/QryAuditorSql.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace inventory {

// Tags: 1 code, 2 date, else text; the frame makes numeric fields numbers.
QList<QueryField> ReceiptMemoFields() {
    // The goods word is read per call, so the captions follow the current setting.
    const QString goods = TSysPara.GoodsWord;
    return {
        {"Receipt_State", "回执单状态"},
        {"List_No", "序号"},
        {"RowNo", "行号"},
        {"Receipt_No", "回执单号"},
        {"Self_No", "自设单号"},
        {"Receipt_Date", "开单日期", 2},
        {"InDent_No", "采购订单号"},
        {"Material_ID", goods + "号"},
        {"Material_Name", goods + "名称", 1},
        {"SupplierCom_Name", "供应商", 1},
        {"StorePos_Name", "仓库", 1},
        {"In_Num", "供货数量"},
        {"InI_Num", "已入库数量"},
        {"Odd_Num", "剩余数量"},
        {"Unit_Price", "单价"},
        {"In_Amt", "采购金额"},
        {"Tax_Rate", "税率"},
        {"UnitPrice_Tax", "含税单价"},
        {"InTax_Amt", "含税采购金额"},
        {"Row_Remark", "备注"},
        {"Deliver_Addr", "交货地点"},
        {"Deliver_Date", "交货日期", 2},
        {"MaterialBigType_Name", "大类", 1},
        {"MidType_Name", "中类", 1},
        {"MaterialTinyType_Name", "小类", 1},
        {"MaterialUnit_Name", "单位", 1},
        {"Material_Pattern", "规格型号"},
        {"Create_Addr", TSysPara.OriginWord},
        {"IsAgentSale", "是否代销"},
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
}

} // namespace inventory

// Order matters: commands and widgets first, then the grid design, then the colour column and
// field visibility, which act on what the design built.
TReceiptMemoQry_F::TReceiptMemoQry_F(const QString& instanceName)
    : LineQueryWindow(
          instanceName, inventory::ReceiptMemoBaseSql(), inventory::ReceiptMemoFields(),
          inventory::DatedListOptions(QStringLiteral("Receipt_Date"), QStringLiteral("开单日期 从"))) {
    buildCommands();
    inventory::LineGridDesign design;
    design.sortField = design.countField = design.groupCountField = QStringLiteral("Receipt_No");
    design.countFormat = design.groupCountFormat = QStringLiteral("记录数：0");
    design.sums = QStringList{"In_Num", "InI_Num", "Odd_Num", "In_Amt", "InTax_Amt"};
    designLineGrid(inventory::ReceiptMemoFields(), design);
    // The colour is there to be shown by hand.
    if (grid::DataGridColumn* colour = purchasing::ColumnOf(*dxDBGrid1, QStringLiteral("Color_Name"))) {
        colour->visible = false;
        // Tells the grid its column set changed so the hidden colour column takes effect.
        dxDBGrid1->columnsChanged();
    }
    // Hides condition fields only; column visibility is SetColumnVisibility's work.
    SetFieldVisibility();
    TMVars::SetGridSummaryFormats(*dxDBGrid1);
}

void TReceiptMemoQry_F::buildCommands() {
    eCondition->resize(81, eCondition->height());
    eSql->setGeometry(8, 66, 740, 52);
    // The edit button sits on Panel1 to the right of the narrowed eSql box.
    ui::place(Panel1, {{"BtnInmemo", ui::make<QPushButton>(BtnInmemo), "修改回执单&E", {756, 66, 86, 24}}});

    auto* own = new QMenu(this);
    NBrowse = purchasing::AddMenuItem(own, "NBrowse", QStringLiteral("浏览回执单"), QKeySequence(Qt::Key_F5));
    NModify = purchasing::AddMenuItem(own, "NModify", QStringLiteral("修改回执单"), QKeySequence(Qt::Key_F2));
    own->addSeparator();
    NStockNum =
        purchasing::AddMenuItem(own, "NStockNum", QStringLiteral("库存数量"), QKeySequence(Qt::Key_F3));
    NGoodsInfo = purchasing::AddMenuItem(own, "NGoodsInfo", TSysPara.GoodsWord + QStringLiteral("字典"));
    NHistory = purchasing::AddSubMenu(own, "NHistory", QStringLiteral("历史"));
    NOrderHis = purchasing::AddMenuItem(NHistory, "NOrderHis", QStringLiteral("采购历史"));
    NInOutHis = purchasing::AddMenuItem(NHistory, "NInOutHis", QStringLiteral("出/入库历史"));
    NInHis = purchasing::AddMenuItem(NHistory, "NInHis", QStringLiteral("入库历史"));
    NOutHis = purchasing::AddMenuItem(NHistory, "NOutHis", QStringLiteral("出库历史"));
    insertOwnItems(own);

    // Binds a sender to a member handler through OnCommand.
    const auto on = [this](QObject* sender, void (TReceiptMemoQry_F::*handler)()) {
        purchasing::OnCommand(this, sender, handler);
    };
    on(BtnInmemo, &TReceiptMemoQry_F::BtnInmemoClick);
    // The button, the F2 item and the double-click all share the edit handler and its checks.
    on(NModify, &TReceiptMemoQry_F::BtnInmemoClick);
    on(NBrowse, &TReceiptMemoQry_F::NBrowseClick);
    on(NStockNum, &TReceiptMemoQry_F::NStockNumClick);
    on(NGoodsInfo, &TReceiptMemoQry_F::NGoodsInfoClick);
    on(NOrderHis, &TReceiptMemoQry_F::NOrderHisClick);
    on(NInOutHis, &TReceiptMemoQry_F::NInOutHisClick);
    on(NInHis, &TReceiptMemoQry_F::NInHisClick);
    on(NOutHis, &TReceiptMemoQry_F::NOutHisClick);
    dxDBGrid1->OnDblClick = [this] { ui::guarded([this] { BtnInmemoClick(); }); };
    // A click or a key in the grid brings the item back in step with the
    // button.
    connect(dxDBGrid1, &grid::DataGrid::focusedChanged, this,
            [this] { NModify->setEnabled(BtnInmemo->isEnabled()); });
    // Sets the initial enabled state before any search has run.
    EnableRowActions();
}

void TReceiptMemoQry_F::SetFieldVisibility() {
    // Rules only hide fields; a rule marked shown leaves the field as the frame set it.
    for (const purchasing::BillInColumnRule& rule : inventory::ReceiptMemoFieldRules(TSysPara)) {
        if (!rule.shown)
            QueryWindow::SetFieldVisibility(rule.field, false);
    }
}

void TReceiptMemoQry_F::SetColumnVisibility() {
    // A rule whose field has no grid column is skipped.
    for (const purchasing::BillInColumnRule& rule :
         inventory::ReceiptMemoColumnRules(TSysPara, {TsOperator.P1, TsOperator.P2, TsOperator.P3})) {
        if (grid::DataGridColumn* column = purchasing::ColumnOf(*dxDBGrid1, rule.field))
            TMVars::SetColumnShown(*dxDBGrid1, column->name, rule.shown);
    }
}

QString TReceiptMemoQry_F::RightsLimits() const {
    // The own-rows limit is built from the operator's VT setting and name.
    return purchasing::BuildOwnRowsLimit(TsOperator.VT, TsOperator.Operator_Name);
}

QString TReceiptMemoQry_F::FormFilters() const {
    // The service filter is appended after FixedWhere on every search.
    return FixedWhere + inventory::ReceiptMemoServiceFilter();
}

void TReceiptMemoQry_F::EnableRowActions() {
    const bool rows = hasRows();
    // All eight items and the button follow hasRows; NModify is also resynced on each focus
    // change.
    for (QAction* item : {NModify, NBrowse, NOrderHis, NInHis, NInOutHis, NStockNum, NGoodsInfo, NOutHis})
        item->setEnabled(rows);
    BtnInmemo->setEnabled(rows);
}

void TReceiptMemoQry_F::openReceipt(QChar mode) {
    // Cleared first so that only a save made during this opening refreshes the commands.
    TDBVar::BillSaved = false;
    // The dataset is moved to the focused grid row so the opener reads that line's receipt.
    purchasing::MoveToFocusedRecord(QSearch, *dxDBGrid1);
    TDBVar::OpenSupplierReceipt(QSearch, dxDBGrid1, mode);
    if (TDBVar::BillSaved)
        UpdateCommands();
    // The function caption is set back to this window's title once the receipt window returns.
    TDBVar::SetFunctionCaption(windowTitle());
}

// A service line belongs to no receipt that could be changed here.
void TReceiptMemoQry_F::BtnInmemoClick() {
    if (!hasRows() || !TDBVar::CheckRight(QStringLiteral("BR")) ||
        purchasing::IsServiceRow(lineText(QStringLiteral("Material_ID"))))
        return;
    openReceipt(QLatin1Char('E'));
}

void TReceiptMemoQry_F::NBrowseClick() {
    // Browsing needs no right and has no service-line check, unlike editing.
    if (hasRows())
        openReceipt(QLatin1Char('0'));
}

// This and the handlers below pass the focused row's goods to goodsCommand, each with its own
// command kind.
void TReceiptMemoQry_F::NStockNumClick() {
    goodsCommand(purchasing::GoodsCommand::Stock);
}

void TReceiptMemoQry_F::NGoodsInfoClick() {
    goodsCommand(purchasing::GoodsCommand::Record);
}

void TReceiptMemoQry_F::NOrderHisClick() {
    goodsCommand(purchasing::GoodsCommand::OrderHistory);
}

void TReceiptMemoQry_F::NInOutHisClick() {
    goodsCommand(purchasing::GoodsCommand::InOutHistory);
}

void TReceiptMemoQry_F::NInHisClick() {
    goodsCommand(purchasing::GoodsCommand::InHistory);
}

void TReceiptMemoQry_F::NOutHisClick() {
    goodsCommand(purchasing::GoodsCommand::OutHistory);
}
