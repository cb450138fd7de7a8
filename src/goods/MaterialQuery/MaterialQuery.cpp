/*
 * Builds the goods catalogue query window on top of QueryWindow. The constructor adds a command
 * row and grid-menu items, orders the grid's columns by a fixed list, hides the condition fields
 * the mode leaves out, and then sets the command enabling. Mode 'F' lists service items (class
 * "FW"), and any other mode lists goods, because the mode filter is added both to the form's
 * conditions and to the show-all statement. Every command reads the focused row through
 * currentText, which uses the grid's focused record as a QSearch record index. The commands that
 * change the catalogue rerun or reopen the query and then refocus the item by its number.
 */
#include "goods/MaterialQuery/MaterialQuery.h"

#include "codes/GoodsPickers/GoodsPickers.h"
#include "codes/Histories/Histories.h"
#include "codes/Openers/Openers.h"
#include "core/controls/FormControls.h"
#include "core/grids/GridColumns.h"
#include "core/grids/GridFormats.h"
#include "core/grids/GridLayouts.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/services/LaterServices.h"
#include "core/sql/SqlExec.h"
#include "documents/Lookups.h"
#include "goods/MaterialQuery/MaterialQuerySql.h"
#include "platform/db/Dataset.h"
#include "platform/grid/DataGrid.h"
#include "platform/text/Trim.h"
#include "platform/ui/HandlerGuard.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace goods {

// The default only shows the form modally, so RunCatalogueQueryModal returns once the window has
// been closed.
std::function<void(TMaterialQuery_F& form)> RunCatalogueQueryForm = [](TMaterialQuery_F& form) {
    form.showModal();
};

} // namespace goods

