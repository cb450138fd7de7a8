/*
 * Lists the current unit's stock-in lines in a query window and lets the user act on the focused
 * line. The constructor hands the frame the audit base statement, the condition fields and the
 * date options. It then adds the buttons and popup items, orders the grid and hides conditions the
 * parameters switch off. UpdateCommands runs on every focus change and enables commands by whether
 * there are rows, the row's audit state and its bill kind. Each handler reads the focused row
 * through currentText, opens a bill form, report or history, and after a save or delete reopens
 * QSearch with its own statement so the grid shows the change.
 */
#include "purchasing/QryAuditor/QryAuditor.h"

#include "codes/Histories/Histories.h"
#include "codes/Openers/Openers.h"
#include "core/grids/GridColumns.h"
#include "core/grids/GridFormats.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/services/InvoiceServices.h"
#include "core/services/LaterServices.h"
#include "core/services/PrintServices.h"
#include "core/sql/SqlExec.h"
#include "documents/BillEntry/BillEntryForm.h"
#include "documents/BillEntry/Openers.h"
#include "partners/PartnerLists/PartnerLists.h"
#include "platform/db/SqlText.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "purchasing/InboundDelete/InboundDelete.h"
#include "purchasing/QryAuditor/QryAuditorSql.h"
#include "shell/Menu/MainMenu.h"
#include "shell/Menu/Openers.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>

#include <algorithm>

