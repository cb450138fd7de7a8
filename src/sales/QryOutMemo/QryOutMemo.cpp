/*
 * The outbound-lines query window: the constructor builds the buttons and the grid's popup
 * commands, puts the grid columns in field order with counts and totals, then hides what the
 * parameters and price rights rule out. Focus changes and every reopening of QSearch drive
 * UpdateButtonStates, which enables commands from the row count, the audit state and values of the
 * focused row. Edit, audit, special-item and view all go through openBill with a mode letter.
 * Look-ups, printing, invoicing and row delete act on the focused row, and where data changes the
 * same statement is reopened and the states refreshed.
 */
#include "sales/QryOutMemo/QryOutMemo.h"

#include "core/controls/SMEdit.h"
#include "core/grids/GridColumns.h"
#include "core/grids/GridFormats.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "documents/BillEntry/BillEntryForm.h"
#include "documents/BillEntry/Openers.h"
#include "partners/PartnerLists/PartnerLists.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "purchasing/Shared/QueryGrids.h"
#include "sales/OutboundDelete/OutboundDelete.h"
#include "sales/OutboundQuery/OutboundQuerySql.h"
#include "sales/QryOutMemo/QryOutMemoSql.h"
#include "shell/Menu/MainMenu.h"
#include "shell/Menu/Openers.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <tuple>

