/*
 * A two-grid window. dxDBGrid1 lists order headers from the base statement, and dxDBGrid2 holds
 * the focused order's lines, which showFocusedBill reads for the current unit. Order commands
 * (modify, browse, print, delete, new, hand back, stock in) take their enabling from the focused
 * order's state through InDentCommandsByState. Goods commands act on the lines. Commands that save
 * reread the list afterwards, and each command restores the window title as the function caption.
 */
#include "purchasing/InDentQry/InDentQry.h"

#include "core/grids/GridColumns.h"
#include "core/grids/GridFormats.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/ports/Rights.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/services/PrintServices.h"
#include "core/sql/SqlExec.h"
#include "documents/BillEntry/Openers.h"
#include "partners/PartnerLists/PartnerLists.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "purchasing/InDent/InDent.h"
#include "purchasing/InDentQry/InDentQrySql.h"
#include "purchasing/QryAuditor/QryAuditorSql.h"
#include "purchasing/Shared/QueryGrids.h"
#include "shell/rights/Rights.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace {

// The line grid's design and its column list share this caption, so the two agree.
const QString orderQuantityCaption = QStringLiteral("采购数量");

QList<QueryField> indentFields() {
    return {
        {"Indent_State", "订单状态"},
        {"InDent_No", "订单号"},
        {"Self_No", "自设单号"},
        {"InDent_Date", "开单日期", 2},
        {"Deliver_Date", "交货日期", 2},
        {"Deliver_Addr", "交货地点"},
        {"SupplierCom_Name", "供应商", 1},
        {"Should_Amt", "金额合计", 4},
        {"Handle_Man", "经手人"},
        {"Input_Man", "录入人"},
        {"Input_Date", "录入日期", 2},
        {"Remark", "说明"},
        {"SupplierCom_ID", "供应商编号", 0, false},
    };
}

// The order grid's columns in order (the field list's, with the delivery
// address before its date).
QList<QueryField> indentColumns() {
    QList<QueryField> columns = indentFields();
    // The delivery address moves from index 5 to index 4, ahead of the delivery date, which then
    // moves to index 5.
    columns.move(5, 4);
    return columns;
}

QueryWindowOptions indentOptions() {
    QueryWindowOptions options;
    options.dateColumn = QStringLiteral("InDent_Date");
    options.dateCaption = QStringLiteral("开单日期 从");
    options.masterDetail = true;
    return options;
}

} // namespace

TInDentQry_F::TInDentQry_F(const QString& instanceName)
    : BillLinesWindow(instanceName, purchasing::InDentQryBaseSql(), indentFields(), indentOptions(),
                      purchasing::InDentQryLineBaseSql()) {
    // buildLineGrid runs before designOrderGrid because the latter ends by linking the lines to
    // the list.
    buildCommands();
    buildLineGrid();
    designOrderGrid();
    SetFieldVisibilities();
    TMVars::SetGridSummaryFormats(*dxDBGrid1);
    TMVars::SetGridSummaryFormats(*dxDBGrid2);
}

void TInDentQry_F::buildCommands() {
    // The statement edit narrows to 560 so that two rows of three buttons fit at x 576, 666 and
    // 756.
    eSql->setGeometry(8, 66, 560, 52);
    ui::place(Panel1,
              {
                  {"BtnInmemo", ui::make<QPushButton>(BtnInmemo), "修改&E", {576, 66, 86, 24}},
                  {"btnPrintIn", ui::make<QPushButton>(btnPrintIn), "打印订单&P", {666, 66, 86, 24}},
                  {"btnDel", ui::make<QPushButton>(btnDel), "删除&D", {756, 66, 86, 24}},
                  {"btnNewInDent", ui::make<QPushButton>(btnNewInDent), "新建&A", {576, 94, 86, 24}},
                  {"btnGetInfor", ui::make<QPushButton>(btnGetInfor), "到回执单&R", {666, 94, 86, 24}},
                  {"btnAutoIn", ui::make<QPushButton>(btnAutoIn), "直接入库&I", {756, 94, 86, 24}},
              });
    // btnNewInDent is left enabled, since a new order needs no focused row.
    for (QPushButton* button : {BtnInmemo, btnPrintIn, btnDel, btnGetInfor, btnAutoIn})
        button->setEnabled(false);
    // While hidden, its handler returns at once, so handing an order back stays off unless
    // something shows the button.
    btnGetInfor->hide();

    // The order list's own items come before the frame's block.
    QAction* block = pmdxGrid->actions().value(0);
    auto* own = new QMenu(this);
    NBrowse =
        purchasing::AddMenuItem(own, "NBrowse", QStringLiteral("浏览订单数据"), QKeySequence(Qt::Key_F5));
    NModify =
        purchasing::AddMenuItem(own, "NModify", QStringLiteral("修改订单数据"), QKeySequence(Qt::Key_F2));
    // Only the two order items move to the list's menu. Adding them to the grid makes their F5 and
    // F2 shortcuts act there.
    for (QAction* item : {NBrowse, NModify}) {
        own->removeAction(item);
        item->setParent(pmdxGrid);
        pmdxGrid->insertAction(block, item);
        dxDBGrid1->addAction(item);
        item->setEnabled(false);
    }
    pmdxGrid->insertSeparator(block);

    const auto on = [this](QObject* sender, void (TInDentQry_F::*handler)()) {
        purchasing::OnCommand(this, sender, handler);
    };
    on(BtnInmemo, &TInDentQry_F::BtnInmemoClick);
    on(NModify, &TInDentQry_F::BtnInmemoClick);
    on(NBrowse, &TInDentQry_F::NBrowseClick);
    on(btnPrintIn, &TInDentQry_F::btnPrintInClick);
    on(btnDel, &TInDentQry_F::btnDelClick);
    on(btnNewInDent, &TInDentQry_F::btnNewInDentClick);
    on(btnGetInfor, &TInDentQry_F::btnGetInforClick);
    on(btnAutoIn, &TInDentQry_F::btnAutoInClick);
    dxDBGrid1->OnDblClick = [this] { ui::guarded([this] { BtnInmemoClick(); }); };
}

