/*
 * Defines the drug care record fields and a line query window over them. The constructor builds
 * the buttons and the context menu, then designs the grid: sorted and counted by ListNo, grouped
 * rows counted by Material_ID, and Care_Num summed. Row commands open the focused record in modify
 * or browse mode, print a care list for the current search and the focused Care_No, or run goods
 * and history commands on the row. No command here deletes, and neither opening mode checks a
 * right.
 */
#include "inventory/MediCareQry/MediCareQry.h"

#include "core/grids/GridFormats.h"
#include "core/ports/FunctionCaption.h"
#include "core/records/SysPara.h"
#include "core/services/PrintServices.h"
#include "documents/BillEntry/Openers.h"
#include "inventory/MediCareQry/MediCareQrySql.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace inventory {

// Tags: 1 code, 2 date, else text; the frame makes numeric fields numbers.
QList<QueryField> MediCareFields() {
    // The goods number and name captions begin with the configured goods word, and Create_Addr
    // takes the configured origin word.
    const QString goods = TSysPara.GoodsWord;
    return {
        {"ListNo", "序号"},
        {"StorePos_Name", "仓库", 1},
        {"Care_Date", "检查日期", 2},
        {"Care_No", "养护单号"},
        {"RowNo", "行号"},
        {"Material_ID", goods + "号"},
        {"Gen_Name", "通用名称"},
        {"Material_Name", goods + "名称", 1},
        {"Material_Pattern", "规格型号"},
        {"Create_Addr", TSysPara.OriginWord},
        {"Batch_No", "批号"},
        {"Valid_Date", "有效期至", 2},
        {"Care_Num", "数量"},
        {"Face_Quali", "外观质量"},
        {"Other_Quali", "其他质量问题"},
        {"Do_Desc", "处理结果"},
        {"Care_Man", "养护员"},
        {"Check_Man", "检查人"},
        {"Row_Remark", "备注"},
        {"Input_Date", "录入日期", 2},
        {"MaterialBigType_Name", "大类", 1},
        {"MaterialTinyType_Name", "小类", 1},
        {"MidType_Name", "中类", 1},
        {"MaterialUnit_Name", "单位", 1},
        {"Remark", "说明"},
        {"StorePos_ID", "仓库编号", 0, false},
    };
}

} // namespace inventory

// The date conditions work on Care_Date.
TMediCareQry_F::TMediCareQry_F(const QString& instanceName)
    : LineQueryWindow(
          instanceName, inventory::MediCareBaseSql(), inventory::MediCareFields(),
          inventory::DatedListOptions(QStringLiteral("Care_Date"), QStringLiteral("检查日期 从"))) {
    buildCommands();
    inventory::LineGridDesign design;
    // ListNo serves as both the sort field and the footer count field.
    design.sortField = design.countField = QStringLiteral("ListNo");
    design.countFormat = QStringLiteral("记录数 0");
    design.groupCountField = QStringLiteral("Material_ID");
    design.groupCountFormat = QStringLiteral("记录数0");
    design.sums = QStringList{"Care_Num"};
    designLineGrid(inventory::MediCareFields(), design);
    TMVars::SetGridSummaryFormats(*dxDBGrid1);
}

