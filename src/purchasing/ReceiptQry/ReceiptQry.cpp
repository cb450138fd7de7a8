/*
 * Query window over the saved supplier receipts of the current unit. The upper grid lists one row
 * per receipt from the base statement, and the lower grid shows the focused receipt's lines. The
 * constructor creates the buttons and menus, the line grid, the list's column order and footers,
 * and then the tax visibility, which looks up line-grid columns and so must follow buildLineGrid.
 * showFocusedBill reloads the lines and sets the commands from the receipt's state word. Edit,
 * delete, new, hand-back and direct stock-in each check rights before calling the openers, the
 * save request or closing with the picked number.
 */
#include "purchasing/ReceiptQry/ReceiptQry.h"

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
#include "core/sql/SqlExec.h"
#include "documents/BillEntry/Openers.h"
#include "documents/BillSave.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "purchasing/QryAuditor/QryAuditorSql.h"
#include "purchasing/Receipt/Receipt.h"
#include "purchasing/ReceiptQry/ReceiptQrySql.h"
#include "purchasing/Shared/QueryGrids.h"
#include "shell/rights/Rights.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

using purchasing::AddMenuItem;
using purchasing::ColumnOf;
using purchasing::SetColumnFooter;

namespace {

// The same caption heads the quantity column both when the line grid is designed and when
// showFocusedBill opens the lines.
const QString receiptQuantityCaption = QStringLiteral("供货数量");

// Tags: 1 code, 2 date, else text; the frame makes numeric fields numbers.
QList<QueryField> receiptFields() {
    // The field order here matches receiptColumns, which fixes the list's column positions.
    return {
        {"Receipt_State", "回执单状态"},
        {"Receipt_No", "回执单号"},
        {"Self_No", "自设单号"},
        {"Receipt_Date", "开单日期", 2},
        {"InDent_No", "采购订单号"},
        {"Deliver_Date", "交货日期", 2},
        {"Deliver_Addr", "交货地点"},
        {"SupplierCom_Name", "供应商", 1},
        {"Should_Amt", "金额合计"},
        {"Handle_Man", "经手人"},
        {"Input_Man", "录入人"},
        {"Input_Date", "录入日期", 2},
        {"Remark", "说明"},
        {"SupplierCom_ID", "供应商编号", 0, false},
    };
}

// designReceiptGrid moves each named column to the index it has in this array.
const char* const receiptColumns[] = {"Receipt_State", "Receipt_No",    "Self_No",      "Receipt_Date",
                                      "InDent_No",     "Deliver_Date",  "Deliver_Addr", "SupplierCom_Name",
                                      "Should_Amt",    "Handle_Man",    "Input_Man",    "Input_Date",
                                      "Remark",        "SupplierCom_ID"};

// Dates filter on Receipt_Date under the same caption that BuildReceiptRangeSql uses, and
// masterDetail puts the lines under the list.
QueryWindowOptions receiptOptions() {
    QueryWindowOptions options;
    options.dateColumn = QStringLiteral("Receipt_Date");
    options.dateCaption = QStringLiteral("开单日期 从");
    options.masterDetail = true;
    return options;
}

} // namespace

TReceiptQry_F::TReceiptQry_F(const QString& instanceName)
    : BillLinesWindow(instanceName, purchasing::ReceiptBaseSql(), receiptFields(), receiptOptions(),
                      purchasing::ReceiptLineBaseSql()) {
    // buildLineGrid must run before SetFieldVisibilities, which looks up line-grid columns by
    // field.
    buildCommands();
    buildLineGrid();
    designReceiptGrid();
    SetFieldVisibilities();
    TMVars::SetGridSummaryFormats(*dxDBGrid1);
    TMVars::SetGridSummaryFormats(*dxDBGrid2);
}

