/*
 * Runs the outbound bill query, which shows returns when the open kind asks for them. A master
 * list of bills comes from the frame's base statement, with a line grid below it that follows the
 * focused bill and a hidden due-date warning panel above. The constructor builds the panel, the
 * commands, the line grid and the list's summaries, in that order, and FormCreate then applies the
 * system settings that hide fields, columns and menu items. Focusing a bill reloads its lines
 * through LoadBillLines, which also enables the commands that depend on the bill's state. Most
 * commands open, print or look up the focused bill and then restore the function caption from the
 * window title. FixedWhere and WarnWhere persist between searches and join every statement the
 * window builds.
 */
#include "sales/QryBillOut/QryBillOut.h"

#include "codes/Guards/Guards.h"
#include "codes/Openers/Openers.h"
#include "core/controls/SMEdit.h"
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
#include "documents/BillEntry/BillEntryForm.h"
#include "documents/BillEntry/Openers.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/grid/DataGrid.h"
#include "platform/text/Trim.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MessagePort.h"
#include "purchasing/Shared/QueryGrids.h"
#include "sales/OutboundDelete/OutboundDelete.h"
#include "sales/OutboundQuery/OutboundQuerySql.h"
#include "sales/OutboundQuery/OutboundRowActions.h"
#include "sales/QryBillOut/QryBillOutSql.h"
#include "shell/Menu/MainMenu.h"
#include "shell/Menu/Openers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// State words compared exactly with the bill's Audit_State and CurState text.
const QString passedState = QStringLiteral("通过");
const QString noAuditState = QStringLiteral("不需审");
const QString settledState = QStringLiteral("已结算");

// Read at each call, so it is used at construction and again in NAllPaperClick.
bool returnsKind() {
    return TDBVar::openKinds().OutKind == QLatin1Char('Y');
}

// The repair trade shows the car columns, the repair menus and the settlement print.
bool repairTrade() {
    return TSysPara.ProductKind == QLatin1Char('4');
}

QString dateLabel(bool returns) {
    return returns ? QStringLiteral("退货日期") : QStringLiteral("出库日期");
}

QString billNoLabel(bool returns) {
    return returns ? QStringLiteral("退货单号") : QStringLiteral("出库单号");
}

// The number after a label is the field's kind for the condition panel, and a trailing false keeps
// the field out of the designed view. The date and bill-number labels follow the returns flag, so
// a return shows "退货日期".
QList<QueryField> billFields(bool returns) {
    return {
        {"PerOut_Date", dateLabel(returns), 2},
        {"OutBase_No", billNoLabel(returns)},
        {"oBillType_Name", "单据种类", 1},
        {"ClientType_Name", "客户类型", 1},
        {"Client_ID2", "客户编号"},
        {"Client_Name", "客户名称"},
        {"Invoice_No", "票据号"},
        {"OShould_Amt", "应收金额", 4},
        {"OReal_Amt", "实收金额", 4},
        {"Owe_Amt", "未收款", 4},
        {"Get_Days", "收款天数", 3},
        {"DuePay_Date", "收款截至日期", 2},
        {"Out_Name", "经手人"},
        {"Co_Seller", TSysPara.SellerTitle},
        {"AmtMode_Name", "付款方式", 1},
        {"StorePos_Name", "仓库", 1},
        {"oBizType_Name", "业务类型", 1},
        {"Leaguer_Card", "会员卡号"},
        {"Car_Type", "车型"},
        {"Car_No", "车牌号"},
        {"Car_KM", "行驶里程"},
        {"Fix_No", "报修单号"},
        {"DrawMate_Man", "领料人"},
        {"Work_Man", "主修工"},
        {"CurState", "当前状态"},
        {"Settle_Date", "结算日期", 2},
        {"TrafficMode_Name", "运输方式", 1},
        {"Traffic_Fee", "运费", 4},
        {"Traffic_ToAmt", "运费算应收"},
        {"Receive_Man", "收货人"},
        {"Chk_Man", "质检员"},
        {"Keep_Man", "保管员"},
        {"Acc_Man", "会计"},
        {"Check_Man", "复核员"},
        {"Audit_State", "审核状态"},
        {"Audit_Man", "审核人"},
        {"Audit_Date", "审核日期", 2},
        {"IS_Invoice", "是否开票"},
        {"Price_No", "报价单号"},
        {"Pact_No", "合同编号"},
        {"Hold_No", "预留单号"},
        {"Head_No", "来源单号"},
        {"MediFlow_Code", "药品流通监管码"},
        {"RecMedi_No", "病历号"},
        {"City_Name", "城市"},
        {"OutRemark", "备注"},
        {"Input_Man", "录入人"},
        {"Input_Date", "录入日期", 2},
        {"Input_Time", "录入时间"},
        {"AutoAgio_State", "自动折扣", 0, false},
        {"ClientType_ID", "客户类型编号", 0, false},
        {"Client_Property", "客户性质", 0, false},
        {"AmtMode_ID", "付款方式编号", 0, false},
    };
}

