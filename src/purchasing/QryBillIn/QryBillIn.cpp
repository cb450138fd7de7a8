/*
 * Implements the stock-in bill query window: a bill list grid (dxDBGrid1) showing one row per
 * bill, and a line grid (dxDBGrid2) that reloads for whichever bill has focus. The constructor
 * fixes InKind from TDBVar::openKinds() and then runs buildCommands, buildLineGrid, designBillGrid
 * and FormCreate in that order. The order matters because later steps use buttons, menus and
 * columns that earlier steps create. The BillLinesWindow frame calls back into RightsLimits,
 * FormFilters, enableListCommands and showFocusedBill. Commands read the focused bill and line
 * through billText and lineText and hand the work to TDBVar services. After that, lines or bills
 * are reloaded when TDBVar::BillSaved or a deletion reports success.
 */
#include "purchasing/QryBillIn/QryBillIn.h"

#include "codes/Histories/Histories.h"
#include "codes/Openers/Openers.h"
#include "core/grids/DataGridTable.h"
#include "core/grids/GridColumns.h"
#include "core/grids/GridExcelExport.h"
#include "core/grids/GridFormats.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Progress.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/services/InvoiceServices.h"
#include "core/services/LaterServices.h"
#include "core/services/PrintServices.h"
#include "core/sql/SqlExec.h"
#include "documents/BillEntry/BillEntryForm.h"
#include "documents/BillEntry/Openers.h"
#include "platform/grid/DataGrid.h"
#include "platform/text/Trim.h"
#include "platform/ui/FileDialogPort.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "purchasing/InboundDelete/InboundDelete.h"
#include "purchasing/QryAuditor/QryAuditorSql.h"
#include "purchasing/QryBillIn/QryBillInSql.h"
#include "purchasing/Shared/QueryGrids.h"
#include "shell/Menu/MainMenu.h"
#include "shell/Menu/Openers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace {

// Only the letter 'Y' switches the date and bill-number captions to their return forms.
bool returnsKind(QChar kind) {
    return kind == QLatin1Char('Y');
}

QString dateLabel(bool returns) {
    return returns ? QStringLiteral("退货日期") : QStringLiteral("入库日期");
}

QString billNoLabel(bool returns) {
    return returns ? QStringLiteral("退货单号") : QStringLiteral("入库单号");
}

// Lists the search fields of the bill list. It is rebuilt per call because the date and
// bill-number captions depend on whether returns are listed.
QList<QueryField> billFields(bool returns) {
    return {
        {"Audit_State", "审核状态", 1},
        {"iBillType_Name", "单据种类", 1},
        {"In_Date", dateLabel(returns), 2},
        {"InWare_No", billNoLabel(returns)},
        {"SupplierCom_Name", "供应商", 1},
        {"StorePos_Name", "仓库", 1},
        {"Invoice_No", "票据号"},
        {"Should_Amt", "应付金额", 4},
        {"Real_Amt", "实付金额", 4},
        {"Owe_Amt", "欠款", 4},
        {"In_Name", "经手人"},
        {"Buy_Man", "采购员"},
        {"Chk_Man", "质检员"},
        {"Keep_Man", "保管员"},
        {"Acc_Man", "会计"},
        {"sPay_EndDays", "付款期限(天)", 3},
        {"ShouldPay_Date", "应付款日期", 2},
        {"AmtMode_Name", "付款方式", 1},
        {"Audit_Man", "审核人"},
        {"Audit_Date", "审核日期", 2},
        {"Input_Man", "录入人"},
        {"Indent_No", "采购订单号"},
        {"Receipt_No", "采购回执单号"},
        {"InRemark", "说明"},
        {"Supplier_Com", "供应商编号", 0, false},
        {"Input_Date", "录入日期", 2},
        {"Input_Time", "时间"},
        {"HeadOutBase_No", "供应商出库单号"},
        {"Head_No", "来源单号"},
    };
}

// Gives the display order that designBillGrid moves the bill columns into. A name the grid lacks
// is skipped, and grid columns not listed here end up after the listed ones.
const char* const billColumns[] = {
    "Audit_State", "iBillType_Name", "InWare_No", "In_Date",      "SupplierCom_Name", "StorePos_Name",
    "Invoice_No",  "Should_Amt",     "Real_Amt",  "Owe_Amt",      "In_Name",          "Buy_Man",
    "Chk_Man",     "Keep_Man",       "Acc_Man",   "sPay_EndDays", "ShouldPay_Date",   "AmtMode_Name",
    "Audit_Man",   "Audit_Date",     "Input_Man", "Input_Date",   "Input_Time",       "Indent_No",
    "Receipt_No",  "HeadOutBase_No", "Head_No",   "InRemark",     "Supplier_Com"};

