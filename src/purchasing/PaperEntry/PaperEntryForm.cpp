#include "purchasing/PaperEntry/PaperEntryForm.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/grids/GridFit.h"
#include "core/grids/GridRows.h"
#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "platform/db/SqlText.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/HandlerGuard.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

namespace paper {
namespace {

bool switchOn(const QString& value) {
    return value.trimmed() == QLatin1String("Y");
}

QAction* menuItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

QMenu* subMenu(QMenu* menu, const char* name, const QString& caption) {
    QMenu* sub = menu->addMenu(caption);
    sub->menuAction()->setObjectName(QLatin1String(name));
    return sub;
}

} // namespace
} // namespace paper

PaperEntryForm::PaperEntryForm(paper::Kind kind, const QString& instanceName, QWidget* parent)
    : BillEntryForm(instanceName, parent), kind_(kind) {
    StringGrid1 = new grid::StringGrid(this);
    StringGrid1->setObjectName("StringGrid1");
    buildMenus();
}

PaperEntryForm::~PaperEntryForm() = default;

void PaperEntryForm::buildMenus() {
    PopupMenu1 = new TSMPopupMenu(this);
    paper::menuItem(PopupMenu1, "NSelByType", "按类别选择");
    paper::menuItem(PopupMenu1, "NRemainNum", "库存数量");
    QMenu* history = paper::subMenu(PopupMenu1, "NHis", "历史");
    paper::menuItem(history, "NIndentHis", "采购历史");
    paper::menuItem(history, "NInOutHis", "出/入库历史");
    paper::menuItem(history, "NInHis", "入库历史");
    paper::menuItem(history, "NOutHis", "出库历史");
    PopupMenu1->addSeparator()->setObjectName("N1");
    paper::menuItem(PopupMenu1, "NLoc", "定位行&G");
    QMenu* insert = paper::subMenu(PopupMenu1, "NInsert", "插入一行&I");
    paper::menuItem(insert, "NInsBefore", "前插一行");
    paper::menuItem(insert, "NInsAfter", "后插一行");
    paper::menuItem(PopupMenu1, "NDelete", "删除一行&R");
    paper::menuItem(PopupMenu1, "NCopyToBoard", isOrder() ? "复制" : "复制到剪贴板");
    // The receipt takes nothing from the clipboard.
    if (isOrder())
        paper::menuItem(PopupMenu1, "NPaste", "粘贴");
    paper::menuItem(PopupMenu1, "NSetColWidth", "设置列宽");

    SMPopupMenuBtn = new TSMPopupMenu(this);
    paper::menuItem(SMPopupMenuBtn, "NInsertBefore", "前插一行");
    paper::menuItem(SMPopupMenuBtn, "NInsertAfter", "后插一行");
}

void PaperEntryForm::SetUpPaperGrid() {
    StringGrid1->setToolTip("点击右键可弹出菜单");
    StoreCount = TMVars::QueryScalarText(
                     "select count(*) from aStorePos where ComUnit_ID=" + db::quote(unitId()) + " ")
                     .toInt();
    bindGrid();
    SetPaperGrid();
}

void PaperEntryForm::bindGrid() {}

paper::GridSwitches PaperEntryForm::switches() const {
    paper::GridSwitches s;
    for (const SysParaKey& key : SysParaKeys())
        s.para.insert(key.name, (TSysPara.*key.field).trimmed());
    s.concise = concise();
    s.p1 = TsOperator.P1;
    s.hideColour = paper::switchOn(TSysPara.PF7);
    s.stockInFace = stockInFace();
    s.goodsWord = TSysPara.GoodsWord;
    s.makerWord = TSysPara.OriginWord;
    return s;
}

void PaperEntryForm::SetPaperGrid() {
    grid::StringGrid* g = StringGrid1;
    columns_ = paper::Columns(kind_, switches());
    g->setColCount(paper::ColumnCount(kind_));
    g->setRowCount(16);
    setGridColumnNames("StringGrid1", paper::ColumnNames(kind_), paper::IniKeys(kind_));
    for (const paper::Column& column : columns_) {
        g->setCell(column.index, 0, column.caption);
        g->setColWidth(column.index, column.shown ? 64 : -1);
    }
    TMVars::NumberGridRows(g);
    GotoFirstCell();
    TDBVar::FitStringGridColumns(g);
    for (const paper::Column& column : columns_)
        if (column.fixedWidth > 0 && (column.shown || column.role == paper::Role::Material_ID))
            g->setColWidth(column.index, column.fixedWidth);
    LoadColWidths();
}

void PaperEntryForm::GotoFirstCell() {
    int target = col(paper::Role::Material_ID);
    if (concise())
        target = col(paper::Role::Material_Name);
    if (paper::switchOn(TSysPara.ScanBar))
        target = col(paper::Role::Bar_No);
    StringGrid1->moveCurrent(target, 1);
}

void PaperEntryForm::LoadColWidths() {
    loadColumnWidths(paper::IniSection(kind_), "StringGrid1");
}

QString PaperEntryForm::cell(paper::Role role, int row) const {
    const int c = col(role);
    return c < 0 ? QString() : StringGrid1->cell(c, row);
}

void PaperEntryForm::setCell(paper::Role role, int row, const QString& text) {
    const int c = col(role);
    if (c >= 0)
        StringGrid1->setCell(c, row, text);
}

bool PaperEntryForm::columnShown(paper::Role role) const {
    const int c = col(role);
    return c >= 0 && StringGrid1->colWidth(c) > 0;
}

bool PaperEntryForm::stockInFace() const {
    return btnOK && btnOK->text().contains(QStringLiteral("入库"));
}

bool PaperEntryForm::concise() const {
    return TSysPara.SysModel == 1;
}

QString PaperEntryForm::unitId() const {
    return TDBVar::state().CurComUnit_ID;
}