namespace {

// Only 'Y' counts as the returns kind; the date and bill-number captions switch on it.
bool returnsKind(QChar outKind) {
    return outKind == QLatin1Char('Y');
}

// Brace-initialised in declaration order, so the four operator flags must stay in the order
// OutMemoPriceRights declares its members.
sales::OutMemoPriceRights priceRights() {
    return {TsOperator.P1, TsOperator.P2, TsOperator.P5, TsOperator.P6};
}

// Tags: 1 code, 2 date, else text; the frame makes numeric fields numbers.
QList<QueryField> lineFields(QChar outKind) {
    const QString goods = TSysPara.GoodsWord;
    const bool returns = returnsKind(outKind);
    // With JobPriceSale "Y" the retail price column is captioned as the wholesale price.
    const bool wholesale = TSysPara.JobPriceSale == QLatin1String("Y");
    // An empty SellerTitle falls back to "业务员" for the Co_Seller caption.
    const QString seller = TSysPara.SellerTitle.isEmpty() ? QStringLiteral("业务员") : TSysPara.SellerTitle;
    // The order of this list is also the grid's column order: arrangeGrid moves columns into place
    // in this sequence.
    return {
        {"CurState", "当前状态"},
        {"InvoiceState", "开票状态"},
        {"Audit_State", "审核状态"},
        {"oBillType_Name", "单据种类", 1},
        {"StorePos_Name", "仓库", 1},
        {"OutBase_No", returns ? "退货单号" : "出库单号"},
        {"Order_ID", "序号"},
        {"Material_ID", goods + "号"},
        {"Material_Name", goods + "名称", 1},
        {"Material_Pattern", "规格型号"},
        {"MaterialUnit_Name", "单位", 1},
        {"Batch_No", "批号"},
        {"Create_Date", "生产日期", 2},
        {"Valid_Date", "有效期至"},
        {"PerOut_Date", returns ? "退货日期" : "出库日期", 2},
        {"PerOut_Num", "出库数量"},
        {"Retail_Price", wholesale ? "批发价" : "零售单价"},
        {"Sell_Amt", "零售金额"},
        {"Out_UnitPrice", "出库单价"},
        {"Out_Agio", TSysPara.DiscountWord},
        {"FitPrice", "优惠额"},
        {"In_Amt", "成本额"},
        {"CurOut_Amt", "销售金额"},
        {"Score_Amt", "会员积分"},
        {"CardFee", "刷卡扣费"},
        {"InvoiceFee", "开发票税"},
        {"Profit_Amt", "利润额"},
        {"Out_Tax", "税率%"},
        {"Invoice_No", "票据号"},
        {"ClientType_Name", "客户类别", 1},
        {"Client_Property", "客户属性"},
        {"Client_ID2", "客户编号"},
        {"Client_Name", "客户", 1},
        {"SupplierCom_Name", "供应商", 1},
        {"Co_Seller", seller},
        {"AmtMode_Name", "付款方式", 1},
        {"oBizType_Name", "业务类型", 1},
        {"Audit_Date", "审核日期", 2},
        {"Audit_Man", "审核人"},
        {"Out_Name", "经手人"},
        {"Check_Man", "复核员"},
        {"Chk_Man", "质检员"},
        {"Keep_Man", "保管员"},
        {"Acc_Man", "会计"},
        {"MaterialBigType_Name", "大类", 1},
        {"MidType_Name", "中类", 1},
        {"MaterialTinyType_Name", "小类", 1},
        {"In_Date", "入库日期", 2},
        {"Unit_Price", "入库单价"},
        {"Color_Name", "颜色", 1},
        {"ReagentType_Name", "剂型", 1},
        {"Create_Addr", TSysPara.OriginWord},
        {"Fix_No", "报修单号"},
        {"IsAgentSale", "是否代销"},
        {"OBat_No", "出库批号"},
        {"Row_Remark", "备注"},
        {"Protect_Month", "保质期(月)"},
        {"Bar_No", "条码号"},
        {"TrafficMode_Name", "运输方式", 1},
        {"Traffic_ToAmt", "运费算应收"},
        {"City_Name", "城市"},
        {"Receive_Man", "收货人"},
        {"MediFlow_Code", "药品流通监管码"},
        {"Price_No", "报价单号"},
        {"Pact_No", "合同编号"},
        {"Hold_No", "预留单号"},
        {"OutRemark", "说明"},
        {"Tel", "电话"},
        {"Sex", "性别"},
        {"IDcard", "身份证号"},
        {"Post_Addr", "通讯地址"},
        {"Leaguer_Card", "会员卡号"},
        {"RowNo", "行号"},
        {"Input_Man", "录入人"},
        {"Input_Date", "录入日期", 2},
        {"Input_Time", "时间"},
        {"Input_DateTime", "录入时间"},
        {"outList_No", "入库序号"},
        {"OutInWare_No", "入库单号"},
        {"Car_No", "车牌号"},
        {"Car_Type", "车型"},
        {"Car_KM", "行驶里程"},
        {"Work_Man", "主修工"},
        {"Settle_Date", "结算日期", 2},
        {"DrawMate_Man", "领料人"},
    };
}

// The date box filters PerOut_Date, and its caption follows the returns kind the same way
// setReturnCaptions does later.
QueryWindowOptions lineOptions(QChar outKind) {
    QueryWindowOptions options;
    options.dateColumn = QStringLiteral("PerOut_Date");
    options.dateCaption =
        returnsKind(outKind) ? QStringLiteral("退货日期 从") : QStringLiteral("出库日期 从");
    options.addConditionButton = true;
    options.carNumberBox = true;
    return options;
}

// Each field here gets a sum both in the footer and in the group summaries; OutBase_No is counted
// separately in arrangeGrid.
const char* const lineSums[] = {"PerOut_Num", "Sell_Amt", "FitPrice",   "In_Amt",     "CurOut_Amt",
                                "Score_Amt",  "CardFee",  "InvoiceFee", "Profit_Amt", "Traffic_ToAmt"};

} // namespace

// The base class is built before OutKind, so the opener's kind is read again for each base
// argument; all reads must agree for fields, options and filters to match.
TQryOutMemo_F::TQryOutMemo_F(const QString& instanceName)
    : QueryWindow(instanceName, sales::OutMemoLineBaseSql(), lineFields(TDBVar::openKinds().OutKind),
                  lineOptions(TDBVar::openKinds().OutKind)),
      OutKind(TDBVar::openKinds().OutKind) {
    // buildCommands must run before SetFieldVisibilities, which finds the new buttons and actions
    // by object name and reads NAudit, NFW and NAuditSeparator.
    buildCommands();
    arrangeGrid();
    dxDBGrid1->setToolTip(QStringLiteral("点击右键可弹出菜单"));
    SetFieldVisibilities();
    TDBVar::FillMissingBillTypes(QLatin1Char('O'));
}