// The line grid's columns in order, with their captions.
QList<std::pair<QString, QString>> lineColumns() {
    const QString goods = TSysPara.GoodsWord;
    // With the wholesale switch on, the price and amount captions read as wholesale, otherwise as
    // retail; the goods, discount and origin words come from the settings.
    const bool wholesale = isOn(TSysPara.JobPriceSale.trimmed());
    return {{"RowNo", "行号"},
            {"StorePos_Name", "仓库"},
            {"Material_ID", goods + "号"},
            {"Material_Name", goods + "名称"},
            {"Material_Pattern", "规格型号"},
            {"MaterialUnit_Name", "单位"},
            {"PerOut_Num", "数量"},
            {"Retail_Price", wholesale ? QStringLiteral("批发价") : QStringLiteral("零售单价")},
            {"Sell_Amt", wholesale ? QStringLiteral("批发金额") : QStringLiteral("零售金额")},
            {"Out_Agio", TSysPara.DiscountWord},
            {"Out_UnitPrice", "出库单价"},
            {"CurOut_Amt", "销售金额"},
            {"FitPrice", "优惠额"},
            {"In_Amt", "成本额"},
            {"Profit_Amt", "利润额"},
            {"CardFee", "刷卡扣费"},
            {"InvoiceFee", "开发票税"},
            {"Out_Tax", "税率%"},
            {"InvoiceState", "开票状态"},
            {"Batch_No", "批号"},
            {"Create_Date", "生产日期"},
            {"Valid_Date", "有效期至"},
            {"OBat_No", "出库批号"},
            {"Protect_Month", "保质期(月)"},
            {"In_Date", "入库日期"},
            {"Color_Name", "颜色"},
            {"Create_Addr", TSysPara.OriginWord},
            {"MaterialBigType_Name", "大类"},
            {"MidType_Name", "中类"},
            {"MaterialTinyType_Name", "小类"},
            {"ReagentType_Name", "剂型"},
            {"IsAgentSale", "是否代销"},
            {"Score_Amt", "会员积分"},
            {"Bar_No", "条码号"},
            {"Row_Remark", "备注"},
            {"Order_ID", "序号"},
            {"outList_No", "入库序号"},
            {"OutInWare_No", "入库单号"},
            {"OutBase_No", "出库单号"}};
}

// The date condition reads PerOut_Date, and its caption follows the returns flag, e.g. "出库日期 从".
QueryWindowOptions billOptions(bool returns) {
    QueryWindowOptions options;
    options.dateColumn = QStringLiteral("PerOut_Date");
    options.dateCaption = dateLabel(returns) + QStringLiteral(" 从");
    options.addConditionButton = true;
    options.carNumberBox = true;
    options.masterDetail = true;
    return options;
}

salesdoc::BillOutRights operatorRights() {
    return {TsOperator.P1, TsOperator.P2, TsOperator.P5, TsOperator.P6};
}

// A goods id beginning "FW" counts as a service item, which has no stock, inbound, history or
// held-quantity look-ups.
bool serviceGoods(const QString& goodsId) {
    return goodsId.startsWith(QLatin1String("FW"));
}

} // namespace

// returnsKind is read once here for the fields and options; a later change reaches only the
// captions, through setDateCaptions. The build steps keep this order because FormCreate shows and
// hides buttons and menu items the earlier steps create.
TQryBillOut_F::TQryBillOut_F(const QString& instanceName)
    : BillLinesWindow(instanceName, salesdoc::BillOutBaseSql(), billFields(returnsKind()),
                      billOptions(returnsKind()), salesdoc::BillOutLineBaseSql()) {
    buildPanel();
    buildCommands();
    buildLineGrid();
    designBillGrid();
    FormCreate();
}

void TQryBillOut_F::buildPanel() {
    // The warning row goes at position 1 of the window's vertical column, just below its first
    // item.
    auto* column = static_cast<QVBoxLayout*>(layout());
    pWarn = new QWidget(this);
    pWarn->setObjectName(QStringLiteral("pWarn"));
    auto* warnRow = new QHBoxLayout(pWarn);
    auto* before = new QLabel(QStringLiteral("提前"), pWarn);
    eMaxDays = new QSpinBox(pWarn);
    eMaxDays->setObjectName(QStringLiteral("eMaxDays"));
    // Days before the due date, from 0 to 10000; btnOKClick turns the value into WarnWhere.
    eMaxDays->setRange(0, 10000);
    auto* after = new QLabel(QStringLiteral("天提醒"), pWarn);
    btnOK = new QPushButton(QStringLiteral("查询&Q"), pWarn);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnSave = new QPushButton(QStringLiteral("存成EXCEL &A"), pWarn);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnWarnExit = new QPushButton(QStringLiteral("返回&X"), pWarn);
    btnWarnExit->setObjectName(QStringLiteral("btnWarnExit"));
    for (QWidget* control :
         std::initializer_list<QWidget*>{before, eMaxDays, after, btnOK, btnSave, btnWarnExit})
        warnRow->addWidget(control);
    warnRow->addStretch();
    // While the panel is visible, warning() is true, the line grid counts as hidden and the
    // operator's own-data limit is dropped.
    pWarn->hide();
    column->insertWidget(1, pWarn);
    purchasing::OnCommand(this, btnOK, &TQryBillOut_F::btnOKClick);
    connect(btnSave, &QPushButton::clicked, this, [this] { ui::guarded([this] { N_EXCELClick(); }); });
    connect(btnWarnExit, &QPushButton::clicked, this, [this] { btnExitClick(); });
}