// The line grid's columns in order, with their captions.
QList<std::pair<QString, QString>> lineColumns() {
    // Captions read TSysPara at call time, so the goods word, the origin word and the generic-name
    // caption follow the current parameters. For example, ProductKind '5' gets 商品名 instead of
    // 通用名称.
    const QString goods = TSysPara.GoodsWord;
    const QString genName =
        TSysPara.ProductKind == QLatin1Char('5') ? QStringLiteral("商品名") : QStringLiteral("通用名称");
    return {{"aOrder_ID", "行号"},
            {"StorePos_Name", "仓库"},
            {"Material_ID", goods + "号"},
            {"Material_Name", goods + "名称"},
            {"Material_Pattern", "规格型号"},
            {"MaterialUnit_Name", "单位"},
            {"In_Num", "入库数量"},
            {"Unit_Price", "单价"},
            {"In_Amt", "入库金额"},
            {"Batch_No", "批号"},
            {"Create_Date", "生产日期"},
            {"Valid_Date", "有效期至"},
            {"Remain_Num", "库存数量"},
            {"Remain_Amt", "库存金额"},
            {"Out_Num", "累计出库数量"},
            {"Out_Date", "最新出库日期"},
            {"Tax_Rate", "税率"},
            {"UnitPrice_Tax", "含税单价"},
            {"InTax_Amt", "含税入库金额"},
            {"MaterialBigType_Name", "大类"},
            {"MidType_Name", "中类"},
            {"MaterialTinyType_Name", "小类"},
            {"Color_Name", "颜色"},
            {"Create_Addr", TSysPara.OriginWord},
            {"Retail_Price", "零售价"},
            {"ReagentType_Name", "剂型"},
            {"Gen_Name", genName},
            {"Pre_RetailPrice", "预定零售价"},
            {"Pre_JobPrice", "预定批发价"},
            {"Authorize_No", "批准文号"},
            {"Reg_Mark", "注册商标"},
            {"Face_Quali", "外观质量"},
            {"Chk_Conclu", "验收结论"},
            {"IsAgentSale", "是否代销"},
            {"Row_Remark", "备注"},
            {"Bar_No", "条码号"},
            {"List_No", "序号"},
            {"InWare_No", "入库单号"},
            {"StorePos_ID", "仓库编号"}};
}

// The date range is tied to In_Date and captioned by bill kind. "  并且(" is the lead text of the
// first added condition, and masterDetail asks the frame for the list-over-lines layout.
QueryWindowOptions billOptions(bool returns) {
    QueryWindowOptions options;
    options.dateColumn = QStringLiteral("In_Date");
    options.dateCaption = dateLabel(returns) + QStringLiteral(" 从");
    options.addConditionButton = true;
    options.firstOrLead = QStringLiteral("  并且(");
    options.masterDetail = true;
    return options;
}

// Returns the operator's three price rights. They are passed to every rule builder, so column
// rules, field rules and hidden-price columns all judge the same rights.
purchasing::PriceRights operatorPriceRights() {
    return {TsOperator.P1, TsOperator.P2, TsOperator.P3};
}

} // namespace

// TDBVar::openKinds().InKind is read three times: for the base class's field captions, for its
// options, and to fix InKind. All three reads must see the same letter, or the captions and the
// filter would disagree.
TQryBillIn_F::TQryBillIn_F(const QString& instanceName)
    : BillLinesWindow(instanceName, purchasing::BillInBaseSql(),
                      billFields(returnsKind(TDBVar::openKinds().InKind)),
                      billOptions(returnsKind(TDBVar::openKinds().InKind)), purchasing::BillInLineBaseSql()),
      InKind(TDBVar::openKinds().InKind) {
    // FormCreate comes last because it touches NInvoiceNum (built in buildLineGrid) and btnAudit
    // and NAudit (built in buildCommands). designBillGrid finishes by linking the lines to the
    // list.
    buildCommands();
    buildLineGrid();
    designBillGrid();
    FormCreate();
}