void TMediCareQry_F::buildCommands() {
    eCondition->resize(81, eCondition->height());
    // The narrower eSql leaves room on its right for the two buttons placed next.
    eSql->setGeometry(8, 66, 650, 52);
    ui::place(Panel1,
              {
                  {"BtnInmemo", ui::make<QPushButton>(BtnInmemo), "修改&E", {666, 66, 86, 24}},
                  {"btnPrintList", ui::make<QPushButton>(btnPrintList), "打印清单", {756, 66, 86, 24}},
              });

    auto* own = new QMenu(this);
    NBrowse =
        purchasing::AddMenuItem(own, "NBrowse", QStringLiteral("浏览养护记录"), QKeySequence(Qt::Key_F5));
    NModify =
        purchasing::AddMenuItem(own, "NModify", QStringLiteral("修改养护记录"), QKeySequence(Qt::Key_F2));
    own->addSeparator();
    NStockNum =
        purchasing::AddMenuItem(own, "NStockNum", QStringLiteral("库存数量"), QKeySequence(Qt::Key_F3));
    NGoodsInfo = purchasing::AddMenuItem(own, "NGoodsInfo", TSysPara.GoodsWord + QStringLiteral("字典"));
    NHistory = purchasing::AddSubMenu(own, "NHistory", QStringLiteral("历史"));
    NChkHis = purchasing::AddMenuItem(NHistory, "NChkHis", QStringLiteral("盘点历史"));
    NInOutHis = purchasing::AddMenuItem(NHistory, "NInOutHis", QStringLiteral("出/入库历史"));
    NOutHis = purchasing::AddMenuItem(NHistory, "NOutHis", QStringLiteral("出库历史"));
    NInHis = purchasing::AddMenuItem(NHistory, "NInHis", QStringLiteral("入库历史"));
    // All four history items sit in the submenu and are built before the menu is handed to
    // insertOwnItems.
    insertOwnItems(own);

    const auto on = [this](QObject* sender, void (TMediCareQry_F::*handler)()) {
        purchasing::OnCommand(this, sender, handler);
    };
    on(BtnInmemo, &TMediCareQry_F::BtnInmemoClick);
    on(NModify, &TMediCareQry_F::BtnInmemoClick);
    on(NBrowse, &TMediCareQry_F::NBrowseClick);
    on(btnPrintList, &TMediCareQry_F::btnPrintListClick);
    on(NStockNum, &TMediCareQry_F::NStockNumClick);
    on(NGoodsInfo, &TMediCareQry_F::NGoodsInfoClick);
    on(NChkHis, &TMediCareQry_F::NChkHisClick);
    on(NInOutHis, &TMediCareQry_F::NInOutHisClick);
    on(NOutHis, &TMediCareQry_F::NOutHisClick);
    on(NInHis, &TMediCareQry_F::NInHisClick);
    // A double click opens the record for modify, with no right check.
    dxDBGrid1->OnDblClick = [this] { ui::guarded([this] { BtnInmemoClick(); }); };
    EnableRowActions();
}

void TMediCareQry_F::EnableRowActions() {
    const bool rows = hasRows();
    BtnInmemo->setEnabled(rows);
    btnPrintList->setEnabled(rows);
    // The history submenu itself stays enabled; each item inside it follows the rows.
    for (QAction* item : {NModify, NBrowse, NOutHis, NInHis, NChkHis, NStockNum, NInOutHis, NGoodsInfo})
        item->setEnabled(rows);
}

// The rows check lives here, so both modify and browse pass through it. The query is moved to the
// focused record before the opener receives it.
void TMediCareQry_F::openRecord(QChar mode) {
    if (!hasRows())
        return;
    purchasing::MoveToFocusedRecord(QSearch, *dxDBGrid1);
    TDBVar::OpenDrugCareRecord(QSearch, dxDBGrid1, mode);
    TDBVar::SetFunctionCaption(windowTitle());
}

void TMediCareQry_F::BtnInmemoClick() {
    openRecord(QLatin1Char('E'));
}

void TMediCareQry_F::NBrowseClick() {
    openRecord(QLatin1Char('0'));
}

void TMediCareQry_F::btnPrintListClick() {
    if (hasRows())
        TDBVar::PrintDocument(
            inventory::BuildCareListPrint(QSearch.sql(), lineText(QStringLiteral("Care_No"))));
}

void TMediCareQry_F::NStockNumClick() {
    goodsCommand(purchasing::GoodsCommand::Stock);
}

void TMediCareQry_F::NGoodsInfoClick() {
    goodsCommand(purchasing::GoodsCommand::Record);
}

void TMediCareQry_F::NChkHisClick() {
    // Check history comes from the base window's showCheckHistory, while the other goods commands
    // go through goodsCommand.
    showCheckHistory();
}

void TMediCareQry_F::NInOutHisClick() {
    goodsCommand(purchasing::GoodsCommand::InOutHistory);
}

void TMediCareQry_F::NOutHisClick() {
    goodsCommand(purchasing::GoodsCommand::OutHistory);
}

void TMediCareQry_F::NInHisClick() {
    goodsCommand(purchasing::GoodsCommand::InHistory);
}