void TQryBillOut_F::buildCommands() {
    eSql->setGeometry(8, 66, 560, 52);
    ui::place(
        Panel1,
        {
            {"BtnOutmemo", ui::make<QPushButton>(BtnOutmemo), "修改&E", {576, 66, 86, 24}},
            {"btnAudit", ui::make<QPushButton>(btnAudit), "审核&U", {666, 66, 86, 24}},
            {"btnPrintOut", ui::make<QPushButton>(btnPrintOut), "打印出库单&P", {756, 66, 86, 24}},
            {"btnPopMenu", ui::make<QPushButton>(btnPopMenu), " 功能&L →", {576, 94, 86, 24}},
            {"btnPrintBan", ui::make<QPushButton>(btnPrintBan), "打印结算单&B", {666, 94, 86, 24}},
            {"btnGetCarInfor", ui::make<QPushButton>(btnGetCarInfor), "带回报修信息&G", {756, 94, 86, 24}},
        });
    btnPopMenu->setToolTip(QStringLiteral("点击弹出功能菜单"));
    // These stay disabled until a search returns rows; SetActionState and LoadBillLines enable
    // them.
    for (QPushButton* button : {BtnOutmemo, btnAudit, btnPrintOut, btnPrintBan, btnGetCarInfor})
        button->setEnabled(false);
    // Only the repair settlement's pick shows it.
    btnGetCarInfor->hide();

    // The bill list's own items come before the frame's block.
    auto* own = new QMenu(this);
    NAudit = purchasing::AddMenuItem(own, "NAudit", QStringLiteral("审核"), QKeySequence(Qt::Key_F10));
    NOutView =
        purchasing::AddMenuItem(own, "NOutView", QStringLiteral("浏览出货明细"), QKeySequence(Qt::Key_F5));
    NOutModify =
        purchasing::AddMenuItem(own, "NOutModify", QStringLiteral("修改出货明细"), QKeySequence(Qt::Key_F2));
    NModiAmtMode = purchasing::AddMenuItem(own, "NModiAmtMode", QStringLiteral("修改特殊项"));
    NViewSettle = purchasing::AddMenuItem(own, "NViewSettle", QStringLiteral("浏览结算单"));
    NEditSettle = purchasing::AddMenuItem(own, "NEditSettle", QStringLiteral("修改结算单"));
    NLink = purchasing::AddSubMenu(own, "NLink", QStringLiteral("关联"));
    NClientInfo = purchasing::AddMenuItem(NLink, "NClientInfo", QStringLiteral("客户详情..."),
                                          QKeySequence(Qt::Key_F3));
    NCarFix = purchasing::AddMenuItem(NLink, "NCarFix", QStringLiteral("报修信息"));
    NSettle = purchasing::AddMenuItem(NLink, "NSettle", QStringLiteral("结算信息"));
    NHead_No = purchasing::AddMenuItem(NLink, "NHead_No", QStringLiteral("来源单"));
    NAllPaper = purchasing::AddMenuItem(own, "NAllPaper", QStringLiteral("显示所有单据"));
    NAllPaper->setCheckable(true);
    NIsPrice = purchasing::AddMenuItem(own, "NIsPrice", QStringLiteral("隐含价格"),
                                       QKeySequence(Qt::CTRL | Qt::Key_D));
    NIsPrice->setCheckable(true);
    NFixState = purchasing::AddSubMenu(own, "NFixState", QStringLiteral("修改报修单状态"));
    NFixNoStateToL = purchasing::AddMenuItem(NFixState, "NFixNoStateToL", QStringLiteral("领料状态"));
    // The list's own items go ahead of the frame's block in the grid menu.
    putBeforeGridBlock(own);
    // Put on the grid itself, so F3 opens the client while the list has the focus.
    dxDBGrid1->addAction(NClientInfo);
    pmdxGrid->addSeparator();
    // Deleting a whole bill sits last in the frame's grid menu, after a separator.
    NDel = purchasing::AddMenuItem(pmdxGrid, "NDel", QStringLiteral("删除当前单据"));
    // Ctrl+D works anywhere in the window.
    addAction(NIsPrice);

    PopupMenu_Act = new QMenu(this);
    PopupMenu_Act->setObjectName(QStringLiteral("PopupMenu_Act"));
    NMutiInvoiceList =
        purchasing::AddMenuItem(PopupMenu_Act, "NMutiInvoiceList", QStringLiteral("发票清单(多单)"));
    NEditSettle2 = purchasing::AddMenuItem(PopupMenu_Act, "NEditSettle2", QStringLiteral("修改结算单"));

    const auto on = [this](QObject* sender, void (TQryBillOut_F::*handler)()) {
        purchasing::OnCommand(this, sender, handler);
    };
    // The button, F2 and the double-click share one handler, which checks NOutModify's state, so
    // the same right and audit rules apply to all three.
    on(BtnOutmemo, &TQryBillOut_F::BtnOutmemoClick);
    on(NOutModify, &TQryBillOut_F::BtnOutmemoClick);
    on(NOutView, &TQryBillOut_F::NOutViewClick);
    on(btnAudit, &TQryBillOut_F::btnAuditClick);
    on(NAudit, &TQryBillOut_F::btnAuditClick);
    on(NModiAmtMode, &TQryBillOut_F::NModiAmtModeClick);
    on(btnPrintOut, &TQryBillOut_F::btnPrintOutClick);
    on(btnPrintBan, &TQryBillOut_F::btnPrintBanClick);
    on(btnGetCarInfor, &TQryBillOut_F::btnGetCarInforClick);
    on(btnPopMenu, &TQryBillOut_F::btnPopMenuClick);
    on(NClientInfo, &TQryBillOut_F::NClientInfoClick);
    on(NCarFix, &TQryBillOut_F::NCarFixClick);
    on(NSettle, &TQryBillOut_F::NSettleClick);
    on(NHead_No, &TQryBillOut_F::NHead_NoClick);
    on(NAllPaper, &TQryBillOut_F::NAllPaperClick);
    on(NIsPrice, &TQryBillOut_F::NIsPriceClick);
    on(NFixNoStateToL, &TQryBillOut_F::NFixNoStateToLClick);
    on(NDel, &TQryBillOut_F::NDelClick);
    on(NMutiInvoiceList, &TQryBillOut_F::NMutiInvoiceListClick);
    dxDBGrid1->OnDblClick = [this] { ui::guarded([this] { BtnOutmemoClick(); }); };
}