void TReceiptQry_F::buildCommands() {
    // eSql is narrowed so the buttons fit to its right, in two rows at y 66 and 94 with columns 90
    // apart.
    eSql->setGeometry(8, 66, 560, 52);
    ui::place(Panel1,
              {
                  {"BtnInmemo", ui::make<QPushButton>(BtnInmemo), "修改&E", {576, 66, 86, 24}},
                  {"btnDel", ui::make<QPushButton>(btnDel), "删除&D", {666, 66, 86, 24}},
                  {"btnNewInDent", ui::make<QPushButton>(btnNewInDent), "新建&A", {756, 66, 86, 24}},
                  {"btnAutoIn", ui::make<QPushButton>(btnAutoIn), "直接入库&I", {576, 94, 86, 24}},
                  {"btnGetInfor", ui::make<QPushButton>(btnGetInfor), "信息回带&G", {666, 94, 86, 24}},
              });
    // btnGetInfor starts hidden, and the four commands that act on a focused receipt start
    // disabled until enableListCommands and showFocusedBill turn them on.
    btnGetInfor->hide();
    for (QPushButton* button : {BtnInmemo, btnDel, btnGetInfor, btnAutoIn})
        button->setEnabled(false);

    // The receipt list's own items come before the frame's block.
    const QList<QAction*> block = pmdxGrid->actions();
    // With an empty frame menu, first is null, and insertAction then appends.
    QAction* first = block.isEmpty() ? nullptr : block.first();
    // AddMenuItem builds into a menu, so a scratch menu hosts the two items until each is moved
    // into pmdxGrid ahead of the frame's block.
    auto* own = new QMenu(this);
    NInModify = AddMenuItem(own, "NInModify", QStringLiteral("修改订单数据"), QKeySequence(Qt::Key_F2));
    NinView = AddMenuItem(own, "NinView", QStringLiteral("浏览订单数据"), QKeySequence(Qt::Key_F5));
    for (QAction* item : {NInModify, NinView}) {
        own->removeAction(item);
        item->setParent(pmdxGrid);
        pmdxGrid->insertAction(first, item);
        // Adding each item to the list grid lets F2 and F5 reach it from that grid.
        dxDBGrid1->addAction(item);
        item->setEnabled(false);
    }
    pmdxGrid->insertSeparator(first);
    // The frame's column-setup item, named as it stands, is made visible when present.
    if (auto* layoutSetup = pmdxGrid->findChild<QAction*>(QStringLiteral("NColunnSet")))
        layoutSetup->setVisible(true);

    // Every command is routed through OnCommand to one member handler.
    const auto on = [this](QObject* sender, void (TReceiptQry_F::*handler)()) {
        purchasing::OnCommand(this, sender, handler);
    };
    on(BtnInmemo, &TReceiptQry_F::BtnInmemoClick);
    // The F2 item shares the edit button's handler, so the button's hidden and enabled checks also
    // govern the menu item.
    on(NInModify, &TReceiptQry_F::BtnInmemoClick);
    on(NinView, &TReceiptQry_F::NinViewClick);
    on(btnDel, &TReceiptQry_F::btnDelClick);
    on(btnNewInDent, &TReceiptQry_F::btnNewInDentClick);
    on(btnGetInfor, &TReceiptQry_F::btnGetInforClick);
    on(btnAutoIn, &TReceiptQry_F::btnAutoInClick);
    // A double-click edits through the same checks.
    dxDBGrid1->OnDblClick = [this] { ui::guarded([this] { BtnInmemoClick(); }); };
}