void TInDentQry_F::buildLineGrid() {
    purchasing::SplitListAndLines(*this);

    purchasing::DesignPaperLineGrid(*dxDBGrid2, QV_aAuditorMemo, orderQuantityCaption);

    // The line grid gets a menu of its own, so the goods commands read the focused line.
    PopupMenu1 = new QMenu(dxDBGrid2);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    NStockNum = purchasing::AddMenuItem(PopupMenu1, "NStockNum", QStringLiteral("库存数量"),
                                        QKeySequence(Qt::Key_F3));
    NGoodsInfo =
        purchasing::AddMenuItem(PopupMenu1, "NGoodsInfo", TSysPara.GoodsWord + QStringLiteral("字典"));
    NHistory = purchasing::AddSubMenu(PopupMenu1, "NHistory", QStringLiteral("历史"));
    NOrderHis =
        purchasing::AddMenuItem(NHistory, "NOrderHis", QStringLiteral("采购历史"), QKeySequence(Qt::Key_F8));
    NInOutHis = purchasing::AddMenuItem(NHistory, "NInOutHis", QStringLiteral("出/入库历史"));
    NInHis = purchasing::AddMenuItem(NHistory, "NInHis", QStringLiteral("入库历史"));
    NOutHis = purchasing::AddMenuItem(NHistory, "NOutHis", QStringLiteral("出库历史"));
    PopupMenu1->addSeparator();
    NViewAllField2 = purchasing::AddMenuItem(PopupMenu1, "NViewAllField2", QStringLiteral("显示所有列"));
    // Only these two are added to the grid, making F3 and F8 work there. NViewAllField2 is never
    // disabled.
    for (QAction* item : {NStockNum, NOrderHis})
        dxDBGrid2->addAction(item);
    for (QAction* item : {NStockNum, NGoodsInfo, NOrderHis, NInOutHis, NInHis, NOutHis})
        item->setEnabled(false);
    purchasing::PopUpOnGrid(*dxDBGrid2, PopupMenu1);

    const auto on = [this](QAction* item, void (TInDentQry_F::*handler)()) {
        purchasing::OnCommand(this, item, handler);
    };
    on(NStockNum, &TInDentQry_F::NStockNumClick);
    on(NGoodsInfo, &TInDentQry_F::NGoodsInfoClick);
    on(NOrderHis, &TInDentQry_F::NOrderHisClick);
    on(NInOutHis, &TInDentQry_F::NInOutHisClick);
    on(NInHis, &TInDentQry_F::NInHisClick);
    on(NOutHis, &TInDentQry_F::NOutHisClick);
    connect(NViewAllField2, &QAction::triggered, this,
            [this] { ui::guarded([this] { TMVars::ShowAllGridColumns(*dxDBGrid2); }); });
    // A double-click on a line opens its purchase history.
    dxDBGrid2->OnDblClick = [this] { ui::guarded([this] { NOrderHisClick(); }); };
}