// Places four buttons beside eSql and builds three command sets. The first is the list's own
// items, placed before the frame's grid-menu block. The second is the delete item appended to
// pmdxGrid. The third is PopupMenu_Act, which the 功能 button opens.
void TQryBillIn_F::buildCommands() {
    eSql->setGeometry(8, 66, 560, 52);
    ui::place(Panel1,
              {
                  {"BtnInmemo", ui::make<QPushButton>(BtnInmemo), "修改&E", {576, 66, 86, 24}},
                  {"btnAudit", ui::make<QPushButton>(btnAudit), "审核&U", {666, 66, 86, 24}},
                  {"btnPrintIn", ui::make<QPushButton>(btnPrintIn), "打印入库单&P", {756, 66, 86, 24}},
                  {"btnPopMenu", ui::make<QPushButton>(btnPopMenu), " 功能&L →", {576, 94, 86, 24}},
              });
    btnPopMenu->setToolTip(QStringLiteral("点击弹出功能菜单"));
    // Edit, print and audit stay disabled until enableListCommands reports rows.
    for (QPushButton* button : {BtnInmemo, btnPrintIn, btnAudit})
        button->setEnabled(false);

    // The bill list's own items come before the frame's block.
    auto* own = new QMenu(this);
    NAudit = purchasing::AddMenuItem(own, "NAudit", QStringLiteral("审核"), QKeySequence(Qt::Key_F10));
    NBrowse = purchasing::AddMenuItem(own, "NBrowse", QStringLiteral("浏览入库单"), QKeySequence(Qt::Key_F5));
    NModify = purchasing::AddMenuItem(own, "NModify", QStringLiteral("修改入库单"), QKeySequence(Qt::Key_F2));
    NSpecial = purchasing::AddMenuItem(own, "NSpecial", QStringLiteral("修改特殊项"));
    NLink = purchasing::AddSubMenu(own, "NLink", QStringLiteral("关联"));
    NSupplier = purchasing::AddMenuItem(NLink, "NSupplier", QStringLiteral("供应商详情..."),
                                        QKeySequence(Qt::Key_F3));
    // Checkable because FormFilters and NViewAllBillClick read its checked state to lift the kind
    // filter.
    NViewAllBill = purchasing::AddMenuItem(own, "NViewAllBill", QStringLiteral("显示所有单据"));
    NViewAllBill->setCheckable(true);
    NPrintLabels = purchasing::AddMenuItem(own, "NPrintLabels", QStringLiteral("打印价签"));
    NHidePrice = purchasing::AddMenuItem(own, "NHidePrice", QStringLiteral("隐含价格"),
                                         QKeySequence(Qt::CTRL | Qt::Key_D));
    NHidePrice->setCheckable(true);
    putBeforeGridBlock(own);
    // Added to the grid as well, so F3 fires from the bill list without opening the menu.
    dxDBGrid1->addAction(NSupplier);
    pmdxGrid->addSeparator();
    NDelBill = purchasing::AddMenuItem(pmdxGrid, "NDelBill", QStringLiteral("删除当前单据"));
    // Ctrl+D works anywhere in the window.
    addAction(NHidePrice);
    // Bill-dependent items start disabled until a bill is focused.
    for (QAction* item : {NAudit, NBrowse, NModify, NSpecial, NPrintLabels})
        item->setEnabled(false);
    // Looks up the frame's column-setup item by its object name. It is made visible only if it
    // exists; otherwise nothing happens.
    if (auto* layoutSetup = pmdxGrid->findChild<QAction*>(QStringLiteral("NColunnSet")))
        layoutSetup->setVisible(true);

    PopupMenu_Act = new QMenu(this);
    PopupMenu_Act->setObjectName(QStringLiteral("PopupMenu_Act"));
    NChangePrice = purchasing::AddMenuItem(PopupMenu_Act, "NChangePrice", QStringLiteral("调价..."));

    // Routes each sender through purchasing::OnCommand. BtnInmemo and NModify share a handler, as
    // do btnAudit and NAudit, so each handler rechecks the enable state itself instead of trusting
    // which control fired.
    const auto on = [this](QObject* sender, void (TQryBillIn_F::*handler)()) {
        purchasing::OnCommand(this, sender, handler);
    };
    on(BtnInmemo, &TQryBillIn_F::BtnInmemoClick);
    on(NModify, &TQryBillIn_F::BtnInmemoClick);
    on(btnAudit, &TQryBillIn_F::btnAuditClick);
    on(NAudit, &TQryBillIn_F::btnAuditClick);
    on(btnPrintIn, &TQryBillIn_F::btnPrintInClick);
    on(btnPopMenu, &TQryBillIn_F::btnPopMenuClick);
    on(NBrowse, &TQryBillIn_F::NBrowseClick);
    on(NSpecial, &TQryBillIn_F::NSpecialClick);
    on(NSupplier, &TQryBillIn_F::NSupplierClick);
    on(NViewAllBill, &TQryBillIn_F::NViewAllBillClick);
    on(NPrintLabels, &TQryBillIn_F::NPrintLabelsClick);
    on(NHidePrice, &TQryBillIn_F::NHidePriceClick);
    on(NDelBill, &TQryBillIn_F::NDelBillClick);
    on(NChangePrice, &TQryBillIn_F::NChangePriceClick);
    // A double-click goes through BtnInmemoClick, so it obeys the same NModify state and BZ right
    // as the edit button.
    dxDBGrid1->OnDblClick = [this] { ui::guarded([this] { BtnInmemoClick(); }); };
}