void TQryOutMemo_F::buildCommands() {
    // Grows the panel by 32 pixels to make room for the button row placed at y 122.
    Panel1->setFixedHeight(Panel1->height() + 32);
    ui::place(Panel1,
              {
                  {"BtnOutmemo", ui::make<QPushButton>(BtnOutmemo), "修改&E", {8, 122, 80, 26}},
                  {"btnAudit", ui::make<QPushButton>(btnAudit), "审核&U", {92, 122, 80, 26}},
                  {"btnPrintOut", ui::make<QPushButton>(btnPrintOut), "打印出库单&P", {176, 122, 100, 26}},
                  {"btnPrintBan", ui::make<QPushButton>(btnPrintBan), "打印结算单&B", {280, 122, 100, 26}},
                  {"btnLinkIn", ui::make<QPushButton>(btnLinkIn), "关联入库信息&H", {384, 122, 110, 26}},
              });
    lCar_No = new QLabel(QStringLiteral("车牌号"), Panel1);
    lCar_No->setObjectName(QStringLiteral("lCar_No"));
    // Places the label 44 pixels left of the car number edit and 4 pixels lower, so it lines up
    // with the edit's text.
    lCar_No->setGeometry(eCar_No->x() - 44, eCar_No->y() + 4, 42, 16);
    eCar_No->setPlaceholderText(QString());
    // The buttons start disabled; UpdateButtonStates enables them once the query is open.
    for (QPushButton* button : {BtnOutmemo, btnAudit, btnPrintOut, btnPrintBan, btnLinkIn})
        button->setEnabled(false);

    // Collects the window's top-level menu items so they can be inserted together ahead of the
    // frame's own block.
    QList<QAction*> own;
    // Each item is parented to the popup, added to the grid and given a widget-with-children
    // shortcut context, so its shortcut fires while the grid has focus; the action is returned so
    // callers can chain setCheckable.
    const auto item = [this, &own](QAction*& member, const char* name, const QString& caption,
                                   const QKeySequence& shortcut = {}) {
        member = new QAction(caption, pmdxGrid);
        member->setObjectName(QLatin1String(name));
        member->setShortcut(shortcut);
        member->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        dxDBGrid1->addAction(member);
        own << member;
        return member;
    };
    const auto separator = [this, &own] {
        auto* line = new QAction(pmdxGrid);
        line->setSeparator(true);
        own << line;
        return line;
    };
    // Only the submenu's own action goes into own; its entries are added to the submenu by
    // subItem.
    const auto subMenu = [this, &own](QAction*& member, const char* name, const QString& caption) {
        auto* menu = new QMenu(caption, pmdxGrid);
        member = menu->menuAction();
        member->setObjectName(QLatin1String(name));
        own << member;
        return menu;
    };
    // Submenu entries are not collected in own because they live inside their submenu, but they
    // are still added to the grid so their shortcuts work.
    const auto subItem = [this](QMenu* menu, QAction*& member, const char* name, const QString& caption,
                                const QKeySequence& shortcut = {}) {
        member = menu->addAction(caption);
        member->setObjectName(QLatin1String(name));
        member->setShortcut(shortcut);
        member->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        dxDBGrid1->addAction(member);
    };
    item(NInvoiceNum, "NInvoiceNum", QStringLiteral("销售开票"), QKeySequence(Qt::CTRL | Qt::Key_F12));
    item(NAudit, "NAudit", QStringLiteral("审核"), QKeySequence(Qt::Key_F10));
    // Kept so SetFieldVisibilities can hide this separator when the items around it are hidden.
    NAuditSeparator = separator();
    item(NOutView, "NOutView", QStringLiteral("浏览出货明细"), QKeySequence(Qt::Key_F5));
    item(NOutModify, "NOutModify", QStringLiteral("修改出货明细"), QKeySequence(Qt::Key_F2));
    item(NModiAmtMode, "NModiAmtMode", QStringLiteral("修改特殊项"));
    item(NAllPaper, "NAllPaper", QStringLiteral("显示所有单据"))->setCheckable(true);
    item(NIsPrice, "NIsPrice", QStringLiteral("隐含价格"), QKeySequence(Qt::CTRL | Qt::Key_D))
        ->setCheckable(true);
    // The price switch answers anywhere in the window.
    addAction(NIsPrice);
    separator();
    item(NRemainNum, "NRemainNum", QStringLiteral("库存数量"), QKeySequence(Qt::Key_F3));
    item(NMaterial, "NMaterial", TSysPara.GoodsWord + QStringLiteral("字典"));
    item(NPatternNum, "NPatternNum", QStringLiteral("同型号有库存的..."));
    QMenu* links = subMenu(NLink, "NLink", QStringLiteral("关联"));
    subItem(links, NLinkIn, "NLinkIn", QStringLiteral("入库信息"), QKeySequence(Qt::CTRL | Qt::Key_F2));
    subItem(links, NCarFix, "NCarFix", QStringLiteral("报修信息"));
    subItem(links, NSettle, "NSettle", QStringLiteral("结算信息"));
    QMenu* histories = subMenu(NHis, "NHis", QStringLiteral("历史"));
    subItem(histories, NInOutHis, "NInOutHis", QStringLiteral("出/入库历史"));
    subItem(histories, NInHis, "NInHis", QStringLiteral("入库历史"));
    subItem(histories, NOutHis, "NOutHis", QStringLiteral("出库历史"));
    item(NHoldNum, "NHoldNum", QStringLiteral("预留数量"));
    item(NFW, "NFW", QStringLiteral("显示服务项目"))->setCheckable(true);
    // Services are shown by default; FormFilters passes this tick on as showServices.
    NFW->setChecked(true);
    // The window's own items come before the frame's block, the row delete
    // and the conversion after it.
    QAction* block = pmdxGrid->actions().value(0);
    pmdxGrid->insertActions(block, own);
    pmdxGrid->insertSeparator(block);
    pmdxGrid->addSeparator();
    NDelRow = pmdxGrid->addAction(QStringLiteral("删除当前行"));
    NDelRow->setObjectName(QStringLiteral("NDelRow"));
    N7 = pmdxGrid->addAction(QStringLiteral("从子表转换数据"));
    N7->setObjectName(QStringLiteral("N7"));
    // These stay disabled until UpdateButtonStates sees an open query; NPatternNum, NAllPaper,
    // NIsPrice and NFW are not in the list and stay enabled.
    for (QAction* command : {NInvoiceNum, NAudit, NOutView, NOutModify, NModiAmtMode, NRemainNum, NMaterial,
                             NLinkIn, NCarFix, NSettle, NInOutHis, NInHis, NOutHis, NHoldNum})
        command->setEnabled(false);

    using Handler = void (TQryOutMemo_F::*)();
    // Binds each button or action to its handler; edit, audit and linked-inbound each have both a
    // button and a menu item on the same handler.
    for (auto [sender, handler] : {
             std::tuple<QObject*, Handler>{BtnOutmemo, &TQryOutMemo_F::BtnOutmemoClick},
             {NOutModify, &TQryOutMemo_F::BtnOutmemoClick},
             {btnAudit, &TQryOutMemo_F::btnAuditClick},
             {NAudit, &TQryOutMemo_F::btnAuditClick},
             {NModiAmtMode, &TQryOutMemo_F::NModiAmtModeClick},
             {NOutView, &TQryOutMemo_F::NOutViewClick},
             {btnPrintOut, &TQryOutMemo_F::btnPrintOutClick},
             {btnPrintBan, &TQryOutMemo_F::btnPrintBanClick},
             {NInvoiceNum, &TQryOutMemo_F::NInvoiceNumClick},
             {NLinkIn, &TQryOutMemo_F::NLinkInClick},
             {btnLinkIn, &TQryOutMemo_F::NLinkInClick},
             {NCarFix, &TQryOutMemo_F::NCarFixClick},
             {NSettle, &TQryOutMemo_F::NSettleClick},
             {NInOutHis, &TQryOutMemo_F::NInOutHisClick},
             {NInHis, &TQryOutMemo_F::NInHisClick},
             {NOutHis, &TQryOutMemo_F::NOutHisClick},
             {NRemainNum, &TQryOutMemo_F::NRemainNumClick},
             {NHoldNum, &TQryOutMemo_F::NHoldNumClick},
             {NMaterial, &TQryOutMemo_F::NMaterialClick},
             {NPatternNum, &TQryOutMemo_F::NPatternNumClick},
             {NAllPaper, &TQryOutMemo_F::NAllPaperClick},
             {NIsPrice, &TQryOutMemo_F::NIsPriceClick},
             {NFW, &TQryOutMemo_F::NFWClick},
             {NDelRow, &TQryOutMemo_F::NDelRowClick},
             {N7, &TQryOutMemo_F::N7Click},
         })
        purchasing::OnCommand(this, sender, handler);
    // The query and add buttons take the car number as well.
    for (QPushButton* button : {bAppend, btnAddCondi})
        disconnect(button, &QPushButton::clicked, nullptr, nullptr);
    // The new connections call this class's AddCondition, which adds the car number after the
    // frame's conditions; the add-and-query button then runs the query.
    connect(bAppend, &QPushButton::clicked, this, [this] {
        ui::guarded([this] {
            AddCondition();
            RunQuery();
        });
    });
    connect(btnAddCondi, &QPushButton::clicked, this, [this] { ui::guarded([this] { AddCondition(); }); });
    // Double click takes the same path and guards as the edit button.
    dxDBGrid1->OnDblClick = [this] { ui::guarded([this] { BtnOutmemoClick(); }); };
    // The audit state, CurState and Fix_No differ per row, so every focus change recomputes the
    // command states.
    connect(dxDBGrid1, &grid::DataGrid::focusedChanged, this,
            [this] { ui::guarded([this] { UpdateButtonStates(); }); });
}