void TInDentQry_F::designOrderGrid() {
    partners::OrderListColumns(*dxDBGrid1, indentColumns());
    purchasing::SetColumnFooter(*dxDBGrid1, "Deliver_Addr", grid::SummaryKind::Count,
                                QStringLiteral("记录数 0"));
    purchasing::SetColumnFooter(*dxDBGrid1, "Should_Amt", grid::SummaryKind::Sum);
    dxDBGrid1->setGroupSummary({{"Deliver_Date", grid::SummaryKind::Count, QStringLiteral("记录数 0")},
                                {"Should_Amt", grid::SummaryKind::Sum, {}}});
    dxDBGrid1->setGroupPanelVisible(true);
    dxDBGrid1->setFooterVisible(true);
    dxDBGrid1->rowSelect = true;
    // The dereference needs Indent_State among indentColumns, where it is first.
    dxDBGrid1->sortBy(purchasing::ColumnOf(*dxDBGrid1, QStringLiteral("Indent_State"))->name,
                      Qt::AscendingOrder);
    dxDBGrid1->columnsChanged();
    dxDBGrid1->setToolTip(QStringLiteral("点击右键可弹出菜单 双击可修改选中的记录"));
    linesFollowList();
}

void TInDentQry_F::SetFieldVisibilities() {
    for (const purchasing::BillInColumnRule& rule : purchasing::InDentFieldRules(TSysPara)) {
        // The column name here is the line grid's object name followed by the field. This only
        // hides columns.
        if (!rule.shown)
            TMVars::SetColumnShown(*dxDBGrid2, dxDBGrid2->objectName() + rule.field, false);
    }
}

void TInDentQry_F::SetGridColumns() {
    for (const purchasing::BillInColumnRule& rule :
         purchasing::InDentGridColumnRules(TSysPara, {TsOperator.P1, TsOperator.P2, TsOperator.P3})) {
        // rule.lower sends the rule to the line grid; otherwise it goes to the order grid.
        grid::DataGrid& grid = rule.lower ? *dxDBGrid2 : *dxDBGrid1;
        if (grid::DataGridColumn* column = purchasing::ColumnOf(grid, rule.field))
            TMVars::SetColumnShown(grid, column->name, rule.shown);
    }
}

QString TInDentQry_F::RightsLimits() const {
    return purchasing::BuildOwnRowsLimit(TsOperator.VT, TsOperator.Operator_Name);
}

// An empty list leaves the print as it was.
void TInDentQry_F::enableListCommands(bool rows) {
    if (rows)
        btnPrintIn->setEnabled(true);
    BtnInmemo->setEnabled(rows);
    // These follow only whether rows exist. showFocusedBill narrows them by the order's state.
    for (QPushButton* button : {btnGetInfor, btnAutoIn, btnDel})
        button->setEnabled(rows);
    for (QAction* item : {NModify, NBrowse, NStockNum, NGoodsInfo, NOutHis})
        item->setEnabled(rows);
}

void TInDentQry_F::showFocusedBill() {
    // Lines are read for the focused order's number within the current unit.
    openLines(
        purchasing::BuildInDentLinesSql(LineBaseSql, billText("InDent_No"), TDBVar::state().CurComUnit_ID),
        purchasing::PaperLineColumns(orderQuantityCaption));
    const bool lines = linesHaveRows();
    // The history items need the order to have lines.
    for (QAction* item : {NOrderHis, NInHis, NInOutHis})
        item->setEnabled(lines);
    const purchasing::InDentCommandStates states =
        purchasing::InDentCommandsByState(billText(QStringLiteral("Indent_State")), lines);
    BtnInmemo->setEnabled(states.modify);
    btnAutoIn->setEnabled(states.stockIn);
    btnDel->setEnabled(states.remove);
    btnGetInfor->setEnabled(states.handBack);
    NModify->setEnabled(states.modify);
}

void TInDentQry_F::openOrder(QChar mode) {
    TDBVar::BillSaved = false;
    // The order opens from the focused bill, and the lines reread only after a save.
    TDBVar::OpenPurchaseOrder(focusedBill(), dxDBGrid1, mode);
    if (TDBVar::BillSaved)
        ShowBillRows();
    TDBVar::SetFunctionCaption(windowTitle());
}

void TInDentQry_F::BtnInmemoClick() {
    // The double-click reaches this handler even when the button is hidden or disabled, so both
    // states are checked.
    if (BtnInmemo->isHidden() || !BtnInmemo->isEnabled() || !TDBVar::CheckRight(QStringLiteral("BR")))
        return;
    openOrder(QLatin1Char('E'));
}

void TInDentQry_F::NBrowseClick() {
    openOrder(QLatin1Char('0'));
}

void TInDentQry_F::btnPrintInClick() {
    if (!headerHasRows())
        return;
    TDBVar::PrintPurchaseOrder(purchasing::InDentPrintBaseSql(), billText(QStringLiteral("InDent_No")));
    TDBVar::SetFunctionCaption(windowTitle());
}