void TReceiptQry_F::buildLineGrid() {
    purchasing::SplitListAndLines(*this);
    purchasing::DesignPaperLineGrid(*dxDBGrid2, QV_aAuditorMemo, receiptQuantityCaption);

    PopupMenu1 = new QMenu(dxDBGrid2);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Only NRemainNum and NInDentHis are added to the line grid, so F3 and F8 work there; the
    // others are reached only through the popup.
    NRemainNum = AddMenuItem(PopupMenu1, "NRemainNum", QStringLiteral("库存数量"), QKeySequence(Qt::Key_F3));
    NMaterial = AddMenuItem(PopupMenu1, "NMaterial", TSysPara.GoodsWord + QStringLiteral("字典"));
    NInDentHis = AddMenuItem(PopupMenu1, "NInDentHis", QStringLiteral("采购历史"), QKeySequence(Qt::Key_F8));
    NInOutHis = AddMenuItem(PopupMenu1, "NInOutHis", QStringLiteral("出/入库历史"));
    NInHis = AddMenuItem(PopupMenu1, "NInHis", QStringLiteral("入库历史"));
    NOutHis = AddMenuItem(PopupMenu1, "NOutHis", QStringLiteral("出库历史"));
    PopupMenu1->addSeparator();
    NViewAllField2 = AddMenuItem(PopupMenu1, "NViewAllField2", QStringLiteral("显示所有列"));
    for (QAction* item : {NRemainNum, NInDentHis})
        dxDBGrid2->addAction(item);
    // NViewAllField2 stays enabled; the goods commands wait for rows.
    for (QAction* item : {NRemainNum, NMaterial, NInDentHis, NInOutHis, NInHis, NOutHis})
        item->setEnabled(false);
    purchasing::PopUpOnGrid(*dxDBGrid2, PopupMenu1);

    const auto on = [this](QAction* item, void (TReceiptQry_F::*handler)()) {
        purchasing::OnCommand(this, item, handler);
    };
    on(NRemainNum, &TReceiptQry_F::NRemainNumClick);
    on(NMaterial, &TReceiptQry_F::NMaterialClick);
    on(NInDentHis, &TReceiptQry_F::NInDentHisClick);
    on(NInOutHis, &TReceiptQry_F::NInOutHisClick);
    on(NInHis, &TReceiptQry_F::NInHisClick);
    on(NOutHis, &TReceiptQry_F::NOutHisClick);
    connect(NViewAllField2, &QAction::triggered, this,
            [this] { ui::guarded([this] { TMVars::ShowAllGridColumns(*dxDBGrid2); }); });
    // Double-clicking a line opens its order history.
    dxDBGrid2->OnDblClick = [this] { ui::guarded([this] { NInDentHisClick(); }); };
}

void TReceiptQry_F::designReceiptGrid() {
    // A field missing from the grid gives -1 and is skipped. For example, Receipt_No found at 3
    // moves to 1, and the columns at 1 and 2 shift right.
    for (int i = 0; i < int(std::size(receiptColumns)); ++i) {
        const int at = dxDBGrid1->columnOfField(QLatin1String(receiptColumns[i]));
        if (at >= 0 && at != i)
            dxDBGrid1->moveColumn(at, i);
    }
    // Receipt_No's footer counts rows, starting with the shown text, and Should_Amt's footer sums.
    SetColumnFooter(*dxDBGrid1, "Receipt_No", grid::SummaryKind::Count, QStringLiteral("记录数：0"));
    SetColumnFooter(*dxDBGrid1, "Should_Amt", grid::SummaryKind::Sum);
    dxDBGrid1->setGroupPanelVisible(true);
    dxDBGrid1->setFooterVisible(true);
    dxDBGrid1->rowSelect = true;
    dxDBGrid1->columnsChanged();
    dxDBGrid1->setToolTip(QStringLiteral("点击右键可弹出菜单 双击可修改选中的记录"));
    linesFollowList();
}

void TReceiptQry_F::SetFieldVisibilities() {
    // The tax columns are hidden only when HideInTax is exactly "Y"; any other value, empty
    // included, leaves them shown.
    const bool tax = TSysPara.HideInTax != QLatin1String("Y");
    for (const char* field : {"Tax_Rate", "UnitPrice_Tax", "InTax_Amt"})
        if (!tax)
            TMVars::SetColumnShown(*dxDBGrid2, ColumnOf(*dxDBGrid2, QLatin1String(field))->name, false);
}