// After the window is split, fills the line grid in lineColumns order and sets up its footers and
// sort. It then binds QV_aAuditorMemo and builds the line menu pmdxGrid2 with its handlers.
void TQryBillIn_F::buildLineGrid() {
    purchasing::SplitListAndLines(*this);

    for (const auto& [field, caption] : lineColumns())
        dxDBGrid2->addColumn(field, caption);
    // These columns are hidden rather than removed because lineText still reads List_No and
    // InWare_No for deleting, invoicing and the linked-outbound lookup.
    for (const char* hidden : {"List_No", "InWare_No"})
        purchasing::ColumnOf(*dxDBGrid2, QLatin1String(hidden))->visible = false;
    purchasing::SetColumnFooter(*dxDBGrid2, "Material_ID", grid::SummaryKind::Count,
                                QStringLiteral("记录数 0"));
    // These quantity and amount columns get sum footers; the Material_ID footer above counts the
    // records.
    for (const char* sum : {"In_Num", "In_Amt", "Remain_Num", "Remain_Amt", "Out_Num", "InTax_Amt"})
        purchasing::SetColumnFooter(*dxDBGrid2, sum, grid::SummaryKind::Sum);
    dxDBGrid2->setFooterVisible(true);
    // Sorts by aOrder_ID so lines appear in bill order. ColumnOf turns the field into the column
    // name that sortBy expects.
    dxDBGrid2->sortBy(purchasing::ColumnOf(*dxDBGrid2, QStringLiteral("aOrder_ID"))->name,
                      Qt::AscendingOrder);
    dxDBGrid2->setDataset(&QV_aAuditorMemo);
    dxDBGrid2->setToolTip(QStringLiteral("点击右键可弹出菜单"));

    pmdxGrid2 = new QMenu(dxDBGrid2);
    pmdxGrid2->setObjectName(QStringLiteral("pmdxGrid2"));
    NInvoiceNum = purchasing::AddMenuItem(pmdxGrid2, "NInvoiceNum", QStringLiteral("按行采购开票"),
                                          QKeySequence(Qt::CTRL | Qt::Key_F12));
    NLinkLine = purchasing::AddSubMenu(pmdxGrid2, "NLinkLine", QStringLiteral("关联"));
    NLinkOut = purchasing::AddMenuItem(NLinkLine, "NLinkOut", QStringLiteral("出库信息"),
                                       QKeySequence(Qt::CTRL | Qt::Key_F2));
    NStockNum =
        purchasing::AddMenuItem(pmdxGrid2, "NStockNum", QStringLiteral("库存数量"), QKeySequence(Qt::Key_F3));
    NGoodsInfo =
        purchasing::AddMenuItem(pmdxGrid2, "NGoodsInfo", TSysPara.GoodsWord + QStringLiteral("字典"));
    NHistory = purchasing::AddSubMenu(pmdxGrid2, "NHistory", QStringLiteral("历史"));
    NInOutHis = purchasing::AddMenuItem(NHistory, "NInOutHis", QStringLiteral("出/入库历史"));
    NInHis = purchasing::AddMenuItem(NHistory, "NInHis", QStringLiteral("入库历史"));
    NOutHis = purchasing::AddMenuItem(NHistory, "NOutHis", QStringLiteral("出库历史"));
    NPrintOneLabel = purchasing::AddMenuItem(pmdxGrid2, "NPrintOneLabel", QStringLiteral("打印单个价签"));
    pmdxGrid2->addSeparator();
    NViewAllField2 = purchasing::AddMenuItem(pmdxGrid2, "NViewAllField2", QStringLiteral("显示所有列"));
    N_EXCEL2 = purchasing::AddMenuItem(pmdxGrid2, "N_EXCEL2", QStringLiteral("存成 EXCEL 文件"));
    pmdxGrid2->addSeparator();
    NDelRow = purchasing::AddMenuItem(pmdxGrid2, "NDelRow", QStringLiteral("删除当前行"));
    // Added to the grid too, so Ctrl+F12, Ctrl+F2 and F3 work from the line grid.
    for (QAction* item : {NInvoiceNum, NLinkOut, NStockNum})
        dxDBGrid2->addAction(item);
    purchasing::PopUpOnGrid(*dxDBGrid2, pmdxGrid2);

    const auto on = [this](QAction* item, void (TQryBillIn_F::*handler)()) {
        purchasing::OnCommand(this, item, handler);
    };
    on(NInvoiceNum, &TQryBillIn_F::NInvoiceNumClick);
    on(NLinkOut, &TQryBillIn_F::NLinkOutClick);
    on(NStockNum, &TQryBillIn_F::NStockNumClick);
    on(NGoodsInfo, &TQryBillIn_F::NGoodsInfoClick);
    on(NInOutHis, &TQryBillIn_F::NInOutHisClick);
    on(NInHis, &TQryBillIn_F::NInHisClick);
    on(NOutHis, &TQryBillIn_F::NOutHisClick);
    on(NPrintOneLabel, &TQryBillIn_F::NPrintOneLabelClick);
    on(N_EXCEL2, &TQryBillIn_F::N_EXCEL2Click);
    on(NDelRow, &TQryBillIn_F::NDelRowClick);
    // This item is not routed through OnCommand; ui::guarded wraps the call directly.
    connect(NViewAllField2, &QAction::triggered, this,
            [this] { ui::guarded([this] { TMVars::ShowAllGridColumns(*dxDBGrid2); }); });
}