void TQryBillOut_F::buildLineGrid() {
    purchasing::SplitListAndLines(*this);
    for (const auto& [field, caption] : lineColumns())
        dxDBGrid2->addColumn(field, caption);
    // These stay loaded but hidden: Order_ID identifies a line for deletion and refocus, and
    // OutBase_No ties the line to its bill.
    for (const char* hidden : {"Order_ID", "outList_No", "OutInWare_No", "OutBase_No"})
        purchasing::ColumnOf(*dxDBGrid2, QLatin1String(hidden))->visible = false;
    // The count sits under Material_ID, and the sums cover the loaded lines of the focused bill
    // only.
    purchasing::SetColumnFooter(*dxDBGrid2, "Material_ID", grid::SummaryKind::Count,
                                QStringLiteral("记录数 0"));
    for (const char* sum : {"PerOut_Num", "Sell_Amt", "CurOut_Amt", "FitPrice", "In_Amt", "Profit_Amt",
                            "CardFee", "InvoiceFee", "Score_Amt"})
        purchasing::SetColumnFooter(*dxDBGrid2, sum, grid::SummaryKind::Sum);
    dxDBGrid2->setFooterVisible(true);
    // Lines show in ascending RowNo order.
    dxDBGrid2->sortBy(purchasing::ColumnOf(*dxDBGrid2, QStringLiteral("RowNo"))->name, Qt::AscendingOrder);
    dxDBGrid2->setDataset(&QV_aAuditorMemo);
    dxDBGrid2->setToolTip(QStringLiteral("点击右键可弹出菜单"));

    pmdxGrid2 = new QMenu(dxDBGrid2);
    pmdxGrid2->setObjectName(QStringLiteral("pmdxGrid2"));
    NInvoiceNum = purchasing::AddMenuItem(pmdxGrid2, "NInvoiceNum", QStringLiteral("按行销售开票"),
                                          QKeySequence(Qt::CTRL | Qt::Key_F12));
    NLinkLine = purchasing::AddSubMenu(pmdxGrid2, "NLinkLine", QStringLiteral("关联"));
    NLinkIn = purchasing::AddMenuItem(NLinkLine, "NLinkIn", QStringLiteral("入库信息"),
                                      QKeySequence(Qt::CTRL | Qt::Key_F2));
    NRemainNum = purchasing::AddMenuItem(pmdxGrid2, "NRemainNum", QStringLiteral("库存数量"),
                                         QKeySequence(Qt::Key_F3));
    NHoldNum = purchasing::AddMenuItem(pmdxGrid2, "NHoldNum", QStringLiteral("预留数量"));
    NMaterial = purchasing::AddMenuItem(pmdxGrid2, "NMaterial", TSysPara.GoodsWord + QStringLiteral("字典"));
    NHistory = purchasing::AddSubMenu(pmdxGrid2, "NHistory", QStringLiteral("历史"));
    NInOutHis = purchasing::AddMenuItem(NHistory, "NInOutHis", QStringLiteral("出/入库历史"));
    NInHis = purchasing::AddMenuItem(NHistory, "NInHis", QStringLiteral("入库历史"));
    NOutHis = purchasing::AddMenuItem(NHistory, "NOutHis", QStringLiteral("出库历史"));
    pmdxGrid2->addSeparator();
    NViewAllField2 = purchasing::AddMenuItem(pmdxGrid2, "NViewAllField2", QStringLiteral("显示所有列"));
    N_EXCEL2 = purchasing::AddMenuItem(pmdxGrid2, "N_EXCEL2", QStringLiteral("存成 EXCEL 文件"));
    pmdxGrid2->addSeparator();
    NDelRow = purchasing::AddMenuItem(pmdxGrid2, "NDelRow", QStringLiteral("删除当前行"));
    for (QAction* item : {NInvoiceNum, NLinkIn, NRemainNum})
        dxDBGrid2->addAction(item);
    purchasing::PopUpOnGrid(*dxDBGrid2, pmdxGrid2);
    // The look-ups of a line follow its goods: a service item has no stock.
    connect(pmdxGrid2, &QMenu::aboutToShow, this, [this] {
        // Checked each time the menu opens, on the focused line: with no lines, or an "FW" goods
        // id, the stock, inbound, history and held-quantity look-ups are disabled.
        const bool goods = linesHaveRows() && !serviceGoods(lineText(QStringLiteral("Material_ID")));
        for (QAction* item : {NLinkIn, NRemainNum, NHistory->menuAction(), NHoldNum})
            item->setEnabled(goods);
    });

    const auto on = [this](QAction* item, void (TQryBillOut_F::*handler)()) {
        purchasing::OnCommand(this, item, handler);
    };
    on(NInvoiceNum, &TQryBillOut_F::NInvoiceNumClick);
    on(NLinkIn, &TQryBillOut_F::NLinkInClick);
    on(NRemainNum, &TQryBillOut_F::NRemainNumClick);
    on(NHoldNum, &TQryBillOut_F::NHoldNumClick);
    on(NMaterial, &TQryBillOut_F::NMaterialClick);
    on(NInOutHis, &TQryBillOut_F::NInOutHisClick);
    on(NInHis, &TQryBillOut_F::NInHisClick);
    on(NOutHis, &TQryBillOut_F::NOutHisClick);
    on(N_EXCEL2, &TQryBillOut_F::N_EXCEL2Click);
    on(NDelRow, &TQryBillOut_F::NDelRowClick);
    connect(NViewAllField2, &QAction::triggered, this,
            [this] { ui::guarded([this] { TMVars::ShowAllGridColumns(*dxDBGrid2); }); });
    // Double-clicking a line opens its line invoice entry.
    dxDBGrid2->OnDblClick = [this] { ui::guarded([this] { NInvoiceNumClick(); }); };
}

