/*
 * Sets up a read-only window over the stock snapshots of other units. The frame queries every
 * unit, and FormFilters narrows each search to the current unit's non-zero, non-service rows. The
 * grid is sorted and counted by unit with Remain_Num summed. The single goods-record command
 * follows the focused row and is enabled only while rows exist.
 */
#include "inventory/QryRemainNum/QryRemainNum.h"

#include "core/grids/GridFormats.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "inventory/QryRemainNum/QryRemainNumSql.h"
#include "platform/grid/DataGrid.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>

namespace inventory {

// Tags: 1 code, 2 date, else text; the frame makes numeric fields numbers.
QList<QueryField> RemainNumFields() {
    const QString goods = TSysPara.GoodsWord;
    return {
        {"ComUnit_ID", "单位编号"},    {"ComUnit_Name", "单位名称", 1},      {"End_Date", "截止日期", 2},
        {"Material_ID", goods + "号"}, {"Material_Name", goods + "名称", 1}, {"Remain_Num", "库存数量"},
        {"Create_Man", "经手人"},
    };
}

} // namespace inventory

namespace {

// No date part; the snapshot's unit condition comes after the conditions,
// with the form's other filters.
QueryWindowOptions snapshotOptions() {
    QueryWindowOptions options;
    // With allUnits set, the frame adds no unit condition of its own; BuildRemainNumTail supplies
    // it.
    options.allUnits = true;
    return options;
}

} // namespace

TQryRemainNum_F::TQryRemainNum_F(const QString& instanceName)
    : LineQueryWindow(instanceName, inventory::RemainNumBaseSql(), inventory::RemainNumFields(),
                      snapshotOptions()) {
    eCondition->resize(81, eCondition->height());
    auto* own = new QMenu(this);
    NMaterial = purchasing::AddMenuItem(own, "NMaterial", TSysPara.GoodsWord + QStringLiteral("字典"));
    insertOwnItems(own);
    // Stays disabled until EnableRowActions finds rows.
    NMaterial->setEnabled(false);
    purchasing::OnCommand(this, NMaterial, &TQryRemainNum_F::NMaterialClick);
    inventory::LineGridDesign design;
    // Sorting and counting share the unit code, so the footer reads as the number of snapshot rows
    // with their total quantity.
    design.sortField = design.countField = QStringLiteral("ComUnit_ID");
    design.countFormat = QStringLiteral("记录数 0");
    design.sums = QStringList{"Remain_Num"};
    designLineGrid(inventory::RemainNumFields(), design);
    TMVars::SetGridSummaryFormats(*dxDBGrid1);
}

QString TQryRemainNum_F::FormFilters() const {
    // FixedWhere comes first; the tail opens with " and " so it can follow it directly.
    return FixedWhere + inventory::BuildRemainNumTail(TDBVar::state().CurComUnit_ID);
}

void TQryRemainNum_F::EnableRowActions() {
    NMaterial->setEnabled(hasRows());
}

void TQryRemainNum_F::NMaterialClick() {
    goodsCommand(purchasing::GoodsCommand::Record);
}