// Each pass moves one field to index i, which only shifts columns at i or later, so the first i
// columns stay settled. Example: InWare_No found at 3 with i=2 moves to 2, and In_Date then moves
// from 3 to 3 untouched.
void TQryBillIn_F::designBillGrid() {
    for (int i = 0; i < int(std::size(billColumns)); ++i) {
        const int at = dxDBGrid1->columnOfField(QLatin1String(billColumns[i]));
        if (at >= 0 && at != i)
            dxDBGrid1->moveColumn(at, i);
    }
    purchasing::ColumnOf(*dxDBGrid1, QStringLiteral("HeadOutBase_No"))->visible = false;
    purchasing::SetColumnFooter(*dxDBGrid1, "InWare_No", grid::SummaryKind::Count,
                                QStringLiteral("记录数 0"));
    for (const char* sum : {"Should_Amt", "Real_Amt", "Owe_Amt"})
        purchasing::SetColumnFooter(*dxDBGrid1, sum, grid::SummaryKind::Sum);
    // The group summaries repeat the footer figures for each group when the user drags a column
    // into the group panel shown below.
    dxDBGrid1->setGroupSummary({{"Invoice_No", grid::SummaryKind::Count, QStringLiteral("记录数 0")},
                                {"Should_Amt", grid::SummaryKind::Sum, {}},
                                {"Real_Amt", grid::SummaryKind::Sum, {}},
                                {"Owe_Amt", grid::SummaryKind::Sum, {}}});
    dxDBGrid1->setGroupPanelVisible(true);
    dxDBGrid1->setFooterVisible(true);
    dxDBGrid1->rowSelect = true;
    dxDBGrid1->sortBy(purchasing::ColumnOf(*dxDBGrid1, QStringLiteral("InWare_No"))->name,
                      Qt::AscendingOrder);
    dxDBGrid1->columnsChanged();
    dxDBGrid1->setToolTip(QStringLiteral("点击右键可弹出菜单 双击可修改选中的记录"));
    // Called last, after columns and sorting are final.
    linesFollowList();
}

// Runs once at the end of construction. NInvoiceNum shows only when SaleInvoiceNum is "Y", and
// NInvoiceNumClick rechecks that visibility. The last two steps write to the database: missing
// bill types for 'I' are filled, and In_Date is repaired on every window creation.
void TQryBillIn_F::FormCreate() {
    NInvoiceNum->setVisible(TSysPara.SaleInvoiceNum == QLatin1String("Y"));
    SetFieldVisibilities();
    TMVars::SetGridSummaryFormats(*dxDBGrid1);
    TMVars::SetGridSummaryFormats(*dxDBGrid2);
    TDBVar::FillMissingBillTypes(QLatin1Char('I'));
    TMVars::ExecSQL(purchasing::BillInDateRepairSql());
}