void TInDentQry_F::btnDelClick() {
    if (btnDel->isHidden() || !btnDel->isEnabled() || !TDBVar::CheckRight(QStringLiteral("BR")) ||
        !headerHasRows() || !TDBVar::CheckOwnRecordRight(billText(QStringLiteral("Input_Man"))))
        return;
    const QString number = billText(QStringLiteral("InDent_No"));
    const QString unit = TDBVar::state().CurComUnit_ID;
    // The order is refused unless the use count reads exactly "0". An empty answer also counts as
    // in use.
    if (TMVars::QueryScalarText(purchasing::BuildInDentUseCountSql(number, unit)) != QLatin1String("0")) {
        TMVars::ShowWarning(purchasing::indentUsedText);
        return;
    }
    if (TMVars::AskYesNo(QStringLiteral("确实要删除这条记录吗？")) != ui::AnswerYes)
        return;
    // The list reads again only when the delete was saved.
    if (TDBVar::SaveBill(purchasing::BuildInDentDeleteRequest(number, unit)))
        reopenBills(20);
}

// A new order in a modal form of its own; the list then reads again with
// the conditions as they stand.
void TInDentQry_F::btnNewInDentClick() {
    // Needs right "BT". The block ends the modal form's life before the caption is restored and
    // the list is reread.
    if (!TDBVar::CheckRight(QStringLiteral("BT")))
        return;
    {
        TInDent_F form(QStringLiteral("TInDent_F"), this);
        form.setWindowTitle(QStringLiteral("新建订货单"));
        form.btnBill->hide();
        form.btnQry->hide();
        // Clicking Add starts the form on a new order. The form's bill and query buttons are
        // hidden.
        form.btnAdd->click();
        form.sizeForOpener(10);
        form.showModal();
    }
    TDBVar::SetFunctionCaption(windowTitle());
    bAppend->click();
}

void TInDentQry_F::btnGetInforClick() {
    // Only the own-record check applies here, with no right code.
    if (btnGetInfor->isHidden() || !btnGetInfor->isEnabled() || !headerHasRows() ||
        !TDBVar::CheckOwnRecordRight(billText(QStringLiteral("Input_Man"))))
        return;
    const QString number = billText(QStringLiteral("InDent_No"));
    if (TMVars::AskYesNo(number + QStringLiteral(" 将被回带到回执单中，继续吗？")) != ui::AnswerYes)
        return;
    // The opener reads the number from crFields[0] once Picked is set and this window closes.
    TCodeResult.crFields[0] = number;
    TDBVar::state().Picked = true;
    close();
}

void TInDentQry_F::btnAutoInClick() {
    // Needs right "BC" and the operator's own record.
    if (btnAutoIn->isHidden() || !btnAutoIn->isEnabled() || !TDBVar::CheckRight(QStringLiteral("BC")) ||
        !headerHasRows() || !TDBVar::CheckOwnRecordRight(billText(QStringLiteral("Input_Man"))))
        return;
    const QString number = billText(QStringLiteral("InDent_No"));
    TDBVar::BillSaved = false;
    TDBVar::OpenPurchaseOrderForStockIn(focusedBill(), dxDBGrid1, QLatin1Char('1'));
    if (TDBVar::BillSaved) {
        // The search reruns with its own statement, and the cursor returns to the same order by
        // its number.
        TMVars::OpenQuery(QSearch, QSearch.sql());
        TMVars::SetQueryFieldFormats(QSearch);
        dxDBGrid1->refresh();
        partners::LocateListRow(*this, QStringLiteral("InDent_No"), number);
        // The lines are reread only if that order is still in the list and focused.
        if (billText(QStringLiteral("InDent_No")) == number)
            ShowBillRows();
    }
    TDBVar::SetFunctionCaption(windowTitle());
}

void TInDentQry_F::NStockNumClick() {
    // Each stock, record or history item passes its kind to goodsCommand.
    goodsCommand(purchasing::GoodsCommand::Stock);
}

void TInDentQry_F::NGoodsInfoClick() {
    goodsCommand(purchasing::GoodsCommand::Record);
}

void TInDentQry_F::NOrderHisClick() {
    goodsCommand(purchasing::GoodsCommand::OrderHistory);
}

void TInDentQry_F::NInOutHisClick() {
    goodsCommand(purchasing::GoodsCommand::InOutHistory);
}

void TInDentQry_F::NInHisClick() {
    goodsCommand(purchasing::GoodsCommand::InHistory);
}

void TInDentQry_F::NOutHisClick() {
    goodsCommand(purchasing::GoodsCommand::OutHistory);
}