void TReceiptQry_F::SetGridColumns() {
    for (const purchasing::BillInColumnRule& rule :
         purchasing::ReceiptGridColumnRules(TSysPara, {TsOperator.P1, TsOperator.P2, TsOperator.P3})) {
        grid::DataGrid& grid = rule.lower ? *dxDBGrid2 : *dxDBGrid1;
        // A rule whose field has no column in its grid is skipped.
        if (grid::DataGridColumn* column = ColumnOf(grid, rule.field))
            TMVars::SetColumnShown(grid, column->name, rule.shown);
    }
}

QString TReceiptQry_F::RightsLimits() const {
    // The own-rows limit is built from the operator's VT flag and name.
    return purchasing::BuildOwnRowsLimit(TsOperator.VT, TsOperator.Operator_Name);
}

void TReceiptQry_F::enableListCommands(bool rows) {
    // The line-history items NInDentHis, NInHis and NInOutHis are not set here; showFocusedBill
    // sets them from the lines.
    for (QPushButton* button : {BtnInmemo, btnGetInfor, btnAutoIn, btnDel})
        button->setEnabled(rows);
    for (QAction* item : {NInModify, NinView, NRemainNum, NMaterial, NOutHis})
        item->setEnabled(rows);
}

void TReceiptQry_F::showFocusedBill() {
    // The lines are narrowed by the focused receipt's number and the current unit.
    openLines(purchasing::BuildReceiptLinesSql(LineBaseSql, receiptText(QStringLiteral("Receipt_No")),
                                               TDBVar::state().CurComUnit_ID),
              purchasing::PaperLineColumns(receiptQuantityCaption));
    const bool lines = linesHaveRows();
    // Line-dependent items and BtnInmemo follow whether the receipt has lines, overriding
    // enableListCommands for BtnInmemo and NInModify.
    for (QAction* item : {NInDentHis, NInHis, NInOutHis, NInModify})
        item->setEnabled(lines);
    BtnInmemo->setEnabled(lines);
    // Stock-in, hand-back and delete follow the state word, as ReceiptCommandsByState maps it.
    const purchasing::ReceiptCommandStates states =
        purchasing::ReceiptCommandsByState(receiptText(QStringLiteral("Receipt_State")));
    btnAutoIn->setEnabled(states.stockIn);
    btnGetInfor->setEnabled(states.handBack);
    btnDel->setEnabled(states.remove);
}

void TReceiptQry_F::openReceipt(QChar mode) {
    // BillSaved is cleared first, so a true value afterwards means this opening saved.
    TDBVar::BillSaved = false;
    TDBVar::OpenSupplierReceipt(focusedBill(), dxDBGrid1, mode);
    TDBVar::SetFunctionCaption(windowTitle());
    // Rows are reshown only after an edit that saved; view mode '0' never reshows.
    if (mode == QLatin1Char('E') && TDBVar::BillSaved)
        ShowBillRows();
}

void TReceiptQry_F::BtnInmemoClick() {
    // The button's own state is rechecked because F2 and the double-click reach this handler
    // without the button.
    if (BtnInmemo->isHidden() || !BtnInmemo->isEnabled() || !TDBVar::CheckRight(QStringLiteral("VM")))
        return;
    openReceipt(QLatin1Char('E'));
}

void TReceiptQry_F::NinViewClick() {
    openReceipt(QLatin1Char('0'));
}

void TReceiptQry_F::btnDelClick() {
    if (btnDel->isHidden() || !btnDel->isEnabled() || !TDBVar::CheckRight(QStringLiteral("VM")) ||
        !headerHasRows() || !TDBVar::CheckOwnRecordRight(receiptText(QStringLiteral("Input_Man"))))
        return;
    const QString unit = TDBVar::state().CurComUnit_ID;
    const QString number = receiptText(QStringLiteral("Receipt_No"));
    // Any count other than "0", an unreadable empty result included, refuses the delete before the
    // question is asked.
    if (TMVars::QueryScalarText(purchasing::BuildReceiptUsedCountSql(number, unit)) != QLatin1String("0")) {
        TMVars::ShowWarning(purchasing::receiptUsedText);
        return;
    }
    // Any answer other than the one AskYesNo returns as 6 leaves the receipt.
    if (TMVars::AskYesNo(QStringLiteral("确实要删除这条记录吗？")) != 6)
        return;
    // The request checks the use count again inside the save; when it refuses or fails, the list
    // is not reopened.
    if (!TDBVar::SaveBill(
            purchasing::BuildReceiptDeleteRequest(number, receiptText(QStringLiteral("InDent_No")), unit)))
        return;
    reopenBills();
}