// Rules with lower false go to SetFieldVisibility. Lower rules can only hide a line column here
// and never show one. The audit button and item appear only when Need_InAudit is "Y".
void TQryBillIn_F::SetFieldVisibilities() {
    for (const purchasing::BillInColumnRule& rule :
         purchasing::BillInFieldRules(TSysPara, operatorPriceRights())) {
        if (!rule.lower)
            SetFieldVisibility(rule.field, rule.shown);
        else if (!rule.shown)
            TMVars::SetColumnShown(*dxDBGrid2, dxDBGrid2->objectName() + rule.field, false);
    }
    const bool audit = TSysPara.Need_InAudit == QLatin1String("Y");
    btnAudit->setVisible(audit);
    NAudit->setVisible(audit);
}

// Unlike SetFieldVisibilities, this both shows and hides columns on either grid. A field missing
// from the target grid is skipped because ColumnOf finds no column.
void TQryBillIn_F::SetGridColumns() {
    for (const purchasing::BillInColumnRule& rule :
         purchasing::BillInGridColumnRules(TSysPara, operatorPriceRights())) {
        grid::DataGrid& grid = rule.lower ? *dxDBGrid2 : *dxDBGrid1;
        if (grid::DataGridColumn* column = purchasing::ColumnOf(grid, rule.field))
            TMVars::SetColumnShown(grid, column->name, rule.shown);
    }
}

// With VT on, both lists keep only the rows whose Input_Man equals the operator's name; with VT
// off, this adds nothing.
QString TQryBillIn_F::RightsLimits() const {
    return purchasing::BuildOwnRowsLimit(TsOperator.VT, TsOperator.Operator_Name);
}

// The kind filter is dropped while 显示所有单据 is checked or hidden; FixedWhere is appended either way.
QString TQryBillIn_F::FormFilters() const {
    const bool kindFilter = !NViewAllBill->isChecked() && NViewAllBill->isVisible();
    return (kindFilter ? purchasing::BuildBillInKindFilter(InKind) : QString()) + FixedWhere;
}

// Sets the shared enable state of everything that needs a focused bill. NLinkOut, NPrintOneLabel
// and NInvoiceNum are left to showFocusedBill, which knows whether the bill has lines.
void TQryBillIn_F::enableListCommands(bool rows) {
    for (QPushButton* button : {BtnInmemo, btnPrintIn, btnAudit})
        button->setEnabled(rows);
    for (QAction* item : {NBrowse, NInHis, NInOutHis, NStockNum, NGoodsInfo, NOutHis, NAudit, NModify,
                          NSpecial, NPrintLabels})
        item->setEnabled(rows);
}

// Reloads the lines, then settles the commands in a fixed order. Example: with auditing on and
// Audit_State "通过", audit and edit go off. With auditing on and a 调拨入库单 not yet passed, audit
// stays on but edit goes off. With auditing off, audit copies edit, so the same transfer bill
// disables both.
void TQryBillIn_F::showFocusedBill() {
    BtnInmemo->setEnabled(true);
    reopenLines();
    const bool lines = linesHaveRows();
    NLinkOut->setEnabled(lines);
    for (QAction* item : {NPrintOneLabel, NStockNum, NGoodsInfo, NHistory->menuAction(), NInvoiceNum})
        item->setEnabled(lines);
    // Reads isHidden, which follows the setVisible applied from Need_InAudit in
    // SetFieldVisibilities.
    const bool auditing = !btnAudit->isHidden();
    if (auditing) {
        const bool open = billText(QStringLiteral("Audit_State")) != QStringLiteral("通过");
        btnAudit->setEnabled(open);
        NAudit->setEnabled(open);
        BtnInmemo->setEnabled(open);
    }
    // Transfer-in and distribution-in bills are changed where they were written.
    const QString kind = billText(QStringLiteral("iBillType_Name"));
    if (kind == QStringLiteral("调拨入库单") || kind == QStringLiteral("配货入库单"))
        BtnInmemo->setEnabled(false);
    // Copied after every case, so the menu item and the button always agree.
    NModify->setEnabled(BtnInmemo->isEnabled());
    if (!auditing) {
        btnAudit->setEnabled(BtnInmemo->isEnabled());
        NAudit->setEnabled(BtnInmemo->isEnabled());
    }
}