// Fields without a grid column are skipped without advancing place, so the found columns stay
// contiguous: if Audit_State had no column, oBillType_Name would move to index 2.
void TQryOutMemo_F::arrangeGrid() {
    grid::DataGrid& grid = *dxDBGrid1;
    int place = 0;
    for (const QueryField& field : lineFields(OutKind)) {
        const int at = grid.columnOfField(field.name);
        if (at >= 0)
            grid.moveColumn(at, place++);
    }
    // The bill-number footer counts records, starting from the caption "记录数 0"; the group
    // summaries repeat the footer's count and sums.
    purchasing::SetColumnFooter(grid, "OutBase_No", grid::SummaryKind::Count, QStringLiteral("记录数 0"));
    QList<grid::GroupSummaryItem> groups = {
        {"OutBase_No", grid::SummaryKind::Count, QStringLiteral("记录数 0")}};
    for (const char* sum : lineSums) {
        purchasing::SetColumnFooter(grid, sum, grid::SummaryKind::Sum);
        groups << grid::GroupSummaryItem{QLatin1String(sum), grid::SummaryKind::Sum, {}};
    }
    grid.setGroupSummary(groups);
    grid.setFooterVisible(true);
    grid.columnsChanged();
    TMVars::SetGridSummaryFormats(grid);
}