void TQryBillOut_F::designBillGrid() {
    purchasing::SetColumnFooter(*dxDBGrid1, "OutBase_No", grid::SummaryKind::Count,
                                QStringLiteral("记录数 0"));
    for (const char* sum : {"OShould_Amt", "OReal_Amt", "Owe_Amt"})
        purchasing::SetColumnFooter(*dxDBGrid1, sum, grid::SummaryKind::Sum);
    // When the user groups by a column, each group row gets the same count and sums as the footer.
    dxDBGrid1->setGroupSummary({{"OutBase_No", grid::SummaryKind::Count, QStringLiteral("记录数 0")},
                                {"OShould_Amt", grid::SummaryKind::Sum, {}},
                                {"OReal_Amt", grid::SummaryKind::Sum, {}},
                                {"Owe_Amt", grid::SummaryKind::Sum, {}}});
    dxDBGrid1->setGroupPanelVisible(true);
    dxDBGrid1->setFooterVisible(true);
    dxDBGrid1->rowSelect = true;
    dxDBGrid1->columnsChanged();
    dxDBGrid1->setToolTip(QStringLiteral("点击右键可弹出菜单 双击可修改选中的记录"));
    eSql->setToolTip(QStringLiteral("点击右键可弹出菜单"));
    // From here on, a change of the focused bill reloads its lines.
    linesFollowList();
}

void TQryBillOut_F::FormCreate() {
    // Enter in the car number runs the search, but only when a number was typed.
    connect(eCar_No, &TSMEdit::returnPressed, this, [this] {
        if (!eCar_No->text().trimmed().isEmpty())
            ui::guarded([this] { bAppendClick(); });
    });
    for (QDateEdit* date : {eBeginDate, eEndDate})
        connect(date, &QDateEdit::dateChanged, cbDate, [this] { cbDate->setChecked(true); });
    SetFieldVisibility();
    SetCarColumns();
    TMVars::SetGridSummaryFormats(*dxDBGrid1);
    TMVars::SetGridSummaryFormats(*dxDBGrid2);
    TDBVar::FillMissingBillTypes(QLatin1Char('O'));
}

bool TQryBillOut_F::warning() const {
    return !pWarn->isHidden();
}

bool TQryBillOut_F::linesShown() const {
    return !dxDBGrid2->isHidden() && !warning();
}

// The list's field rules leave the condition panel too; the list's money
// and handler columns only leave the grid.
void TQryBillOut_F::SetFieldVisibility() {
    for (const salesdoc::BillOutRule& rule : salesdoc::BillOutRules(TSysPara, operatorRights())) {
        // Only header rules that are not column-only also leave the condition panel; line rules
        // and column-only rules are applied by SetColumnVisibility.
        if (!rule.lower && !rule.columnOnly)
            QueryWindow::SetFieldVisibility(rule.field, rule.shown);
    }
    const bool repair = repairTrade();
    const bool audit = isOn(TSysPara.NeedAudit.trimmed());
    // The repair-state menu is only for "ADMIN" in the repair trade, the same test
    // NFixNoStateToLClick makes.
    NFixState->menuAction()->setVisible(repair && TsOperator.Operator_ID == QLatin1String("ADMIN"));
    NInvoiceNum->setVisible(isOn(TSysPara.SaleInvoiceNum.trimmed()));
    NCarFix->setVisible(repair);
    NSettle->setVisible(repair);
    NHoldNum->setVisible(isOn(TSysPara.ViewHold.trimmed()));
    btnAudit->setVisible(audit);
    NAudit->setVisible(audit);
    // The settlement print is shown in the repair trade only while Store_Fix is off.
    btnPrintBan->setVisible(repair && !isOn(TSysPara.Store_Fix.trimmed()));
}

void TQryBillOut_F::SetCarColumns() {
    const bool repair = repairTrade();
    for (const char* field : {"Car_Type", "Car_No", "Car_KM", "Fix_No", "DrawMate_Man"}) {
        // A field the grid lacks gives null and is skipped.
        if (grid::DataGridColumn* column = purchasing::ColumnOf(*dxDBGrid1, QLatin1String(field)))
            TMVars::SetColumnShown(*dxDBGrid1, column->name, repair);
    }
    eCar_No->setVisible(repair);
}

void TQryBillOut_F::SetColumnVisibility() {
    // Unlike SetFieldVisibility, this applies every rule, sending line rules to the line grid.
    for (const salesdoc::BillOutRule& rule : salesdoc::BillOutRules(TSysPara, operatorRights())) {
        grid::DataGrid& grid = rule.lower ? *dxDBGrid2 : *dxDBGrid1;
        if (grid::DataGridColumn* column = purchasing::ColumnOf(grid, rule.field))
            TMVars::SetColumnShown(grid, column->name, rule.shown);
    }
}

// The warning lists every open balance, whoever entered the bill.
QString TQryBillOut_F::RightsLimits() const {
    // The warning shows every open balance, whoever entered the bill.
    if (warning())
        return {};
    return sales::BuildOutboundOwnDataLimits(TsOperator.VT, TsOperator.XF, TsOperator.Operator_Name);
}