namespace {

// A parameter counts as on only when it holds exactly "Y"; empty or any other text is off.
bool lineQuerySwitch(const QString& value) {
    return value == QLatin1String("Y");
}

// Only the kind letter 'Y' switches captions to the returns wording (退货日期, 退货单号); every other
// letter keeps the stock-in wording.
bool lineQueryReturns(QChar inKind) {
    return inKind == QLatin1Char('Y');
}

// Product kinds '1', '3' and '5' are the ones for which lineQueryRules keeps ReagentType_Name,
// Gen_Name and Authorize_No.
bool lineQueryGsp() {
    const QChar kind = TSysPara.ProductKind;
    return kind == QLatin1Char('1') || kind == QLatin1Char('3') || kind == QLatin1Char('5');
}

// Tags: 1 code, 2 date, else text; the frame makes numeric fields numbers.
QList<QueryField> auditorFields(QChar inKind) {
    const QString goods = TSysPara.GoodsWord;
    const bool returns = lineQueryReturns(inKind);
    return {
        {"Audit_State", "审核状态", 1},
        {"iBillType_Name", "单据种类", 1},
        {"In_Date", returns ? "退货日期" : "入库日期", 2},
        {"StorePos_Name", "仓库", 1},
        {"Material_ID", goods + "号"},
        {"Material_Name", goods + "名称", 1},
        {"Material_Pattern", "规格型号"},
        {"InWare_No", returns ? "退货单号" : "入库单号"},
        {"Invoice_No", "票据号"},
        {"SupplierCom_Name", "供应商", 1},
        {"Unit_Price", "单价"},
        {"Tax_Rate", "税率"},
        {"UnitPrice_Tax", "含税单价"},
        {"sPay_EndDays", "付款期限(天)"},
        {"ShouldPay_Date", "应付款日期", 2},
        {"MaterialBigType_Name", "大类", 1},
        {"MidType_Name", "中类", 1},
        {"MaterialTinyType_Name", "小类", 1},
        {"MaterialUnit_Name", "计量单位", 1},
        {"Create_Addr", TSysPara.OriginWord},
        {"IsAgentSale", "是否代销"},
        {"In_Num", "入库数量"},
        {"Remain_Num", "库存数量"},
        {"Remain_Amt", "库存金额"},
        {"In_Amt", "入库金额"},
        {"List_No", "序号"},
        {"aOrder_ID", "行号"},
        {"InTax_Amt", "含税入库金额"},
        {"Batch_No", "批号"},
        {"Create_Date", "生产日期", 2},
        {"Valid_Date", "有效期至"},
        {"Row_Remark", "备注"},
        {"AmtMode_Name", "付款方式", 1},
        {"Supplier_Com", "供应商编号", 0, false},
        {"Audit_Date", "审核日期", 2},
        {"Audit_Man", "审核人"},
        {"Out_Date", "最新出库日期", 2, false},
        {"Out_Num", "累计出库数量"},
        {"In_Name", "经手人"},
        {"Buy_Man", "采购员"},
        {"Chk_Man", "质检员"},
        {"Keep_Man", "保管员"},
        {"Acc_Man", "会计"},
        {"Color_Name", "颜色", 1},
        {"Retail_Price", "零售价"},
        {"Bar_No", "条码号"},
        {"Face_Quali", "外观质量"},
        {"Chk_Conclu", "验收结论"},
        {"ReagentType_Name", "剂型", 1},
        {"Authorize_No", "批准文号"},
        {"Reg_Mark", "注册商标"},
        {"Gen_Name", TSysPara.ProductKind == QLatin1Char('5') ? "商品名" : "通用名称"},
        {"Pre_RetailPrice", "预定零售价"},
        {"Pre_JobPrice", "预定批发价"},
        {"Input_Man", "录入人"},
        {"Input_Date", "录入日期", 2},
        {"Input_Time", "时间"},
        {"Indent_No", "采购订单号"},
        {"Receipt_No", "采购回执单号"},
        {"InRemark", "说明"},
        {"HeadOutBase_No", "供应商出库单号"},
        {"Head_No", "来源单号"},
        {"StorePos_ID", "仓库编号"},
    };
}

// The date range works on In_Date, and its caption follows the same returns rule that
// setDateCaptions later applies to the In_Date column.
QueryWindowOptions auditorOptions(QChar inKind) {
    QueryWindowOptions options;
    options.dateColumn = QStringLiteral("In_Date");
    options.dateCaption =
        lineQueryReturns(inKind) ? QStringLiteral("退货日期 从") : QStringLiteral("入库日期 从");
    options.addConditionButton = true;
    return options;
}

// The grid's column order: arrangeGrid moves each listed field, when the grid has it, to the next
// free place, so a missing field takes no place and the ones after it close up; query columns not
// listed here end up after these.
const char* const lineQueryColumns[] = {
    "Audit_State",
    "iBillType_Name",
    "InWare_No",
    "In_Date",
    "StorePos_Name",
    "SupplierCom_Name",
    "Batch_No",
    "Create_Date",
    "Valid_Date",
    "Material_ID",
    "Material_Name",
    "Material_Pattern",
    "MaterialUnit_Name",
    "In_Num",
    "Unit_Price",
    "Remain_Num",
    "Remain_Amt",
    "Invoice_No",
    "MaterialBigType_Name",
    "MidType_Name",
    "MaterialTinyType_Name",
    "Create_Addr",
    "IsAgentSale",
    "In_Amt",
    "Out_Num",
    "Out_Date",
    "Tax_Rate",
    "UnitPrice_Tax",
    "InTax_Amt",
    "sPay_EndDays",
    "ShouldPay_Date",
    "AmtMode_Name",
    "Audit_Man",
    "Audit_Date",
    "In_Name",
    "Buy_Man",
    "Chk_Man",
    "Keep_Man",
    "Acc_Man",
    "List_No",
    "aOrder_ID",
    "Color_Name",
    "Retail_Price",
    "Row_Remark",
    "Bar_No",
    "Face_Quali",
    "Chk_Conclu",
    "ReagentType_Name",
    "Gen_Name",
    "Pre_RetailPrice",
    "Pre_JobPrice",
    "Authorize_No",
    "Reg_Mark",
    "Input_Man",
    "Input_Date",
    "Input_Time",
    "HeadOutBase_No",
    "Supplier_Com",
    "Head_No",
    "Indent_No",
    "Receipt_No",
    "InRemark",
    "StorePos_ID",
};

// Summed in the footer where the grid has the column, and in every group summary whether or not it
// does.
const char* const lineQuerySums[] = {"In_Num", "Remain_Num", "Remain_Amt", "In_Amt", "Out_Num", "InTax_Amt"};

// The columns and fields the parameters, the product kind and the price
// rights decide, shared by the field list and the grid.
struct LineQueryRule {
    // The field name as the query returns it, used both for the condition list and the grid
    // column.
    const char* field;
    // False hides the field; true leaves it as the frame has it, so a rule never forces a field
    // back into view.
    bool shown;
};

// Example: with HideInTax "Y", tax is false and Tax_Rate disappears from both conditions and grid;
// the three audit fields follow Need_InAudit together, and In_Amt and Remain_Amt need the P1
// right.
QList<LineQueryRule> lineQueryRules() {
    const bool tax = !lineQuerySwitch(TSysPara.HideInTax);
    return {
        {"Authorize_No", lineQueryGsp() || lineQuerySwitch(TSysPara.ViewAuthorNo)},
        {"ReagentType_Name", lineQueryGsp()},
        {"Gen_Name", lineQueryGsp()},
        {"Bar_No", lineQuerySwitch(TSysPara.ScanBar)},
        {"Tax_Rate", tax},
        {"Pre_RetailPrice", lineQuerySwitch(TSysPara.ViewPreRetailPrice) && TsOperator.P2},
        {"Pre_JobPrice", lineQuerySwitch(TSysPara.ViewPreJobPrice) && TsOperator.P3},
        {"AmtMode_Name", !lineQuerySwitch(TSysPara.HideAmtMode)},
        {"Audit_Man", lineQuerySwitch(TSysPara.Need_InAudit)},
        {"Audit_Date", lineQuerySwitch(TSysPara.Need_InAudit)},
        {"Audit_State", lineQuerySwitch(TSysPara.Need_InAudit)},
        {"IsAgentSale", lineQuerySwitch(TSysPara.AgentSale)},
        {"Chk_Man", lineQuerySwitch(TSysPara.ViewChkMan)},
        {"Keep_Man", lineQuerySwitch(TSysPara.ViewKeepMan)},
        {"Acc_Man", lineQuerySwitch(TSysPara.ViewAccMan)},
        {"Buy_Man", lineQuerySwitch(TSysPara.ViewBuyMan)},
        {"MidType_Name", lineQuerySwitch(TSysPara.FourDir)},
        {"Batch_No", lineQuerySwitch(TSysPara.ViewBatch_No)},
        {"Valid_Date", lineQuerySwitch(TSysPara.ViewValid_Date)},
        {"Color_Name", !lineQuerySwitch(TSysPara.PF7)},
        {"Create_Date", lineQuerySwitch(TSysPara.ViewCreate_Date)},
        {"Face_Quali", lineQuerySwitch(TSysPara.ViewFace_Quali)},
        {"Chk_Conclu", lineQuerySwitch(TSysPara.ViewChk_Conclu)},
        {"Row_Remark", lineQuerySwitch(TSysPara.ViewRow_Remark)},
        {"Receipt_No", lineQuerySwitch(TSysPara.ViewReceipt)},
        {"In_Amt", TsOperator.P1},
        {"Remain_Amt", TsOperator.P1},
    };
}

// The price columns 隐含价格 hides, each with the right that lets it show.
struct LineQueryPrice {
    // The price column's field name as the grid knows it.
    const char* field;
    // Whether the operator's right lets this column show when 隐含价格 is unticked.
    bool allowed;
};

// P1 guards the cost-side prices and amounts, P2 the retail price, the same rights SetGridColumns
// applies to these columns.
QList<LineQueryPrice> lineQueryPrices() {
    return {{"Unit_Price", TsOperator.P1},
            {"InTax_Amt", TsOperator.P1},
            {"Remain_Amt", TsOperator.P1},
            {"UnitPrice_Tax", TsOperator.P1},
            {"Retail_Price", TsOperator.P2}};
}

} // namespace