// Fetches the lines by bill number and current unit. lineColumns is passed again, so the captions
// follow the current parameters.
void TQryBillIn_F::reopenLines() {
    openLines(
        purchasing::BuildBillInLinesSql(LineBaseSql, billText("InWare_No"), TDBVar::state().CurComUnit_ID),
        lineColumns());
}

// BillSaved is cleared first, so only a save made during this opening refreshes the rows. The
// function caption is restored after the bill window returns.
void TQryBillIn_F::openBill(QChar mode) {
    TDBVar::BillSaved = false;
    TDBVar::OpenStockInBill(focusedBill(), dxDBGrid1, mode);
    if (TDBVar::BillSaved)
        ShowBillRows();
    TDBVar::SetFunctionCaption(windowTitle());
}

// Requires NModify to be visible and enabled, which carries showFocusedBill's decisions over to
// the button and double-click, and then the BZ right.
void TQryBillIn_F::BtnInmemoClick() {
    if (!NModify->isVisible() || !NModify->isEnabled() || !TDBVar::CheckRight(QStringLiteral("BZ")))
        return;
    openBill(QLatin1Char('E'));
}

void TQryBillIn_F::NBrowseClick() {
    openBill(QLatin1Char('0'));
}

// Refuses while the audit button is hidden (Need_InAudit off) or disabled for an already passed
// bill, then checks the V7 right.
void TQryBillIn_F::btnAuditClick() {
    if (btnAudit->isHidden() || !btnAudit->isEnabled() || !TDBVar::CheckRight(QStringLiteral("V7")))
        return;
    openBill(QLatin1Char('V'));
}

void TQryBillIn_F::NSpecialClick() {
    if (!NSpecial->isEnabled() || !TDBVar::CheckRight(QStringLiteral("WE")))
        return;
    openBill(QLatin1Char('F'));
}

// Uses the same BZ right as editing, but needs only a bill row, not NModify being enabled.
void TQryBillIn_F::NChangePriceClick() {
    if (!headerHasRows() || !TDBVar::CheckRight(QStringLiteral("BZ")))
        return;
    openBill(QLatin1Char('C'));
}

void TQryBillIn_F::btnPopMenuClick() {
    // Pops the menu at the button's bottom-right corner, mapped to global coordinates.
    PopupMenu_Act->popup(btnPopMenu->mapToGlobal(QPoint(btnPopMenu->width(), btnPopMenu->height())));
}

void TQryBillIn_F::btnPrintInClick() {
    if (!headerHasRows())
        return;
    // Prints the focused bill with the 入库单 layout over BillInPrintBaseSql, keyed by its bill
    // number.
    TDBVar::PrintDocument({QStringLiteral("入库单"), purchasing::BillInPrintBaseSql(),
                           billText(QStringLiteral("InWare_No")), QString(), QLatin1Char('V')});
    TDBVar::SetFunctionCaption(windowTitle());
}

void TQryBillIn_F::NPrintLabelsClick() {
    if (!headerHasRows())
        return;
    // Prints labels for every line of the bill in the current unit, ordered by goods id.
    TDBVar::PrintDocument({QStringLiteral("价签"),
                           purchasing::BuildBillPriceLabelsSql(billText(QStringLiteral("InWare_No")),
                                                               TDBVar::state().CurComUnit_ID),
                           QString(), QString(), QLatin1Char('V')});
    TDBVar::SetFunctionCaption(windowTitle());
}

void TQryBillIn_F::NPrintOneLabelClick() {
    if (!linesHaveRows())
        return;
    TDBVar::PrintDocument({QStringLiteral("价签"),
                           purchasing::BuildGoodsPriceLabelSql(lineText(QStringLiteral("Material_ID"))),
                           QString(), QString(), QLatin1Char('V')});
    TDBVar::SetFunctionCaption(windowTitle());
}

void TQryBillIn_F::NSupplierClick() {
    if (!TDBVar::CheckRight(QStringLiteral("BB")) || !headerHasRows())
        return;
    // Opens the supplier record in mode 'E', restricted to the bill's supplier within the current
    // unit.
    TDBVar::EditSupplierRecord(QLatin1Char('E'),
                               purchasing::BuildBillSupplierWhere(billText(QStringLiteral("Supplier_Com")),
                                                                  TDBVar::state().CurComUnit_ID),
                               QStringLiteral("03"));
    TDBVar::SetFunctionCaption(windowTitle());
}