// Only rules that are not shown act: they hide their fields unless columnOnly is set, then hide
// each control by object name, trying a widget first and an action second.
void TQryOutMemo_F::SetFieldVisibilities() {
    for (const sales::OutMemoVisibilityRule& rule : sales::OutMemoVisibilityRules(TSysPara, priceRights())) {
        if (rule.shown)
            continue;
        if (!rule.columnOnly) {
            for (const QString& field : rule.fields)
                SetFieldVisibility(field, false);
        }
        for (const QString& control : rule.controls) {
            if (auto* widget = findChild<QWidget*>(control))
                widget->setVisible(false);
            else if (auto* action = findChild<QAction*>(control))
                action->setVisible(false);
        }
    }
    // The separator stays when either NAudit or NFW remains visible.
    NAuditSeparator->setVisible(NAudit->isVisible() || NFW->isVisible());
}

// Unlike SetFieldVisibilities this touches grid columns only, named by the grid's object name plus
// the field, and columnOnly rules apply here too.
void TQryOutMemo_F::SetColumnVisibility() {
    grid::DataGrid& grid = *dxDBGrid1;
    for (const sales::OutMemoVisibilityRule& rule : sales::OutMemoVisibilityRules(TSysPara, priceRights())) {
        if (rule.shown)
            continue;
        for (const QString& field : rule.fields)
            TMVars::SetColumnShown(grid, grid.objectName() + field, false);
    }
}