QString TQryBillOut_F::FormFilters() const {
    QString filters;
    const QChar kind = TDBVar::openKinds().OutKind;
    // A linked window, whose title carries "关联", lists every kind.
    const bool linked = windowTitle().contains(QStringLiteral("关联"));
    // The kind filter applies only to the normal list, with 显示所有单据 offered and unticked; the
    // warning never gets it.
    if (!warning() && !linked && NAllPaper->isVisible() && !NAllPaper->isChecked())
        filters += sales::BuildOutboundKindFilter(kind);
    // The order comes last because FixedWhere and WarnWhere add further conditions ahead of it.
    return filters + FixedWhere + WarnWhere + salesdoc::BillOutListOrder();
}

QString TQryBillOut_F::ShowAllSql() const {
    // All bills of the current unit within the rights limit, keeping FixedWhere and WarnWhere but
    // with no kind filter.
    return BaseSql + " and ComUnit_ID=" + db::quote(TDBVar::state().CurComUnit_ID) + " " + RightsLimits() +
           FixedWhere + WarnWhere + salesdoc::BillOutListOrder();
}

void TQryBillOut_F::enableListCommands(bool rows) {
    SetActionState();
    // The car-info button depends on the focused bill, so it is only disabled here; LoadBillLines
    // enables it.
    if (!rows)
        btnGetCarInfor->setEnabled(false);
}

void TQryBillOut_F::SetActionState() {
    const bool rows = headerHasRows();
    for (QPushButton* button : {BtnOutmemo, btnAudit, btnPrintOut, btnPrintBan, btnSave})
        button->setEnabled(rows);
    for (QAction* item : {NOutModify, NOutView, NModiAmtMode, NMutiInvoiceList, NEditSettle, NEditSettle2,
                          NViewSettle, NLink->menuAction(), NInvoiceNum, NRemainNum, NHistory->menuAction(),
                          NHoldNum, NMaterial, NLinkIn, NAudit, NDel, NDelRow})
        item->setEnabled(rows);
    // N_EXCEL is found by name in the frame's grid menu and skipped when it is absent.
    if (QAction* excel = pmdxGrid->findChild<QAction*>(QStringLiteral("N_EXCEL")))
        excel->setEnabled(rows);
}

void TQryBillOut_F::showFocusedBill() {
    LoadBillLines();
}

void TQryBillOut_F::LoadBillLines() {
    // With the lines hidden, the warning shown or no bill, the line dataset is closed so that no
    // stale lines remain.
    if (!linesShown() || !headerHasRows()) {
        QV_aAuditorMemo.close();
        dxDBGrid2->refresh();
        return;
    }
    reopenLines();
    // Only with auditing on: a bill already passed, or not needing an audit, can be neither
    // modified nor audited again. setProperty reaches buttons and actions alike through their
    // enabled property.
    if (!btnAudit->isHidden()) {
        const QString state = billText(QStringLiteral("Audit_State"));
        const bool open = state != passedState && state != noAuditState;
        for (QObject* command : std::initializer_list<QObject*>{BtnOutmemo, NOutModify, btnAudit, NAudit})
            command->setProperty("enabled", open);
    }
    const QString curState = billText(QStringLiteral("CurState"));
    const bool fixed = !billText(QStringLiteral("Fix_No")).isEmpty();
    NSettle->setEnabled(curState == settledState);
    NCarFix->setEnabled(fixed);
    // An unsettled bill with both Fix_No and Car_No set enables it; a settled bill, or one with no
    // car number, disables it.
    btnGetCarInfor->setEnabled(curState != settledState && fixed &&
                               !billText(QStringLiteral("Car_No")).isEmpty());
    NHead_No->setEnabled(!billText(QStringLiteral("Head_No")).isEmpty());
    // The settlement print needs at least one line.
    btnPrintBan->setEnabled(linesHaveRows());
}

void TQryBillOut_F::reopenLines() {
    // Loads the focused bill's lines in the current unit only.
    openLines(salesdoc::BuildBillOutLinesSql(LineBaseSql, billText(QStringLiteral("OutBase_No")),
                                             TDBVar::state().CurComUnit_ID),
              lineColumns());
}

void TQryBillOut_F::openBill(QChar mode, bool reloadAfterSave) {
    // Cleared before the bill opens, so the reload afterwards reflects a save made in this opening
    // alone; each handler passes its own mode character.
    TDBVar::BillSaved = false;
    TDBVar::OpenStockOutBill(focusedBill(), dxDBGrid1, mode);
    TDBVar::SetFunctionCaption(windowTitle());
    if (reloadAfterSave && TDBVar::BillSaved)
        LoadBillLines();
}

void TQryBillOut_F::BtnOutmemoClick() {
    // NOutModify's visibility and enabled state carry the audit rule set in LoadBillLines, so the
    // button, F2 and the double-click are refused alike.
    if (!headerHasRows() || !NOutModify->isVisible() || !NOutModify->isEnabled() ||
        !TDBVar::CheckRight(QStringLiteral("BY")))
        return;
    openBill(QLatin1Char('E'), true);
}

void TQryBillOut_F::NOutViewClick() {
    if (!headerHasRows())
        return;
    openBill(QLatin1Char('0'), false);
}

void TQryBillOut_F::btnAuditClick() {
    // Refused while the audit button is hidden or disabled, as LoadBillLines leaves it for an
    // audited bill, even when the call comes from the menu.
    if (!headerHasRows() || btnAudit->isHidden() || !btnAudit->isEnabled() ||
        !TDBVar::CheckRight(QStringLiteral("V8")))
        return;
    openBill(QLatin1Char('V'), true);
}

void TQryBillOut_F::NModiAmtModeClick() {
    if (!headerHasRows() || !TDBVar::CheckRight(QStringLiteral("W6")))
        return;
    openBill(QLatin1Char('F'), true);
}