void TQryBillIn_F::NGoodsInfoClick() {
    // The goods commands hand the focused line to goodsCommand, each with its own kind.
    goodsCommand(purchasing::GoodsCommand::Record);
}

void TQryBillIn_F::NStockNumClick() {
    goodsCommand(purchasing::GoodsCommand::Stock);
}

void TQryBillIn_F::NInOutHisClick() {
    goodsCommand(purchasing::GoodsCommand::InOutHistory);
}

void TQryBillIn_F::NInHisClick() {
    goodsCommand(purchasing::GoodsCommand::InHistory);
}

void TQryBillIn_F::NOutHisClick() {
    goodsCommand(purchasing::GoodsCommand::OutHistory);
}

void TQryBillIn_F::NLinkOutClick() {
    // Looks up outbound rows linked to this line by its name, serial number and bill number.
    if (!linesHaveRows())
        return;
    TDBVar::ShowLinkedOutboundRows(lineText(QStringLiteral("Material_Name")),
                                   lineText(QStringLiteral("List_No")),
                                   lineText(QStringLiteral("InWare_No")));
    TDBVar::SetFunctionCaption(windowTitle());
}

void TQryBillIn_F::NInvoiceNumClick() {
    if (!NInvoiceNum->isVisible() || !linesHaveRows())
        return;
    // The serial number is kept before reopening so focus can return to the same line afterwards.
    const QString listNo = lineText(QStringLiteral("List_No"));
    // The price as stored, not as the grid shows it.
    const QString unitPrice =
        db::displayText(QV_aAuditorMemo.valueAt(purchasing::FocusedRecordOf(QV_aAuditorMemo, *dxDBGrid2),
                                                QV_aAuditorMemo.fieldIndex(QStringLiteral("Unit_Price"))));
    // The lines reload only when the invoice entry saved, and then focus returns to the line with
    // the same List_No.
    TDBVar::BillSaved = false;
    TDBVar::OpenPurchaseInvoiceEntry({QStringLiteral("按行采购开票"), lineText(QStringLiteral("Material_ID")),
                                      listNo, lineText(QStringLiteral("InWare_No")), unitPrice, true});
    if (TDBVar::BillSaved) {
        reopenLines();
        purchasing::FocusRowWithText(QV_aAuditorMemo, *dxDBGrid2, QStringLiteral("List_No"), listNo);
    }
    TDBVar::SetFunctionCaption(windowTitle());
}

// Relabels the date-range caption and the In_Date and InWare_No columns together.
void TQryBillIn_F::setDateCaptions(bool returns) {
    relabelListFields(dateLabel(returns) + QStringLiteral(" 从"),
                      {{"In_Date", dateLabel(returns)}, {"InWare_No", billNoLabel(returns)}});
}

void TQryBillIn_F::NViewAllBillClick() {
    // Return captions apply only when InKind is 'Y' and the kind filter is in force; when all
    // bills are shown, the stock-in wording is used.
    setDateCaptions(returnsKind(InKind) && !NViewAllBill->isChecked());
    bAppendClick();
}

void TQryBillIn_F::NHidePriceClick() {
    // Hides or restores the price columns that BillInPriceColumns gives for the operator's rights.
    hidePriceColumns(NHidePrice->isChecked(), purchasing::BillInPriceColumns(operatorPriceRights()));
}

void TQryBillIn_F::N_EXCEL2Click() {
    // Exports the detail grid, titled with the current function caption plus "(明细)".
    ExportGridAsked(*dxDBGrid2, TMVars::state().CurrentFunctionCaption + QStringLiteral("(明细)"));
}

void TQryBillIn_F::NDelBillClick() {
    if (!headerHasRows())
        return;
    // Whole-bill deletion passes an empty serial number. The bill list reloads only when
    // DeleteInboundRows returns true.
    if (purchasing::DeleteInboundRows({billText(QStringLiteral("InWare_No")), QString(), InKind}, this))
        reopenBills(20);
}

// After one line is deleted the lines reload; if none remain, the bill list reloads as well.
void TQryBillIn_F::NDelRowClick() {
    if (!headerHasRows() || !linesHaveRows())
        return;
    if (!purchasing::DeleteInboundRows(
            {billText(QStringLiteral("InWare_No")), lineText(QStringLiteral("List_No")), InKind}, this))
        return;
    reopenLines();
    if (!linesHaveRows())
        reopenBills(20);
}
