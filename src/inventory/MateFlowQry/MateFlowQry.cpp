/*
 * Defines the goods flow fields and a line query window over them. The constructor builds the
 * commands, then designs the grid with a List_No sort, a record count on Client_ID, and sums of
 * quantity and amount. Row commands open the focused row's month sheet in modify or browse mode,
 * delete that whole month, or run goods commands on the row. A delete checks the "XK" right, a
 * valid month and the operator's answer before saving, and reruns the query afterwards.
 */
#include "inventory/MateFlowQry/MateFlowQry.h"

#include "core/grids/GridFormats.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "documents/BillEntry/Openers.h"
#include "inventory/MateFlowQry/MateFlowQrySql.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MessagePort.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace inventory {

// Tags: 1 code, 2 date, else text; the frame makes numeric fields numbers.
QList<QueryField> MateFlowFields(QChar productKind) {
    // Only product kind '5' gives the hospital and clinical-fee captions; every other kind keeps
    // destination and fee.
    const bool hospital = productKind == QLatin1Char('5');
    return {
        {"List_No", "编号"},
        {"Flow_Year", "年度"},
        {"Flow_Month", "月份"},
        {"Client_ID", "客户编号"},
        {"Client_Name", "客户名称", 1},
        {"Flow_Status", "状态"},
        {"Material_ID", "商品编号"},
        {"Material_Name", "商品名称", 1},
        {"MaterialUnit_Name", "单位", 1},
        {"Material_Pattern", "规格型号"},
        {"Flow_Dest", hospital ? QStringLiteral("  医 院  ") : QStringLiteral("  目的地  ")},
        {"NumOfDate", "日期(数量)"},
        {"Flow_Num", "数量"},
        {"Flow_Fee", hospital ? QStringLiteral(" 临床费 ") : QStringLiteral("  费用  ")},
        {"Flow_Amt", "金额"},
        {"Duty_Man", "负责人"},
        {"Input_Man", "录入人"},
        {"Input_Date", "录入日期", 2},
        {"Remark", "备注"},
    };
}

} // namespace inventory

// The date conditions work on Input_Date.
TMateFlowQry_F::TMateFlowQry_F(const QString& instanceName)
    : LineQueryWindow(
          instanceName, inventory::MateFlowBaseSql(), inventory::MateFlowFields(TSysPara.ProductKind),
          inventory::DatedListOptions(QStringLiteral("Input_Date"), QStringLiteral("录入日期 从"))) {
    buildCommands();
    inventory::LineGridDesign design;
    design.sortField = QStringLiteral("List_No");
    design.countField = QStringLiteral("Client_ID");
    design.countFormat = QStringLiteral("记录数 0");
    design.sums = QStringList{"Flow_Num", "Flow_Amt"};
    // The fields are built a second time here with the same product kind, so the grid columns
    // match the conditions.
    designLineGrid(inventory::MateFlowFields(TSysPara.ProductKind), design);
    TMVars::SetGridSummaryFormats(*dxDBGrid1);
}