void TQryBillOut_F::btnPrintOutClick() {
    if (!headerHasRows())
        return;
    sales::PrintOutboundBill(billText(QStringLiteral("OutBase_No")));
    TDBVar::SetFunctionCaption(windowTitle());
}

// The whole result in one invoice list; the cursor stays on its bill.
void TQryBillOut_F::NMutiInvoiceListClick() {
    if (!headerHasRows())
        return;
    QStringList numbers;
    const int at = QSearch.fieldIndex(QStringLiteral("OutBase_No"));
    // Walks the grid's rows in their shown order, so sorting and filtering decide the list; rows
    // without a record, such as group heads, give -1 and are skipped.
    for (int row = 0; row < dxDBGrid1->rowCount(); ++row) {
        const int record = dxDBGrid1->recordAt(row);
        if (record >= 0)
            numbers << text::trim(QSearch.textAt(record, at));
    }
    sales::PrintOutboundBillList(numbers);
    TDBVar::SetFunctionCaption(windowTitle());
}

void TQryBillOut_F::btnPrintBanClick() {
    if (!headerHasRows() || btnPrintBan->isHidden() || !linesHaveRows())
        return;
    sales::PrintSettlementSheet(salesdoc::BillOutSettlementPrintSql(),
                                billText(QStringLiteral("OutBase_No")));
    TDBVar::SetFunctionCaption(windowTitle());
}

void TQryBillOut_F::NInvoiceNumClick() {
    if (!NInvoiceNum->isVisible() || !headerHasRows() || !linesHaveRows())
        return;
    const sales::OutboundRow row = focusedRow();
    // Only when the entry reports a change are the lines reopened and the same line, found by its
    // Order_ID, focused again.
    if (sales::EnterLineInvoice(QStringLiteral("按行销售开票"), row)) {
        reopenLines();
        purchasing::FocusRowWithText(QV_aAuditorMemo, *dxDBGrid2, QStringLiteral("Order_ID"), row.lineNo);
    }
    TDBVar::SetFunctionCaption(windowTitle());
}

void TQryBillOut_F::NClientInfoClick() {
    if (!headerHasRows() || !TDBVar::CheckRight(QStringLiteral("BA")))
        return;
    const QString client = billText(QStringLiteral("Client_ID2"));
    // The client is opened for editing only after both the right and the client check pass.
    if (!TDBVar::CanEditClient(client, QString()))
        return;
    TDBVar::EditClientRecord(QLatin1Char('E'),
                             salesdoc::BuildClientRecordWhere(client, TDBVar::state().CurComUnit_ID),
                             QStringLiteral("03"));
    TDBVar::SetFunctionCaption(windowTitle());
}

void TQryBillOut_F::NCarFixClick() {
    const QString fixNo = billText(QStringLiteral("Fix_No"));
    if (!headerHasRows() || !repairTrade() || fixNo.isEmpty())
        return;
    sales::OutboundRow row;
    row.fixNo = fixNo;
    sales::RunOutboundLookUp(sales::OutboundLookUp::RepairOrder, row);
    TDBVar::SetFunctionCaption(windowTitle());
}

void TQryBillOut_F::NSettleClick() {
    if (!headerHasRows() || !repairTrade() || billText(QStringLiteral("CurState")) != settledState)
        return;
    sales::OutboundRow row;
    row.billNo = billText(QStringLiteral("OutBase_No"));
    sales::RunOutboundLookUp(sales::OutboundLookUp::Settlement, row);
    TDBVar::SetFunctionCaption(windowTitle());
}

void TQryBillOut_F::NHead_NoClick() {
    const QString headNo = billText(QStringLiteral("Head_No"));
    if (!headerHasRows() || headNo.isEmpty())
        return;
    // The source bill opens in its own dataset with no grid, so the list keeps its focus; when the
    // query fails, nothing opens.
    db::Dataset source(TMVars::state().Connection);
    if (!TMVars::OpenQuery(source, salesdoc::BuildSourceBillSql(headNo, TDBVar::state().CurComUnit_ID)))
        return;
    TDBVar::OpenStockOutBill(source, nullptr, QLatin1Char('0'));
    TDBVar::SetFunctionCaption(windowTitle());
}

void TQryBillOut_F::NFixNoStateToLClick() {
    const QString fixNo = billText(QStringLiteral("Fix_No"));
    if (!headerHasRows() || !repairTrade() || TsOperator.Operator_ID != QLatin1String("ADMIN") ||
        fixNo.isEmpty())
        return;
    if (TMVars::AskYesNo(QStringLiteral("严重警告！！！确实要更改该报修单的状态为领料吗？请慎重！\n"
                                        " 注：此操作仅限于遇到无法结算的报修单时才使用")) != ui::AnswerYes)
        return;
    // The list is reopened only when the statements succeed; it then refocuses the bill with that
    // repair number and reloads its lines.
    if (!TMVars::ExecSQLStatements(
            salesdoc::BuildRepairToPartsDrawnSql(fixNo, TDBVar::state().CurComUnit_ID)))
        return;
    reopenBills();
    purchasing::FocusRowWithText(QSearch, *dxDBGrid1, QStringLiteral("Fix_No"), fixNo);
    LoadBillLines();
}

void TQryBillOut_F::setDateCaptions(bool returns) {
    relabelListFields(dateLabel(returns) + QStringLiteral(" 从"),
                      {{"PerOut_Date", dateLabel(returns)}, {"OutBase_No", billNoLabel(returns)}});
}

void TQryBillOut_F::NAllPaperClick() {
    // With all papers shown, the captions fall back to the outbound words even in the returns
    // kind; bAppendClick reruns the search with the changed filter.
    setDateCaptions(returnsKind() && !NAllPaper->isChecked());
    bAppendClick();
}