// The car number is added only when its edit is shown and non-empty and addCarNumber reports it
// added something; only then is the condition list rebuilt from all texts and the back button
// enabled.
void TQryOutMemo_F::AddCondition() {
    QueryWindow::AddCondition();
    const QString car = eCar_No->text().trimmed();
    if (!eCar_No->isHidden() && !car.isEmpty() && WhereList.addCarNumber(car)) {
        eSql->clear();
        eSql->addItems(WhereList.texts());
        bBack->setEnabled(true);
    }
}

// Limits the rows to the operator's own data according to the VT and XF rights and the operator's
// name.
QString TQryOutMemo_F::RightsLimits() const {
    return sales::BuildOutboundOwnDataLimits(TsOperator.VT, TsOperator.XF, TsOperator.Operator_Name);
}

QString TQryOutMemo_F::FormFilters() const {
    sales::OutMemoLineFilters filters;
    filters.outKind = OutKind;
    // The linked-rows windows are known by their caption.
    filters.kindFiltered =
        NAllPaper->isVisible() && !NAllPaper->isChecked() && !windowTitle().contains(QStringLiteral("关联"));
    filters.showServices = NFW->isChecked();
    filters.fixedWhere = FixedWhere;
    return sales::BuildOutMemoLineFilters(filters);
}

QString TQryOutMemo_F::ShowAllSql() const {
    return QueryWindow::ShowAllSql() + FixedWhere;
}

// False both before the query opens and when it returns no rows.
bool TQryOutMemo_F::hasRows() const {
    return QSearch.isOpen() && QSearch.recordCount() > 0;
}

QString TQryOutMemo_F::currentText(const QString& field) const {
    return partners::FocusedListText(*this, field);
}

sales::OutboundRow TQryOutMemo_F::currentRow() const {
    return sales::ReadOutboundRow(QSearch, purchasing::FocusedRecordOf(QSearch, *dxDBGrid1));
}

// UpdateCommands runs after each opening of the query.
void TQryOutMemo_F::UpdateCommands() {
    // Every opening makes the fields anew: amounts and quantities get their
    // display formats again.
    if (QSearch.isOpen())
        TMVars::SetQueryFieldFormats(QSearch);
    UpdateButtonStates();
}

// Nothing changes while the query is closed, so the states from before stay in place.
void TQryOutMemo_F::UpdateButtonStates() {
    if (!QSearch.isOpen())
        return;
    const bool rows = QSearch.recordCount() > 0;
    // The print button is only ever switched on here, and printable follows its state; the
    // print-dependent buttons and look-ups copy it.
    if (rows)
        btnPrintOut->setEnabled(true);
    BtnOutmemo->setEnabled(rows);
    const bool printable = btnPrintOut->isEnabled();
    for (QWidget* button : {static_cast<QWidget*>(btnPrintBan), static_cast<QWidget*>(btnLinkIn)})
        button->setEnabled(printable);
    for (QAction* command :
         {NOutHis, NRemainNum, NMaterial, NHoldNum, NInHis, NInOutHis, NLinkIn, NInvoiceNum})
        command->setEnabled(printable);
    // With audit shown, edit and audit are open only for rows whose audit state is neither "通过"
    // nor "不需审"; a row in state "通过" disables both, overriding the rows-based edit state set
    // above.
    if (!btnAudit->isHidden()) {
        const QString state = currentText(QStringLiteral("Audit_State"));
        const bool open = rows && state != QStringLiteral("通过") && state != QStringLiteral("不需审");
        BtnOutmemo->setEnabled(open);
        btnAudit->setEnabled(open);
        NAudit->setEnabled(open);
    }
    // Follows the edit button after the audit check, so menu edit and button edit stay in step.
    NOutModify->setEnabled(BtnOutmemo->isEnabled());
    NOutView->setEnabled(rows);
    NModiAmtMode->setEnabled(rows);
    // Settlement opens only for a row in state "已结算", repair info only for a row with a repair
    // order number; hidden items are left as they are.
    if (NSettle->isVisible())
        NSettle->setEnabled(rows && currentText(QStringLiteral("CurState")) == QStringLiteral("已结算"));
    if (NCarFix->isVisible())
        NCarFix->setEnabled(rows && !currentText(QStringLiteral("Fix_No")).isEmpty());
}