namespace {

// The designed order of the grid; the view's other columns follow, hidden.
const char* const catalogueColumnOrder[] = {
    "Use_Flag",
    "MaterialBigType_Name",
    "MidType_Name",
    "MaterialTinyType_Name",
    "Material_ID",
    "SelfDef_No",
    "Material_Name",
    "mRemain_Num",
    "IsODC",
    "M_Abbr",
    "mFix_Per",
    "Mate_PrizeFix",
    "Mate_ScoreRate",
    "Mate_ScoreFix",
    "Material_Pattern",
    "Pattern_Same",
    "MaterialUnit_Name",
    "Create_Addr",
    "MateKind_Name",
    "SelfDefKind_Name",
    "MediKind_Name",
    "IsAgentSale",
    "Color_Name",
    "First_Price",
    "Cost_Price",
    "In_Agio",
    "Work_Price",
    "Retail_Price",
    "RetailPrice_Per",
    "Job_Price",
    "Lowest_Amt",
    "SellerLow_Price",
    "Lowest_Num",
    "Top_Num",
    "M_Weight",
    "ReagentType_Name",
    "Ware_No",
    "Gen_Name",
    "Gen_Abbr",
    "Authorize_No",
    "Bar_No",
    "Mid_Unit",
    "Mid_RetailPrice",
    "Tiny_Unit",
    "Tiny_RetailPrice",
    "Pack_Num",
    "MidPack_Num",
    "Valid_Year",
    "Reg_Mark",
    "Factory_Code",
    "MediInsure_No",
    "SelfPay_Type",
    "SelfPay_Rate",
    "mtInput_Date",
    "mRemark",
    "Material_Unit",
    "Material_BigType",
    "Material_TinyType",
    "MidType_ID",
};

// Captions follow the mode and the parameters. In service mode ('F') the name caption is " 名称 "
// and the retail price is captioned as the service fee. Product kind '5' renames the two
// generic-name columns. The optional third and fourth values are passed to QueryField exactly as
// written.
QList<QueryField> catalogueFields(QChar mode) {
    const QString goods = TSysPara.GoodsWord;
    const bool services = mode == QLatin1Char('F');
    const bool kind5 = TSysPara.ProductKind == QLatin1Char('5');
    QList<QueryField> fields = {
        {"Use_Flag", "状态", 1},
        {"Material_ID", goods + "号"},
        {"Material_Name", services ? QStringLiteral(" 名称 ") : goods + "名称"},
        {"Create_Addr", TSysPara.OriginWord},
        {"Gen_Name", kind5 ? QStringLiteral("商品名") : QStringLiteral("通用名称")},
        {"Gen_Abbr", kind5 ? QStringLiteral("商品简码") : QStringLiteral("通用名简码")},
        {"SelfDef_No", "自设编号"},
        {"mRemain_Num", "库存数量", 0, false},
        {"mtInput_Date", "录入日期", 2},
        {"IsODC", "是否OTC", 1},
        {"M_Abbr", "简码"},
        {"mFix_Per", "提成%"},
        {"Mate_PrizeFix", "固定提成(元)"},
        {"Mate_ScoreRate", "积分比率"},
        {"Mate_ScoreFix", "固定积分"},
        {"MaterialBigType_Name", "大类", 1},
        {"MidType_Name", "中类", 1},
        {"MaterialTinyType_Name", "小类", 1},
        {"Material_Pattern", "规格型号"},
        {"Pattern_Same", "可替代型号"},
        {"MaterialUnit_Name", "单位", 1},
        {"MateKind_Name", "商品分类", 1},
        {"SelfDefKind_Name", "自设分类", 1},
        {"MediKind_Name", "药品分类", 1},
        {"IsAgentSale", "是否代销"},
        {"Color_Name", "颜色", 1},
        {"First_Price", "首批进价"},
        {"Cost_Price", "进货价"},
        {"In_Agio", "进货折扣"},
        {"Work_Price", "折后进货价"},
        {"Retail_Price", services ? QStringLiteral("服务费") : QStringLiteral("零售价")},
        {"RetailPrice_Per", "零售百分比"},
        {"Job_Price", "批发价"},
        {"Lowest_Amt", "最低售价"},
        {"Lowest_Num", "库存报警下限"},
        {"SellerLow_Price", "提成底价"},
        {"Top_Num", "库存报警上限"},
        {"M_Weight", "重量"},
        {"ReagentType_Name", "剂型", 1},
        {"Ware_No", "柜组/货位"},
        {"Authorize_No", "批准文号"},
        {"Reg_Mark", "注册商标"},
        {"Bar_No", "条码号"},
        {"Mid_Unit", "中单位"},
        {"Mid_RetailPrice", "中单位售价"},
        {"Tiny_Unit", "小单位"},
        {"Tiny_RetailPrice", "小单位售价"},
        {"Pack_Num", "小包装数量"},
        {"MidPack_Num", "中包装数量"},
        {"Valid_Year", "有效期(月)"},
        {"Factory_Code", "原厂编号"},
        {"MediInsure_No", "医保药品编号"},
        {"SelfPay_Type", "医保自付类别"},
        {"SelfPay_Rate", "自付百分比"},
        {"mRemark", "备注"},
        {"MidType_ID", "中类编号", 0, false},
        {"Material_Unit", "计量单位编号", 0, false},
        {"Material_BigType", "大类编号", 0, false},
        {"Material_TinyType", "小类编号", 0, false},
        {"Def_Num", "Def_Num", 0, false},
        {"Color_ID", "Color_ID", 0, false},
        {"ReagentType_ID", "ReagentType_ID", 0, false},
    };
    return fields;
}

QueryWindowOptions catalogueOptions() {
    QueryWindowOptions options;
    // The catalogue belongs to no company unit.
    options.allUnits = true;
    return options;
}

// Maps a data field to the grid's column name, which the sort and column-visibility calls take. A
// field that is not in the grid gives an empty name.
QString catalogueColumnName(const grid::DataGrid& grid, const QString& field) {
    const int at = grid.columnOfField(field);
    return at >= 0 ? grid.column(at).name : QString();
}

} // namespace

// The order matters. The menu items must exist before SetQueryFields hides some of them and before
// UpdateCommands enables them. The columns are arranged before the column rules run inside
// UpdateCommands.
TMaterialQuery_F::TMaterialQuery_F(const QString& instanceName, QChar mode)
    : QueryWindow(instanceName, goods::CatalogueBaseSql(), catalogueFields(mode), catalogueOptions()),
      Mode(mode) {
    buildCommands();
    arrangeColumns();
    SetQueryFields();
    UpdateCommands();
}