void TQryBillOut_F::NIsPriceClick() {
    // Ticked hides the price columns the operator's rights select; unticked shows them again.
    hidePriceColumns(NIsPrice->isChecked(), salesdoc::BillOutPriceColumns(operatorRights()));
}

sales::OutboundRow TQryBillOut_F::focusedRow() const {
    // The focused line's fields, completed with the bill's number and its repair number from the
    // list.
    sales::OutboundRow row =
        sales::ReadOutboundRow(QV_aAuditorMemo, purchasing::FocusedRecordOf(QV_aAuditorMemo, *dxDBGrid2));
    row.billNo = billText(QStringLiteral("OutBase_No"));
    row.fixNo = billText(QStringLiteral("Fix_No"));
    return row;
}

// The goods look-ups of a line; a service item has no stock to look into.
void TQryBillOut_F::lineLookUp(sales::OutboundLookUp lookUp, bool goodsOnly) {
    if (!linesHaveRows())
        return;
    const sales::OutboundRow row = focusedRow();
    // The goods record look-up passes false, so it still opens for a service item.
    if (goodsOnly && serviceGoods(row.goodsId))
        return;
    sales::RunOutboundLookUp(lookUp, row);
    TDBVar::SetFunctionCaption(windowTitle());
}

void TQryBillOut_F::NLinkInClick() {
    lineLookUp(sales::OutboundLookUp::LinkedInbound, true);
}

void TQryBillOut_F::NRemainNumClick() {
    lineLookUp(sales::OutboundLookUp::StockOnHand, true);
}

void TQryBillOut_F::NInOutHisClick() {
    lineLookUp(sales::OutboundLookUp::InOutHistory, true);
}

void TQryBillOut_F::NInHisClick() {
    lineLookUp(sales::OutboundLookUp::InHistory, true);
}

void TQryBillOut_F::NOutHisClick() {
    lineLookUp(sales::OutboundLookUp::OutHistory, true);
}

void TQryBillOut_F::NMaterialClick() {
    lineLookUp(sales::OutboundLookUp::GoodsRecord, false);
}

void TQryBillOut_F::NHoldNumClick() {
    // Refused while held quantities are switched off in the settings.
    if (!NHoldNum->isVisible())
        return;
    lineLookUp(sales::OutboundLookUp::HeldQuantity, true);
}

void TQryBillOut_F::N_EXCEL2Click() {
    // The file is titled with the current function caption followed by "(明细)".
    ExportGridAsked(*dxDBGrid2, TMVars::state().CurrentFunctionCaption + QStringLiteral("(明细)"));
}

void TQryBillOut_F::btnGetCarInforClick() {
    if (btnGetCarInfor->isHidden() || !btnGetCarInfor->isEnabled() || !headerHasRows())
        return;
    if (billText(QStringLiteral("CurState")) == settledState) {
        TMVars::ShowWarning(QStringLiteral("此出库单已结算，不能回带！"));
        return;
    }
    if (TMVars::AskYesNo(QStringLiteral("确实要将 ") + billText(QStringLiteral("Car_No")) +
                         QStringLiteral(" 的信息带回结算界面吗？")) != ui::AnswerYes)
        return;
    // The caller reads the repair number from the first result field, and the picked flag, after
    // the window closes.
    TCodeResult.crFields[0] = billText(QStringLiteral("Fix_No"));
    TDBVar::state().Picked = true;
    close();
}

void TQryBillOut_F::btnPopMenuClick() {
    // Opens just below the button's bottom-left corner.
    PopupMenu_Act->popup(btnPopMenu->mapToGlobal(QPoint(0, btnPopMenu->height())));
}

void TQryBillOut_F::btnOKClick() {
    // WarnWhere stays in place for later searches and for ShowAllSql until it is replaced.
    WarnWhere = salesdoc::BuildReceivablesDueFilter(eMaxDays->value());
    RunQuery();
}

void TQryBillOut_F::NDelClick() {
    if (!headerHasRows())
        return;
    // An empty line number deletes the whole bill; the list is reopened only after a deletion
    // happened.
    if (outbound::DeleteOutboundRows({billText(QStringLiteral("OutBase_No")), QString()}, this))
        reopenBills(20);
}

void TQryBillOut_F::NDelRowClick() {
    if (!headerHasRows() || !linesHaveRows())
        return;
    if (!outbound::DeleteOutboundRows(
            {billText(QStringLiteral("OutBase_No")), lineText(QStringLiteral("Order_ID"))}, this))
        return;
    // Removing the bill's last line reopens the list as well.
    reopenLines();
    if (!linesHaveRows())
        reopenBills(20);
}

namespace TDBVar {

void ShowLinkedMaterialRequisition(const QString& billNo) {
    if (!CheckRight(QStringLiteral("CJ")))
        return;
    // The caption names the bill and carries the word 关联, which FormFilters looks for in the
    // title.
    TMVars::state().PendingCaption = QStringLiteral(" 关联 ") + billNo + QStringLiteral(" 领料信息");
    TQryBillOut_F form;
    // Limits every statement of this form to the given bill in the current unit.
    form.FixedWhere += salesdoc::BuildBillOfUnitWhere(billNo, state().CurComUnit_ID);
    for (QAction* item : {form.NEditSettle, form.NEditSettle2, form.NViewSettle})
        item->setVisible(false);
    form.NLink->menuAction()->setVisible(false);
    form.RunQuery();
    // After the search, the column rules are applied to both grids, line rules included.
    form.SetColumnVisibility();
    form.showModal();
}

} // namespace TDBVar