// The kind letter is read from TDBVar::openKinds() when the window is built and kept in InKind, so
// the field captions, the date caption and the later filters all use the same letter.
TQryAuditor_F::TQryAuditor_F(const QString& instanceName)
    : QueryWindow(instanceName, purchasing::AuditorBaseSql(), auditorFields(TDBVar::openKinds().InKind),
                  auditorOptions(TDBVar::openKinds().InKind)),
      InKind(TDBVar::openKinds().InKind) {
    // Must come first: NFW, NInvoice, btnAudit and NAudit only exist once buildCommands has made
    // them, and the next lines and SetFieldVisibilities use them.
    buildCommands();
    arrangeGrid();
    NFW->setVisible(!lineQuerySwitch(TSysPara.HideFWItem));
    NInvoice->setVisible(lineQuerySwitch(TSysPara.SaleInvoiceNum));
    SetFieldVisibilities();
    TDBVar::FillMissingBillTypes(QLatin1Char('I'));
}

void TQryAuditor_F::buildCommands() {
    // The panel grows by 32 pixels to make room for the button row placed at y 122.
    Panel1->setFixedHeight(Panel1->height() + 32);
    ui::place(Panel1,
              {
                  {"btnLinkOut", ui::make<QPushButton>(btnLinkOut), "关联出库信息&H", {8, 122, 110, 26}},
                  {"BtnInmemo", ui::make<QPushButton>(BtnInmemo), "修改&E", {122, 122, 80, 26}},
                  {"btnPrintIn", ui::make<QPushButton>(btnPrintIn), "打印入库单&P", {206, 122, 100, 26}},
                  {"btnAudit", ui::make<QPushButton>(btnAudit), "审核&U", {310, 122, 80, 26}},
                  {"btnRemainNum", ui::make<QPushButton>(btnRemainNum), "库存数量表&L", {394, 122, 100, 26}},
              });
    // These start disabled until UpdateCommands sees rows; btnRemainNum stays enabled because its
    // report does not depend on a focused row.
    for (QPushButton* button : {btnLinkOut, BtnInmemo, btnPrintIn, btnAudit})
        button->setEnabled(false);

    QList<QAction*> own;
    // Makes a popup item, registers it on the grid so its shortcut fires while the grid or a child
    // has focus, and collects it in own for insertion at the top of the popup; the returned action
    // lets a caller chain setCheckable.
    const auto item = [this, &own](QAction*& member, const char* name, const char* caption,
                                   const QKeySequence& shortcut = {}) {
        member = new QAction(QString::fromUtf8(caption), pmdxGrid);
        member->setObjectName(QLatin1String(name));
        member->setShortcut(shortcut);
        member->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        dxDBGrid1->addAction(member);
        own << member;
        return member;
    };
    item(NInvoice, "NInvoice", "采购开票", QKeySequence(Qt::CTRL | Qt::Key_F12));
    item(NAudit, "NAudit", "审核", QKeySequence(Qt::Key_F10));
    item(NInBrowse, "NInBrowse", "浏览进货数据", QKeySequence(Qt::Key_F5));
    item(NInModify, "NInModify", "修改进货数据", QKeySequence(Qt::Key_F2));
    item(NSpecial, "NSpecial", "修改特殊项");
    item(NViewAllBill, "NViewAllBill", "显示所有单据")->setCheckable(true);
    item(NHidePrice, "NHidePrice", "隐含价格", QKeySequence(Qt::CTRL | Qt::Key_D))->setCheckable(true);
    item(NFW, "NFW", "显示服务项目")->setCheckable(true);
    // Checked from the start, so services are listed until the user unticks it (FormFilters passes
    // it as showServices).
    NFW->setChecked(true);
    // For a submenu only its menu action goes into own; NLinkOut is also added to the grid
    // separately so Ctrl+F2 works without opening the submenu.
    auto* links = new QMenu(QStringLiteral("关联"), pmdxGrid);
    NLink = links->menuAction();
    NLink->setObjectName(QStringLiteral("NLink"));
    own << NLink;
    NLinkOut = links->addAction(QStringLiteral("出库信息"));
    NLinkOut->setObjectName(QStringLiteral("NLinkOut"));
    NLinkOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F2));
    NLinkOut->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    dxDBGrid1->addAction(NLinkOut);
    item(NRemain, "NRemain", "库存数量", QKeySequence(Qt::Key_F3));
    item(NMaterial, "NMaterial", "");
    NMaterial->setText(TSysPara.GoodsWord + QStringLiteral("字典"));
    auto* histories = new QMenu(QStringLiteral("历史"), pmdxGrid);
    NHis = histories->menuAction();
    NHis->setObjectName(QStringLiteral("NHis"));
    own << NHis;
    // The history items have no shortcuts and are not added to the grid, so they are reachable
    // only through the 历史 submenu.
    for (auto [member, name, caption] :
         {std::tuple{&NInOutHis, "NInOutHis", "出/入库历史"}, std::tuple{&NInHis, "NInHis", "入库历史"},
          std::tuple{&NOutHis, "NOutHis", "出库历史"}}) {
        *member = histories->addAction(QString::fromUtf8(caption));
        (*member)->setObjectName(QLatin1String(name));
    }
    item(NPrintOneLabel, "NPrintOneLabel", "打印单个价签");
    // The window's own items come before the frame's block, the row delete
    // after it.
    QAction* block = pmdxGrid->actions().value(0);
    pmdxGrid->insertActions(block, own);
    pmdxGrid->insertSeparator(block);
    pmdxGrid->addSeparator();
    NDelRow = pmdxGrid->addAction(QStringLiteral("删除当前行"));
    NDelRow->setObjectName(QStringLiteral("NDelRow"));
    // Disabled until UpdateCommands finds rows; NSpecial is not listed here but UpdateCommands
    // sets it from BtnInmemo like the others.
    for (QAction* command : {NInvoice, NAudit, NInBrowse, NInModify, NLinkOut, NRemain, NMaterial, NInOutHis,
                             NInHis, NOutHis, NPrintOneLabel})
        command->setEnabled(false);

    // Every button and popup handler runs inside ui::guarded; the double click and the
    // focus-change hook below do the same.
    const auto click = [this](QPushButton* button, void (TQryAuditor_F::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    const auto trigger = [this](QAction* action, void (TQryAuditor_F::*handler)()) {
        connect(action, &QAction::triggered, this,
                [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    click(BtnInmemo, &TQryAuditor_F::BtnInmemoClick);
    click(btnPrintIn, &TQryAuditor_F::btnPrintInClick);
    click(btnAudit, &TQryAuditor_F::btnAuditClick);
    click(btnRemainNum, &TQryAuditor_F::btnRemainNumClick);
    trigger(NInvoice, &TQryAuditor_F::NInvoiceClick);
    trigger(NAudit, &TQryAuditor_F::btnAuditClick);
    trigger(NInBrowse, &TQryAuditor_F::NInBrowseClick);
    trigger(NInModify, &TQryAuditor_F::BtnInmemoClick);
    trigger(NSpecial, &TQryAuditor_F::NSpecialClick);
    trigger(NViewAllBill, &TQryAuditor_F::NViewAllBillClick);
    trigger(NHidePrice, &TQryAuditor_F::NHidePriceClick);
    trigger(NFW, &TQryAuditor_F::NFWClick);
    trigger(NLinkOut, &TQryAuditor_F::NLinkOutClick);
    trigger(NRemain, &TQryAuditor_F::NRemainClick);
    trigger(NMaterial, &TQryAuditor_F::NMaterialClick);
    trigger(NInOutHis, &TQryAuditor_F::NInOutHisClick);
    trigger(NInHis, &TQryAuditor_F::NInHisClick);
    trigger(NOutHis, &TQryAuditor_F::NOutHisClick);
    trigger(NPrintOneLabel, &TQryAuditor_F::NPrintOneLabelClick);
    trigger(NDelRow, &TQryAuditor_F::NDelRowClick);
    // A double click goes through BtnInmemoClick, so it obeys the same visibility, row,
    // service-row and right checks as 修改.
    dxDBGrid1->OnDblClick = [this] { ui::guarded([this] { BtnInmemoClick(); }); };
    // Keeps the commands in step with the focused row: each focus move re-evaluates rows, audit
    // state and bill kind.
    connect(dxDBGrid1, &grid::DataGrid::focusedChanged, this,
            [this] { ui::guarded([this] { UpdateCommands(); }); });
}

void TQryAuditor_F::arrangeGrid() {
    grid::DataGrid& grid = *dxDBGrid1;
    // Counts only columns actually found; example: with Audit_State missing, iBillType_Name lands
    // at place 0.
    int place = 0;
    for (const char* field : lineQueryColumns) {
        const int at = grid.columnOfField(QLatin1String(field));
        if (at >= 0)
            grid.moveColumn(at, place++);
    }
    // The latest issue date is no condition of the field list, but the grid
    // shows it.
    const int issued = grid.columnOfField(QStringLiteral("Out_Date"));
    if (issued >= 0) {
        grid.column(issued).visible = true;
        // A zero minimum width lets the column be narrowed freely once shown.
        grid.column(issued).minWidth = 0;
    }
    // Kept in the query but never shown in the grid here.
    for (const char* hidden : {"HeadOutBase_No", "Supplier_Com"}) {
        const int at = grid.columnOfField(QLatin1String(hidden));
        if (at >= 0)
            grid.column(at).visible = false;
    }
    const int unitName = grid.columnOfField(QStringLiteral("MaterialUnit_Name"));
    if (unitName >= 0)
        grid.column(unitName).caption = QStringLiteral("单位");
    // The bill-number footer counts records, and each group counts its records on Invoice_No.
    const int bills = grid.columnOfField(QStringLiteral("InWare_No"));
    if (bills >= 0) {
        grid.column(bills).footerKind = grid::SummaryKind::Count;
        grid.column(bills).footerFormat = QStringLiteral("记录数 0");
    }
    QList<grid::GroupSummaryItem> groups = {
        {"Invoice_No", grid::SummaryKind::Count, QStringLiteral("记录数 0")}};
    for (const char* sum : lineQuerySums) {
        const int at = grid.columnOfField(QLatin1String(sum));
        if (at >= 0)
            grid.column(at).footerKind = grid::SummaryKind::Sum;
        groups << grid::GroupSummaryItem{QLatin1String(sum), grid::SummaryKind::Sum, {}};
    }
    grid.setGroupSummary(groups);
    grid.setGroupPanelVisible(true);
    grid.setFooterVisible(true);
    // The changes above take effect only after this call, and the sort below relies on the updated
    // columns.
    grid.columnsChanged();
    // The list opens sorted by bill number, ascending.
    if (bills >= 0)
        grid.sortBy(grid.column(bills).name, Qt::AscendingOrder);
    TMVars::SetGridSummaryFormats(grid);
}

// Works on the condition field list only; SetGridColumns does the same for the grid columns. Hides
// a field when its rule is false.
void TQryAuditor_F::SetFieldVisibilities() {
    for (const LineQueryRule& rule : lineQueryRules()) {
        if (!rule.shown)
            SetFieldVisibility(QLatin1String(rule.field), false);
    }
    // The tax fields stay conditions without the cost-price right, which
    // only hides their columns.
    if (lineQuerySwitch(TSysPara.HideInTax)) {
        SetFieldVisibility(QStringLiteral("UnitPrice_Tax"), false);
        SetFieldVisibility(QStringLiteral("InTax_Amt"), false);
    }
    // The audit button and its popup item exist only when stock-in audit is on; UpdateCommands
    // tests btnAudit->isHidden() to decide whether audit state gates editing.
    const bool audit = lineQuerySwitch(TSysPara.Need_InAudit);
    btnAudit->setVisible(audit);
    NAudit->setVisible(audit);
}

// Hides grid columns by the key grid name plus field name; the rules match SetFieldVisibilities,
// but here the missing cost-price right also hides the price columns.
void TQryAuditor_F::SetGridColumns() {
    grid::DataGrid& grid = *dxDBGrid1;
    const auto hide = [&grid](const QString& field) {
        TMVars::SetColumnShown(grid, grid.objectName() + field, false);
    };
    for (const LineQueryRule& rule : lineQueryRules()) {
        if (!rule.shown)
            hide(QLatin1String(rule.field));
    }
    // Unlike the condition list, lacking P1 also hides the two tax price columns.
    if (lineQuerySwitch(TSysPara.HideInTax) || !TsOperator.P1) {
        hide(QStringLiteral("UnitPrice_Tax"));
        hide(QStringLiteral("InTax_Amt"));
    }
    if (!TsOperator.P1)
        hide(QStringLiteral("Unit_Price"));
    if (!TsOperator.P2)
        hide(QStringLiteral("Retail_Price"));
    // StorePos_ID is always hidden in the grid, while it stays a condition field.
    hide(QStringLiteral("StorePos_ID"));
}

// The rows the operator may see, decided from TsOperator.VT and the operator's name.
QString TQryAuditor_F::RightsLimits() const {
    return purchasing::BuildOwnRowsLimit(TsOperator.VT, TsOperator.Operator_Name);
}

QString TQryAuditor_F::FormFilters() const {
    // Example: in a normal window with 显示所有单据 visible and unticked, kindFiltered is true; ticking
    // it, or a caption containing 关联, drops the kind filter.
    purchasing::AuditorFilters filters;
    filters.inKind = InKind;
    // The linked-rows windows are known by their caption.
    filters.kindFiltered = NViewAllBill->isVisible() && !NViewAllBill->isChecked() &&
                           !windowTitle().contains(QStringLiteral("关联"));
    // Follows the 显示服务项目 tick; NFWClick reruns the query so the change takes effect.
    filters.showServices = NFW->isChecked();
    filters.fixedWhere = FixedWhere;
    return purchasing::BuildAuditorFormFilters(filters);
}

QString TQryAuditor_F::ShowAllSql() const {
    return QueryWindow::ShowAllSql() + FixedWhere;
}

// False while the query is closed, so every row handler returns quietly before the first search.
bool TQryAuditor_F::hasRows() const {
    return QSearch.isOpen() && QSearch.recordCount() > 0;
}

QString TQryAuditor_F::currentText(const QString& field) const {
    return partners::FocusedListText(*this, field);
}

// Order matters: BtnInmemo is first set from rows alone and followModify copies that to the
// browse, history, label and invoice items; only then do the audit and kind checks narrow
// BtnInmemo, and NInModify copies its final state last.
void TQryAuditor_F::UpdateCommands() {
    if (!QSearch.isOpen())
        return;
    // Every opening makes the fields anew: amounts and quantities get their
    // display formats again.
    TMVars::SetQueryFieldFormats(QSearch);
    const bool rows = QSearch.recordCount() > 0;
    if (rows)
        btnPrintIn->setEnabled(true);
    btnLinkOut->setEnabled(rows);
    NLinkOut->setEnabled(rows);
    BtnInmemo->setEnabled(rows);
    const auto followModify = [this] {
        for (QAction* command :
             {NInBrowse, NInHis, NInOutHis, NOutHis, NRemain, NSpecial, NMaterial, NPrintOneLabel, NInvoice})
            command->setEnabled(BtnInmemo->isEnabled());
    };
    followModify();
    if (!btnAudit->isHidden()) {
        if (!rows)
            return;
        // Example: a row whose state reads "通过" disables editing and auditing; any other text,
        // empty included, enables both.
        const bool open = currentText(QStringLiteral("Audit_State")) != QStringLiteral("通过");
        BtnInmemo->setEnabled(open);
        btnAudit->setEnabled(open);
        NAudit->setEnabled(open);
    }
    // Read after the audit check, so an unaudited transfer row still has editing disabled.
    const QString kind = currentText(QStringLiteral("iBillType_Name"));
    // Transfer-in and distribution-in rows are written by the outbound side
    // and changed there.
    if (kind == QStringLiteral("调拨入库单") || kind == QStringLiteral("配货入库单"))
        BtnInmemo->setEnabled(false);
    NInModify->setEnabled(BtnInmemo->isEnabled());
}

void TQryAuditor_F::openBill(QChar mode) {
    // Reset first so a true left by an earlier form is not read as this form's save.
    TDBVar::BillSaved = false;
    TDBVar::OpenStockInBill(QSearch, dxDBGrid1, mode);
    if (TDBVar::BillSaved)
        UpdateCommands();
    FormActivate();
}

// The checks repeat the enabled state because the double click reaches here directly; service rows
// never open, and the BZ right is checked last, in mode 'E'.
void TQryAuditor_F::BtnInmemoClick() {
    if (!NInModify->isVisible() || !NInModify->isEnabled() || !hasRows() ||
        purchasing::IsServiceRow(currentText(QStringLiteral("Material_ID"))))
        return;
    if (TDBVar::CheckRight(QStringLiteral("BZ")))
        openBill(QLatin1Char('E'));
}

void TQryAuditor_F::NInBrowseClick() {
    openBill(QLatin1Char('0'));
}

// Same gates as editing but on the audit button, with right V7 and mode 'V'.
void TQryAuditor_F::btnAuditClick() {
    if (btnAudit->isHidden() || !btnAudit->isEnabled() || !hasRows() ||
        purchasing::IsServiceRow(currentText(QStringLiteral("Material_ID"))))
        return;
    if (TDBVar::CheckRight(QStringLiteral("V7")))
        openBill(QLatin1Char('V'));
}

// No row check here: NSpecial is only enabled through UpdateCommands when rows exist; it needs
// right WE and opens in mode 'F'.
void TQryAuditor_F::NSpecialClick() {
    if (NSpecial->isEnabled() && TDBVar::CheckRight(QStringLiteral("WE")))
        openBill(QLatin1Char('F'));
}

// The print dialog gets the list's own statement, conditions included, so
// that it prints what the user sees.
void TQryAuditor_F::btnPrintInClick() {
    if (!hasRows())
        return;
    TDBVar::PrintRequest request;
    request.kind = QStringLiteral("入库单");
    request.baseSql = QSearch.sql();
    request.billNo = currentText(QStringLiteral("InWare_No"));
    request.mode = QLatin1Char('V');
    TDBVar::PrintDocument(request);
    FormActivate();
}

void TQryAuditor_F::btnRemainNumClick() {
    // The on-hand table at the login date for the current unit, leaving out goods whose in minus
    // out quantity sums to zero.
    TDBVar::StockRemainTableRequest request;
    request.reportDate = TMVars::state().LoginDateText;
    request.extraWhere = QStringLiteral(" and a.ComUnit_ID = ") + db::quote(TDBVar::state().CurComUnit_ID) +
                         QStringLiteral(" ");
    request.having = QStringLiteral(" having sum(a.In_Num-a.Out_Num)<>0 ");
    request.noRowsMessage = true;
    request.forceOwnNumbers = false;
    TDBVar::PrintStockRemainTable(request);
    FormActivate();
}

void TQryAuditor_F::NInvoiceClick() {
    if (!NInvoice->isVisible() || !hasRows())
        return;
    // Taken before the form opens so that after a save the reopened list can be put back on the
    // same line.
    const QString listNo = currentText(QStringLiteral("List_No"));
    TDBVar::BillSaved = false;
    TDBVar::PurchaseInvoiceEntryRequest request;
    request.caption = QStringLiteral("采购开票");
    request.goodsId = currentText(QStringLiteral("Material_ID"));
    request.listNo = listNo;
    request.billNo = currentText(QStringLiteral("InWare_No"));
    // The price as stored, not as the grid formats it.
    const int record = std::max(dxDBGrid1->focusedRecord(), 0);
    request.unitPrice =
        db::displayText(QSearch.valueAt(record, QSearch.fieldIndex(QStringLiteral("Unit_Price"))));
    request.lookUpSupplier = true;
    TDBVar::OpenPurchaseInvoiceEntry(request);
    if (TDBVar::BillSaved) {
        TMVars::OpenQuery(QSearch, QSearch.sql());
        dxDBGrid1->refresh();
        partners::LocateListRow(*this, QStringLiteral("List_No"), listNo);
        UpdateCommands();
    }
    FormActivate();
}

void TQryAuditor_F::NLinkOutClick() {
    // Does nothing on an empty or closed list.
    if (!hasRows())
        return;
    TDBVar::ShowLinkedOutboundRows(currentText(QStringLiteral("Material_Name")),
                                   currentText(QStringLiteral("List_No")),
                                   currentText(QStringLiteral("InWare_No")));
    FormActivate();
}

void TQryAuditor_F::NRemainClick() {
    if (!hasRows())
        return;
    TDBVar::ShowGoodsStockOnHand(currentText(QStringLiteral("Material_ID")),
                                 currentText(QStringLiteral("Material_Name")) +
                                     currentText(QStringLiteral("Material_Pattern")));
    FormActivate();
}

void TQryAuditor_F::NMaterialClick() {
    if (!hasRows())
        return;
    const QString goods = currentText(QStringLiteral("Material_ID"));
    // Service goods open the goods record with 'F', all other goods with 'M'.
    TDBVar::EditGoodsRecord(QLatin1Char('E'), QStringLiteral(" and Material_ID=") + db::quote(goods) + " ",
                            purchasing::IsServiceRow(goods) ? QLatin1Char('F') : QLatin1Char('M'));
    FormActivate();
}

void TQryAuditor_F::NPrintOneLabelClick() {
    if (!hasRows())
        return;
    TDBVar::PrintRequest request;
    request.kind = QStringLiteral("价签");
    // The label prints from V_aMaterial for the focused row's goods number only.
    request.baseSql = QStringLiteral("select * from V_aMaterial where Material_ID=") +
                      db::quote(currentText(QStringLiteral("Material_ID"))) + QStringLiteral(" ");
    request.mode = QLatin1Char('V');
    TDBVar::PrintDocument(request);
    FormActivate();
}

// The histories keep to the store the row was booked into.
QString TQryAuditor_F::rowStore() const {
    // Looked up anew on each call from the row's List_No and InWare_No within the current unit.
    return TMVars::QueryScalarText(purchasing::BuildRowStoreSql(currentText(QStringLiteral("List_No")),
                                                                currentText(QStringLiteral("InWare_No")),
                                                                TDBVar::state().CurComUnit_ID));
}

void TQryAuditor_F::NInOutHisClick() {
    if (!hasRows())
        return;
    TDBVar::ShowItemInOutHistory(currentText(QStringLiteral("Material_ID")),
                                 currentText(QStringLiteral("Material_Name")), rowStore());
    FormActivate();
}

void TQryAuditor_F::NInHisClick() {
    if (!hasRows())
        return;
    TDBVar::ShowGoodsStockInHistory(currentText(QStringLiteral("Material_ID")),
                                    currentText(QStringLiteral("Material_Name")), rowStore());
    FormActivate();
}

void TQryAuditor_F::NOutHisClick() {
    if (!hasRows())
        return;
    TDBVar::ShowGoodsStockOutHistory(currentText(QStringLiteral("Material_ID")),
                                     currentText(QStringLiteral("Material_Name")), rowStore());
    FormActivate();
}

void TQryAuditor_F::NFWClick() {
    // Reruns the query so FormFilters picks up the new state of the 显示服务项目 tick.
    bAppendClick();
}

void TQryAuditor_F::setDateCaptions(bool returns) {
    // Changes the date-range checkbox and the two grid captions together, so condition and column
    // always use the same wording.
    cbDate->setText(returns ? QStringLiteral("退货日期 从") : QStringLiteral("入库日期 从"));
    for (auto [field, stockIn, back] :
         {std::tuple{"In_Date", "入库日期", "退货日期"}, std::tuple{"InWare_No", "入库单号", "退货单号"}}) {
        const int at = dxDBGrid1->columnOfField(QLatin1String(field));
        if (at >= 0)
            dxDBGrid1->column(at).caption = QString::fromUtf8(returns ? back : stockIn);
    }
    dxDBGrid1->columnsChanged();
}

void TQryAuditor_F::NViewAllBillClick() {
    // Returns wording only when the window's kind is returns and not every bill kind is shown;
    // example: InKind 'Y' with the item ticked gives stock-in wording for the mixed list.
    setDateCaptions(lineQueryReturns(InKind) && !NViewAllBill->isChecked());
    bAppendClick();
}

// Unticked, a price column shows again only where the operator's rights and
// the parameters let it show.
void TQryAuditor_F::NHidePriceClick() {
    grid::DataGrid& grid = *dxDBGrid1;
    // Example: an operator without P1 who unticks 隐含价格 still sees no Unit_Price, and a column the
    // system hides stays hidden whatever the tick.
    const bool hidden = NHidePrice->isChecked();
    for (const LineQueryPrice& price : lineQueryPrices()) {
        const int at = grid.columnOfField(QLatin1String(price.field));
        if (at < 0)
            continue;
        grid::DataGridColumn& column = grid.column(at);
        column.visible = !hidden && price.allowed && !column.systemHidden();
    }
    grid.columnsChanged();
}

void TQryAuditor_F::NDelRowClick() {
    if (!hasRows())
        return;
    // The target names the focused line by bill number, line number and the window's kind letter.
    const purchasing::InboundDeleteTarget target{currentText(QStringLiteral("InWare_No")),
                                                 currentText(QStringLiteral("List_No")), InKind};
    if (!purchasing::DeleteInboundRows(target, this))
        return;
    // The same statement is reopened so the deleted line leaves the grid and the commands follow
    // the new focus.
    TMVars::OpenQuery(QSearch, QSearch.sql());
    dxDBGrid1->refresh();
    UpdateCommands();
}