// A receipt entered here is not an opener's: after each save the form starts
// the next one.
void TReceiptQry_F::btnNewInDentClick() {
    if (!TDBVar::CheckRight(QStringLiteral("VL")))
        return;
    // The form lives on the stack for the length of showModal. With btnGetInDent hidden, no order
    // can be loaded into it here.
    TReceipt_F form(QStringLiteral("TReceipt_F"), this);
    form.setWindowTitle(QStringLiteral("新建回执单"));
    for (QPushButton* button : {form.btnBill, form.btnAdd, form.btnGetInDent})
        button->hide();
    // click() still works on the hidden button and starts the first new receipt.
    form.btnAdd->click();
    form.sizeForOpener(10);
    form.showModal();
    bAppend->click();
    TDBVar::SetFunctionCaption(windowTitle());
}

void TReceiptQry_F::btnGetInforClick() {
    if (!headerHasRows() || !TDBVar::CheckOwnRecordRight(receiptText(QStringLiteral("Input_Man"))))
        return;
    const QString number = receiptText(QStringLiteral("Receipt_No"));
    // The count is of distinct store positions. For example, lines at stores A, A and B give 2 and
    // are refused; an unreadable count reads as 0 and passes.
    if (TMVars::QueryScalarText(purchasing::BuildReceiptStoreCountSql(number, TDBVar::state().CurComUnit_ID))
            .toInt() > 1) {
        TMVars::ShowInfo(
            QStringLiteral("此供应商回执单包含多个仓库的信息，不能回带！\r\n提示：可使用直接入库功能"));
        return;
    }
    if (TMVars::AskYesNo("确实要将 " + number + " 回带吗？") != 6)
        return;
    // The number and the Picked flag are set before close(), so the waiting stock-in form can read
    // them.
    TCodeResult.crFields[0] = number;
    TDBVar::state().Picked = true;
    close();
}

void TReceiptQry_F::btnAutoInClick() {
    if (!TDBVar::CheckRight(QStringLiteral("BC")) || !headerHasRows() ||
        !TDBVar::CheckOwnRecordRight(receiptText(QStringLiteral("Input_Man"))))
        return;
    // BillSaved is cleared so that only a save made by this opener reshows rows.
    TDBVar::BillSaved = false;
    // The opener reopens the list on the receipt once it was stocked in.
    TDBVar::OpenSupplierReceiptForStockIn(focusedBill(), dxDBGrid1, QLatin1Char('1'));
    TDBVar::SetFunctionCaption(windowTitle());
    // headerHasRows is checked again because the reopened list may now be empty.
    if (TDBVar::BillSaved && headerHasRows())
        ShowBillRows();
}

void TReceiptQry_F::NRemainNumClick() {
    // Each line-menu handler maps to exactly one goodsCommand kind.
    goodsCommand(purchasing::GoodsCommand::Stock);
}

void TReceiptQry_F::NMaterialClick() {
    goodsCommand(purchasing::GoodsCommand::Record);
}

void TReceiptQry_F::NInDentHisClick() {
    goodsCommand(purchasing::GoodsCommand::OrderHistory);
}

void TReceiptQry_F::NInOutHisClick() {
    goodsCommand(purchasing::GoodsCommand::InOutHistory);
}

void TReceiptQry_F::NInHisClick() {
    goodsCommand(purchasing::GoodsCommand::InHistory);
}

void TReceiptQry_F::NOutHisClick() {
    goodsCommand(purchasing::GoodsCommand::OutHistory);
}