// BillSaved is cleared first so the flag reflects only this opening; the states are recomputed
// only when the bill was saved, while FormActivate runs either way.
void TQryOutMemo_F::openBill(QChar mode) {
    if (!hasRows())
        return;
    purchasing::MoveToFocusedRecord(QSearch, *dxDBGrid1);
    TDBVar::BillSaved = false;
    TDBVar::OpenStockOutBill(QSearch, dxDBGrid1, mode);
    if (TDBVar::BillSaved)
        UpdateButtonStates();
    FormActivate();
}

// The button and double click also check NOutModify, so hiding or disabling that menu item blocks
// every edit path; the "BY" right is checked before the bill opens.
void TQryOutMemo_F::BtnOutmemoClick() {
    if (!NOutModify->isVisible() || !NOutModify->isEnabled() || !hasRows())
        return;
    if (TDBVar::CheckRight(QStringLiteral("BY")))
        openBill(QLatin1Char('E'));
}

// A hidden audit button also blocks the NAudit menu path; the "V8" right is checked before the
// bill opens in mode 'V'.
void TQryOutMemo_F::btnAuditClick() {
    if (btnAudit->isHidden() || !btnAudit->isEnabled() || !hasRows())
        return;
    if (TDBVar::CheckRight(QStringLiteral("V8")))
        openBill(QLatin1Char('V'));
}

// Opens the bill in mode 'F' after the "W6" right check.
void TQryOutMemo_F::NModiAmtModeClick() {
    if (NModiAmtMode->isEnabled() && hasRows() && TDBVar::CheckRight(QStringLiteral("W6")))
        openBill(QLatin1Char('F'));
}

// Viewing checks no right; openBill itself returns when there are no rows.
void TQryOutMemo_F::NOutViewClick() {
    openBill(QLatin1Char('0'));
}

void TQryOutMemo_F::btnPrintOutClick() {
    if (!hasRows())
        return;
    // Prints by the focused row's bill number.
    sales::PrintOutboundBill(currentText(QStringLiteral("OutBase_No")));
    FormActivate();
}

// The settlement sheet gets the list's own statement, conditions included.
void TQryOutMemo_F::btnPrintBanClick() {
    if (!hasRows())
        return;
    // The list's whole statement is passed so the sheet matches what the grid shows.
    sales::PrintSettlementSheet(QSearch.sql(), currentText(QStringLiteral("OutBase_No")));
    FormActivate();
}

void TQryOutMemo_F::NInvoiceNumClick() {
    if (!NInvoiceNum->isVisible() || !hasRows())
        return;
    const sales::OutboundRow row = currentRow();
    // On success the same statement is reopened and the focus moved back to the invoiced line by
    // its Order_ID.
    if (sales::EnterLineInvoice(QStringLiteral("销售开票"), row)) {
        reopen();
        partners::LocateListRow(*this, QStringLiteral("Order_ID"), row.lineNo);
        UpdateButtonStates();
    }
    FormActivate();
}

// The three histories also get the focused row's store; every other look-up gets an empty string.
void TQryOutMemo_F::lookUp(sales::OutboundLookUp what) {
    if (!hasRows())
        return;
    const sales::OutboundRow row = currentRow();
    const bool history = what == sales::OutboundLookUp::InOutHistory ||
                         what == sales::OutboundLookUp::InHistory ||
                         what == sales::OutboundLookUp::OutHistory;
    sales::RunOutboundLookUp(what, row, history ? sales::ReadOutboundRowStore(row) : QString());
    FormActivate();
}

void TQryOutMemo_F::NLinkInClick() {
    lookUp(sales::OutboundLookUp::LinkedInbound);
}

// Repeats the condition UpdateButtonStates enables this item on, so the handler acts only on a row
// with a repair order number.
void TQryOutMemo_F::NCarFixClick() {
    if (NCarFix->isVisible() && !currentText(QStringLiteral("Fix_No")).isEmpty())
        lookUp(sales::OutboundLookUp::RepairOrder);
}