void TMateFlowQry_F::buildCommands() {
    eCondition->resize(81, eCondition->height());
    eSql->setGeometry(8, 66, 740, 52);
    ui::place(Panel1, {{"BtnInmemo", ui::make<QPushButton>(BtnInmemo), "修改&E", {756, 66, 86, 24}}});

    auto* own = new QMenu(this);
    NBrowse =
        purchasing::AddMenuItem(own, "NBrowse", QStringLiteral("浏览流向数据"), QKeySequence(Qt::Key_F5));
    NModify =
        purchasing::AddMenuItem(own, "NModify", QStringLiteral("修改流向数据"), QKeySequence(Qt::Key_F2));
    NDel = purchasing::AddMenuItem(own, "NDel", QStringLiteral("删除流向单"));
    own->addSeparator();
    NStockNum =
        purchasing::AddMenuItem(own, "NStockNum", QStringLiteral("库存数量"), QKeySequence(Qt::Key_F3));
    NGoodsInfo = purchasing::AddMenuItem(own, "NGoodsInfo", TSysPara.GoodsWord + QStringLiteral("字典"));
    NHistory = purchasing::AddSubMenu(own, "NHistory", QStringLiteral("历史"));
    NChkHis = purchasing::AddMenuItem(NHistory, "NChkHis", QStringLiteral("盘点历史"));
    insertOwnItems(own);

    const auto on = [this](QObject* sender, void (TMateFlowQry_F::*handler)()) {
        purchasing::OnCommand(this, sender, handler);
    };
    on(BtnInmemo, &TMateFlowQry_F::BtnInmemoClick);
    on(NModify, &TMateFlowQry_F::BtnInmemoClick);
    on(NBrowse, &TMateFlowQry_F::NBrowseClick);
    on(NDel, &TMateFlowQry_F::NDelClick);
    on(NStockNum, &TMateFlowQry_F::NStockNumClick);
    on(NGoodsInfo, &TMateFlowQry_F::NGoodsInfoClick);
    on(NChkHis, &TMateFlowQry_F::NChkHisClick);
    // A double click acts like modify and so needs the "XL" right.
    dxDBGrid1->OnDblClick = [this] { ui::guarded([this] { BtnInmemoClick(); }); };
    EnableRowActions();
}

void TMateFlowQry_F::EnableRowActions() {
    const bool rows = hasRows();
    BtnInmemo->setEnabled(rows);
    // The history submenu itself stays enabled; only its check-history item follows the rows.
    for (QAction* item : {NModify, NBrowse, NChkHis, NStockNum, NDel, NGoodsInfo})
        item->setEnabled(rows);
}

void TMateFlowQry_F::openSheet(QChar mode) {
    purchasing::MoveToFocusedRecord(QSearch, *dxDBGrid1);
    TDBVar::OpenGoodsFlowBill(QSearch, dxDBGrid1, mode);
    TDBVar::SetFunctionCaption(windowTitle());
}

void TMateFlowQry_F::BtnInmemoClick() {
    // Modify needs the "XL" right and opens in mode 'E'; browse needs no right and opens in mode
    // '0'.
    if (hasRows() && TDBVar::CheckRight(QStringLiteral("XL")))
        openSheet(QLatin1Char('E'));
}

void TMateFlowQry_F::NBrowseClick() {
    if (hasRows())
        openSheet(QLatin1Char('0'));
}

// The whole month of the unit goes, also rows the conditions did not show;
// the list is read again with its statement.
void TMateFlowQry_F::NDelClick() {
    if (!hasRows() || !TDBVar::CheckRight(QStringLiteral("XK")))
        return;
    const QString year = lineText(QStringLiteral("Flow_Year"));
    const QString month = lineText(QStringLiteral("Flow_Month"));
    // A year or month that names no valid month ends the delete silently, before any question is
    // asked.
    const QString monthDate = inventory::FlowMonthDate(year, month);
    if (monthDate.isEmpty())
        return;
    if (TMVars::AskYesNo(inventory::FlowDeleteQuestion(year, month)) != ui::AnswerYes)
        return;
    // A failed save leaves the list as it was.
    if (!TDBVar::SaveBill(inventory::BuildFlowMonthDeleteRequest(monthDate, TDBVar::state().CurComUnit_ID)))
        return;
    TMVars::OpenQuery(QSearch, QSearch.sql());
    dxDBGrid1->refresh();
    // UpdateCommands runs after the reread, once the grid shows the rows that are left.
    UpdateCommands();
}

void TMateFlowQry_F::NStockNumClick() {
    goodsCommand(purchasing::GoodsCommand::Stock);
}

void TMateFlowQry_F::NGoodsInfoClick() {
    goodsCommand(purchasing::GoodsCommand::Record);
}

void TMateFlowQry_F::NChkHisClick() {
    showCheckHistory();
}