void TMaterialQuery_F::buildCommands() {
    // This assumes the frame's layout is a QVBoxLayout. The command row is inserted at index 1,
    // right below the frame's first item.
    auto* column = static_cast<QVBoxLayout*>(layout());
    pCommands = new QWidget(this);
    pCommands->setObjectName(QStringLiteral("pCommands"));
    auto* row = new QHBoxLayout(pCommands);
    row->setContentsMargins(8, 2, 8, 2);
    btnStatus = new QPushButton(QStringLiteral("设置状态&F"), pCommands);
    btnStatus->setObjectName(QStringLiteral("btnStatus"));
    btnViewRemain = new QPushButton(QStringLiteral("显示库存&R"), pCommands);
    btnViewRemain->setObjectName(QStringLiteral("btnViewRemain"));
    row->addWidget(btnStatus);
    row->addWidget(btnViewRemain);
    row->addStretch();
    column->insertWidget(1, pCommands);

    // The window's own items come before the frame's block.
    QAction* first = pmdxGrid->actions().value(0);
    // Adds one action to a menu. In the grid menu it is inserted before the frame's first action;
    // when that menu has no actions, first is null and insertAction appends. In any other menu the
    // action is appended.
    const auto item = [this, first](QMenu* menu, const char* name, const QString& caption) {
        auto* action = new QAction(caption, menu);
        action->setObjectName(QLatin1String(name));
        menu == pmdxGrid ? pmdxGrid->insertAction(first, action) : menu->addAction(action);
        return action;
    };
    NUseFlag_N = item(pmdxGrid, "NUseFlag_N", QStringLiteral("设置材料号状态"));
    NRemain_Num = item(pmdxGrid, "NRemain_Num", QStringLiteral("库存数量"));
    // Adding the action to the grid with a widget-with-children context lets F3 open the stock
    // window while focus is anywhere in the grid, not only while the menu is open.
    NRemain_Num->setShortcut(QKeySequence(Qt::Key_F3));
    NRemain_Num->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    dxDBGrid1->addAction(NRemain_Num);
    NHistory = new QMenu(QStringLiteral("历史"), pmdxGrid);
    NHistory->setObjectName(QStringLiteral("NHistory"));
    pmdxGrid->insertMenu(first, NHistory);
    NInOutHis = item(NHistory, "NInOutHis", QStringLiteral("出/入库历史"));
    NInHis = item(NHistory, "NInHis", QStringLiteral("入库历史"));
    NOutHis = item(NHistory, "NOutHis", QStringLiteral("出库历史"));
    NChkHis = item(NHistory, "NChkHis", QStringLiteral("盘点历史"));
    NHoldNum = item(pmdxGrid, "NHoldNum", QStringLiteral("预留数量"));
    NModiMateID = item(pmdxGrid, "NModiMateID", QStringLiteral("修改编号"));
    NPatternNum = item(pmdxGrid, "NPatternNum", QStringLiteral("同型号有库存的..."));
    // The separator also goes before the frame's first item, so it ends the window's own block and
    // sits before the frame's items.
    pmdxGrid->insertSeparator(first);

    // Each menu action runs its handler inside ui::guarded, as do the buttons, the popup hook and
    // the double click below.
    const auto onAction = [this](QAction* action, void (TMaterialQuery_F::*handler)()) {
        connect(action, &QAction::triggered, this,
                [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    onAction(NUseFlag_N, &TMaterialQuery_F::NUseFlag_NClick);
    onAction(NRemain_Num, &TMaterialQuery_F::NRemain_NumClick);
    onAction(NInOutHis, &TMaterialQuery_F::NInOutHisClick);
    onAction(NInHis, &TMaterialQuery_F::NInHisClick);
    onAction(NOutHis, &TMaterialQuery_F::NOutHisClick);
    onAction(NChkHis, &TMaterialQuery_F::NChkHisClick);
    onAction(NHoldNum, &TMaterialQuery_F::NHoldNumClick);
    onAction(NModiMateID, &TMaterialQuery_F::NModiMateIDClick);
    onAction(NPatternNum, &TMaterialQuery_F::NPatternNumClick);
    // The status button runs the same command as the use-state menu item.
    connect(btnStatus, &QPushButton::clicked, this, [this] { ui::guarded([this] { NUseFlag_NClick(); }); });
    connect(btnViewRemain, &QPushButton::clicked, this,
            [this] { ui::guarded([this] { btnViewRemainClick(); }); });
    connect(pmdxGrid, &QMenu::aboutToShow, this, [this] { ui::guarded([this] { pmdxGridPopup(); }); });
    // A double click on a row opens its stock window, the same as F3.
    dxDBGrid1->OnDblClick = [this] { ui::guarded([this] { NRemain_NumClick(); }); };
}

// Each listed column that the grid has is moved to the next free place, so a field the view lacks
// leaves no gap. For example, if "Use_Flag" is absent, "MaterialBigType_Name" takes place 0. The
// columns that are not listed end up after the listed ones.
void TMaterialQuery_F::arrangeColumns() {
    int place = 0;
    for (const char* field : catalogueColumnOrder) {
        const int at = dxDBGrid1->columnOfField(QLatin1String(field));
        if (at < 0)
            continue;
        dxDBGrid1->moveColumn(at, place++);
    }
    // The rows are sorted ascending by item number. If that column is absent, sortBy receives an
    // empty name.
    dxDBGrid1->sortBy(catalogueColumnName(*dxDBGrid1, QStringLiteral("Material_ID")), Qt::AscendingOrder);
    const int stock = dxDBGrid1->columnOfField(QStringLiteral("mRemain_Num"));
    if (stock >= 0)
        dxDBGrid1->column(stock).color = QColor(0xE1, 0xF0, 0xF0);
    const int names = dxDBGrid1->columnOfField(QStringLiteral("Material_Name"));
    if (names >= 0) {
        // The name column's footer counts the records and the weight column's footer sums the
        // weights, so the footer shows both a record count and a total weight.
        dxDBGrid1->column(names).footerKind = grid::SummaryKind::Count;
        dxDBGrid1->column(names).footerFormat = QStringLiteral("记录数 0");
    }
    const int weight = dxDBGrid1->columnOfField(QStringLiteral("M_Weight"));
    if (weight >= 0)
        dxDBGrid1->column(weight).footerKind = grid::SummaryKind::Sum;
    // Group rows count the items and sum the weight and both pack quantities.
    dxDBGrid1->setGroupSummary({{"Material_ID", grid::SummaryKind::Count, QStringLiteral("记录数 0")},
                                {"M_Weight", grid::SummaryKind::Sum, {}},
                                {"Pack_Num", grid::SummaryKind::Sum, {}},
                                {"MidPack_Num", grid::SummaryKind::Sum, {}}});
    dxDBGrid1->setGroupPanelVisible(true);
    dxDBGrid1->setFooterVisible(true);
    TMVars::SetGridSummaryFormats(*dxDBGrid1);
}

void TMaterialQuery_F::SetGridColumns() {
    grid::DataGrid& grid = *dxDBGrid1;
    // Service mode hides every column whose field is not in ServiceCatalogueColumns, comparing
    // names case-insensitively. A column that is both invisible and system-hidden is skipped.
    if (Mode == QLatin1Char('F')) {
        const QList<QString> shown = goods::ServiceCatalogueColumns();
        for (int i = 0; i < grid.columnCount(); ++i) {
            const grid::DataGridColumn& column = grid.column(i);
            if (!column.visible && column.systemHidden())
                continue;
            if (!shown.contains(column.fieldName, Qt::CaseInsensitive))
                TMVars::SetColumnShown(grid, grid.column(i).name, false);
        }
        return;
    }
    // Goods mode walks the rules in their order. A rule whose shown value is true does nothing
    // here, so a column hidden by an earlier rule or an earlier call is never shown again.
    for (const auto& [field, shown] : goods::CatalogueColumnRules(false)) {
        const int at = grid.columnOfField(field);
        // A column already hidden for good needs no second pass (every run
        // comes here again).
        if (!shown && at >= 0 && (grid.column(at).visible || !grid.column(at).systemHidden()))
            TMVars::SetColumnShown(grid, grid.column(at).name, false);
    }
}

void TMaterialQuery_F::SetQueryFields() {
    const bool services = Mode == QLatin1Char('F');
    if (services) {
        // The layout items and the separators after them.
        bool hiding = false;
        // The scan starts at the "NColunnSet" item. It hides that item, the four other layout
        // items and any separators among them, and stops at the first other action. Actions before
        // "NColunnSet" are left alone, and if that item is absent nothing is hidden.
        for (QAction* action : pmdxGrid->actions()) {
            const QString name = action->objectName();
            if (name == QLatin1String("NColunnSet"))
                hiding = true;
            if (!hiding)
                continue;
            if (action->isSeparator() || name == QLatin1String("NColunnSet") ||
                name == QLatin1String("NHideAnField") || name == QLatin1String("NViewAllField") ||
                name == QLatin1String("NFixAnCol") || name == QLatin1String("NViewFixCol")) {
                action->setVisible(false);
                continue;
            }
            break;
        }
        // Service mode also hides the stock, history and held-quantity commands.
        for (QAction* hidden : {NRemain_Num, NHistory->menuAction(), NHoldNum})
            hidden->setVisible(false);
        const QList<QString> shown = goods::ServiceCatalogueColumns();
        // A condition field whose name is not in the service list is hidden, comparing names
        // case-insensitively.
        for (int i = 0; i < QSearch.fieldCount(); ++i) {
            const QString name = QSearch.field(i).name;
            if (!shown.contains(name, Qt::CaseInsensitive))
                SetFieldVisibility(name, false);
        }
        return;
    }
    // In goods mode the condition fields follow the rules built with forFields true, so the
    // operator's price rights play no part here.
    for (const auto& [field, shown] : goods::CatalogueColumnRules(true)) {
        if (!shown)
            SetFieldVisibility(field, false);
    }
    // The held-quantity item is shown only when ViewHold is exactly "Y"; any other value,
    // including one with spaces around it, hides it.
    NHoldNum->setVisible(TSysPara.ViewHold == QLatin1String("Y"));
}

// Both the form's filters and the show-all statement end with the mode filter, so no query of this
// window mixes service items and goods.
QString TMaterialQuery_F::FormFilters() const {
    return FixedWhere + goods::CatalogueModeFilter(Mode);
}

QString TMaterialQuery_F::ShowAllSql() const {
    return BaseSql + goods::CatalogueModeFilter(Mode);
}

// This is false while the query is closed, so every command that checks it is off before the first
// run.
bool TMaterialQuery_F::hasRows() const {
    return QSearch.isOpen() && QSearch.recordCount() > 0;
}

// Each call hides the stock column again, undoing btnViewRemainClick's showing of it, and then
// reapplies the column rules.
void TMaterialQuery_F::UpdateCommands() {
    const bool rows = hasRows();
    btnStatus->setEnabled(rows);
    TMVars::SetColumnShown(*dxDBGrid1, catalogueColumnName(*dxDBGrid1, QStringLiteral("mRemain_Num")), false);
    SetGridColumns();
    for (QAction* action : {NRemain_Num, NInHis, NOutHis, NChkHis, NModiMateID, NInOutHis})
        action->setEnabled(rows);
    btnViewRemain->setEnabled(rows);
}

// Without rows, the commands in the first list are disabled and nothing else changes. With rows,
// the stock, in-history, held-quantity and in/out-history items are enabled only when the row's
// big class is not "FW". NHoldNum is in both lists, so its second setting wins.
void TMaterialQuery_F::pmdxGridPopup() {
    const bool rows = hasRows();
    for (QAction* action : {NUseFlag_N, NModiMateID, NPatternNum, NHoldNum, NChkHis, NOutHis})
        action->setEnabled(rows);
    if (!rows)
        return;
    const bool goodsRow = currentText(QStringLiteral("Material_BigType")) != QLatin1String("FW");
    for (QAction* action : {NRemain_Num, NInHis, NHoldNum, NInOutHis})
        action->setEnabled(goodsRow);
    // The caption follows the row's state. For example, a goods row in "使用" gets "设置" + goods word
    // + "状态为禁用". In service mode the caption is always "设置服务状态".
    NUseFlag_N->setText(
        goods::UseFlagCommandCaption(Mode, currentText(QStringLiteral("Use_Flag")), NUseFlag_N->text()));
}

// With no focused record, the first record is used. The grid's record index is taken directly as
// QSearch's record index, and an unknown field gives an empty string.
QString TMaterialQuery_F::currentText(const QString& field) const {
    if (!hasRows())
        return {};
    int record = dxDBGrid1->focusedRecord();
    if (record < 0)
        record = 0;
    const int index = QSearch.fieldIndex(field);
    return index >= 0 ? text::trim(QSearch.textAt(record, index)) : QString();
}

// The name and the model are joined with no separator. For example, "Aspirin" and "100mg" give
// "Aspirin100mg".
QString TMaterialQuery_F::goodsName() const {
    return currentText(QStringLiteral("Material_Name")) + currentText(QStringLiteral("Material_Pattern"));
}

// Trimmed item numbers are compared in the grid's row order, so the row found is the one the grid
// shows under its current sort or grouping. Only the first match is focused, and a number that is
// not present leaves the focus where it was.
void TMaterialQuery_F::locateGoods(const QString& id) {
    const int column = QSearch.fieldIndex(QStringLiteral("Material_ID"));
    for (int row = 0; row < dxDBGrid1->rowCount(); ++row) {
        const int record = dxDBGrid1->recordAt(row);
        if (record >= 0 && text::trim(QSearch.textAt(record, column)) == id) {
            dxDBGrid1->setFocusedRow(row);
            return;
        }
    }
}

// The command needs the "AD" right and a current item number; without either it does nothing.
void TMaterialQuery_F::NUseFlag_NClick() {
    if (!TDBVar::CheckRight(QStringLiteral("AD")))
        return;
    const QString id = currentText(QStringLiteral("Material_ID"));
    if (id.isEmpty())
        return;
    // Any state but "使用" is put back in use.
    const bool toInUse = currentText(QStringLiteral("Use_Flag")) != QStringLiteral("使用");
    if (TMVars::AskYesNo("确实要将" + TSysPara.GoodsWord + "号" + id + "( " +
                         currentText(QStringLiteral("Material_Name")) + " )设置为" +
                         (toInUse ? QStringLiteral("使用") : QStringLiteral("禁用")) + "状态吗？") != 6)
        return;
    // The update writes 'Y' for in use and 'S' for stopped. The query is then rerun, the same item
    // refocused, and TDBVar's saved flag set, so the dictionary caller sees that something
    // changed.
    TMVars::ExecSQL(goods::BuildGoodsUseFlagSql(id, toInUse));
    RunQuery();
    locateGoods(id);
    TDBVar::state().SavedFlag = true;
}

// Every item number is collected first, and then each item's stock on hand is written into the
// catalogue with one read and one update per item; 300 rows give 300 of each. The query is then
// reopened with its own statement, the previous item is refocused, and the stock column is shown.
void TMaterialQuery_F::btnViewRemainClick() {
    if (!hasRows())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int column = QSearch.fieldIndex(QStringLiteral("Material_ID"));
    QStringList ids;
    for (int row = 0; row < QSearch.recordCount(); ++row)
        ids << text::trim(QSearch.textAt(row, column));
    // A failing item has told its message; the next one is written all the same.
    for (const QString& id : std::as_const(ids))
        TMVars::ExecSQL(goods::BuildGoodsStockWriteSql(id, TDBVar::GetStockNum(id, QString())));
    const QString current = currentText(QStringLiteral("Material_ID"));
    TMVars::OpenQuery(QSearch, QSearch.sql());
    dxDBGrid1->refresh();
    locateGoods(current);
    const int stock = dxDBGrid1->columnOfField(QStringLiteral("mRemain_Num"));
    if (stock >= 0) {
        dxDBGrid1->column(stock).visible = true;
        // The minimum width is reset to that of a default-constructed column before the grid is
        // told its columns changed.
        dxDBGrid1->column(stock).minWidth = grid::DataGridColumn{}.minWidth;
        dxDBGrid1->columnsChanged();
    }
    QApplication::restoreOverrideCursor();
}

// The stock and held-quantity windows get the name joined with the model from goodsName. The
// histories get the name alone, and all but the check history take an empty third argument.
void TMaterialQuery_F::NRemain_NumClick() {
    if (hasRows())
        TDBVar::ShowGoodsStockOnHand(currentText(QStringLiteral("Material_ID")), goodsName());
}

void TMaterialQuery_F::NInOutHisClick() {
    if (hasRows())
        TDBVar::ShowItemInOutHistory(currentText(QStringLiteral("Material_ID")),
                                     currentText(QStringLiteral("Material_Name")), QString());
}

void TMaterialQuery_F::NInHisClick() {
    if (hasRows())
        TDBVar::ShowGoodsStockInHistory(currentText(QStringLiteral("Material_ID")),
                                        currentText(QStringLiteral("Material_Name")), QString());
}

void TMaterialQuery_F::NOutHisClick() {
    if (hasRows())
        TDBVar::ShowGoodsStockOutHistory(currentText(QStringLiteral("Material_ID")),
                                         currentText(QStringLiteral("Material_Name")), QString());
}

void TMaterialQuery_F::NChkHisClick() {
    if (hasRows())
        TDBVar::ShowGoodsStockCheckHistory(currentText(QStringLiteral("Material_ID")),
                                           currentText(QStringLiteral("Material_Name")));
}

void TMaterialQuery_F::NHoldNumClick() {
    if (hasRows())
        TDBVar::ShowGoodsHeldQuantity(currentText(QStringLiteral("Material_ID")), goodsName());
}

// QSearch is placed on the focused record by stepping forward from the first record, so
// ChangeGoodsCode receives the dataset at that row. A focused record of -1 leaves it on the first
// record. The grid is then refreshed, not requeried.
void TMaterialQuery_F::NModiMateIDClick() {
    if (!hasRows())
        return;
    int record = dxDBGrid1->focusedRecord();
    QSearch.first();
    for (int i = 0; i < record; ++i)
        QSearch.next();
    TDBVar::ChangeGoodsCode(QSearch);
    dxDBGrid1->refresh();
}

// Opens the goods picker with kind 'K', listing other items that have the same model and leaving
// out the current one.
void TMaterialQuery_F::NPatternNumClick() {
    if (hasRows())
        TDBVar::PickGoods(QString(),
                          goods::SameModelWhere(currentText(QStringLiteral("Material_Pattern")),
                                                currentText(QStringLiteral("Material_ID"))),
                          QLatin1Char('K'));
}

// The grid layout is saved only in goods mode and only when the grid has a layout file. Both
// queries are closed in every case. A modal form returns before the open-form name is removed and
// the function caption cleared.
void TMaterialQuery_F::formClose() {
    if (dxDBGrid1->layoutFile.isEmpty() == false && Mode != QLatin1Char('F'))
        TMVars::SaveGridLayout(*dxDBGrid1);
    QSearch.close();
    if (auto& shared = TMVars::state().SharedQuery)
        shared->close();
    if (ModalUse)
        return;
    TMVars::RemoveOpenFormName(instanceName());
    TDBVar::ClearFunctionCaptionIfEquals(windowTitle());
}

namespace goods {

void RunCatalogueQueryModal(QChar kind) {
    // Any kind other than 'F' becomes goods mode 'M'.
    const QChar mode = kind == QLatin1Char('F') ? QLatin1Char('F') : QLatin1Char('M');
    const QString caption = mode == QLatin1Char('F') ? QStringLiteral("服务项目查询")
                                                     : TSysPara.GoodsWord + QStringLiteral("查询");
    TMVars::state().PendingCaption = caption;
    TMaterialQuery_F form(QStringLiteral("MaterialQuery_F"), mode);
    form.ModalUse = true;
    // The form lives on this stack frame, so delete-on-close is turned off. ModalUse also makes
    // formClose return early.
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    form.setWindowTitle(caption);
    TMVars::state().CurrentFunctionCaption = caption;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the width is taken as 1024. A screen exactly 800 pixels wide
    // maximises the form; any other width narrows the form to the screen width less 2, so 1920
    // gives 1918.
    const int width = screen ? screen->size().width() : 1024;
    if (width == 800)
        form.setWindowState(Qt::WindowMaximized);
    else
        form.resize(width - 2, form.height());
    // Only goods mode loads saved grid layout 1, which matches formClose saving layouts in goods
    // mode only. The controls are then set up and the column rules applied before the form is
    // shown.
    if (mode != QLatin1Char('F'))
        form.LoadGridLayouts({1});
    TMVars::InitFormControls(&form);
    form.SetGridColumns();
    RunCatalogueQueryForm(form);
}

} // namespace goods