// Repeats the enablement condition: only a row in state "已结算" has a settlement to show.
void TQryOutMemo_F::NSettleClick() {
    if (NSettle->isVisible() && currentText(QStringLiteral("CurState")) == QStringLiteral("已结算"))
        lookUp(sales::OutboundLookUp::Settlement);
}

void TQryOutMemo_F::NInOutHisClick() {
    lookUp(sales::OutboundLookUp::InOutHistory);
}

void TQryOutMemo_F::NInHisClick() {
    lookUp(sales::OutboundLookUp::InHistory);
}

void TQryOutMemo_F::NOutHisClick() {
    lookUp(sales::OutboundLookUp::OutHistory);
}

void TQryOutMemo_F::NRemainNumClick() {
    lookUp(sales::OutboundLookUp::StockOnHand);
}

void TQryOutMemo_F::NHoldNumClick() {
    if (NHoldNum->isVisible())
        lookUp(sales::OutboundLookUp::HeldQuantity);
}

void TQryOutMemo_F::NMaterialClick() {
    lookUp(sales::OutboundLookUp::GoodsRecord);
}

void TQryOutMemo_F::NPatternNumClick() {
    lookUp(sales::OutboundLookUp::SamePattern);
}

// Switches the date box caption and, for bill date and bill number, both the grid caption and the
// dataset's display label, so they stay in step.
void TQryOutMemo_F::setReturnCaptions(bool returns) {
    cbDate->setText(returns ? QStringLiteral("退货日期 从") : QStringLiteral("出库日期 从"));
    for (auto [field, out, back] : {std::tuple{"PerOut_Date", "出库日期", "退货日期"},
                                    std::tuple{"OutBase_No", "出库单号", "退货单号"}}) {
        const QString label = QString::fromUtf8(returns ? back : out);
        if (grid::DataGridColumn* column = purchasing::ColumnOf(*dxDBGrid1, QLatin1String(field)))
            column->caption = label;
        QSearch.setDisplayLabel(QLatin1String(field), label);
    }
    dxDBGrid1->columnsChanged();
}

// Return captions apply only to the returns kind while the all-bills switch is unticked; with it
// ticked every kind is listed and the outbound captions apply. The query reruns because
// FormFilters reads the tick.
void TQryOutMemo_F::NAllPaperClick() {
    setReturnCaptions(returnsKind(OutKind) && !NAllPaper->isChecked());
    RunQuery();
}

// Unticked, a price column shows again only where the operator's rights and
// the parameters let it show.
void TQryOutMemo_F::NIsPriceClick() {
    // Ticked hides every price column; unticked shows a column only if the system has not hidden
    // it.
    grid::DataGrid& grid = *dxDBGrid1;
    const bool hidden = NIsPrice->isChecked();
    for (const QString& field : sales::OutMemoPriceColumns()) {
        if (grid::DataGridColumn* column = purchasing::ColumnOf(grid, field))
            column->visible = !hidden && !column->systemHidden();
    }
    grid.columnsChanged();
}

void TQryOutMemo_F::NFWClick() {
    RunQuery();
}

// Reopens with the statement already in use, so conditions and filters are kept.
void TQryOutMemo_F::reopen() {
    TMVars::OpenQuery(QSearch, QSearch.sql());
    dxDBGrid1->refresh();
}

void TQryOutMemo_F::NDelRowClick() {
    // A row without its line number would name the whole bill.
    const QString line = currentText(QStringLiteral("Order_ID"));
    if (!hasRows() || line.isEmpty())
        return;
    // The target names the bill and its line number; nothing is reopened when the delete reports
    // failure.
    const outbound::OutboundDeleteTarget target{currentText(QStringLiteral("OutBase_No")), line};
    if (!outbound::DeleteOutboundRows(target, this))
        return;
    reopen();
    UpdateButtonStates();
}

// Hands the conversion to the outbound module with this window as parent.
void TQryOutMemo_F::N7Click() {
    outbound::ConvertOutboundFromPoints(this);
}
