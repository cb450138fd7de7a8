/*
 * Holds the table that drives the openers: one row per opener function name, built once by
 * buildOpenerRows and looked up by name through findOpenerRow. Rows are written as braced
 * initializers, and warningOpener, withWarningSettings and withOpenerRule wrap a row to set the
 * fields it cannot give positionally: the day key, the before- and after-query hooks and a form
 * rule. The rule and hook functions take a form and adjust it by object name: they hide or show
 * child widgets, menu actions and grid columns. The list lives in a function-local static, so the
 * row pointers handed out stay valid for the rest of the program.
 */
#include "shell/Menu/OpenersTable.h"

#include "core/records/MVarsState.h"
#include "platform/grid/DataGrid.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QWidget>

namespace {

using P = MenuPreset;
using T = OpenerText;

// Takes the row by value and returns the changed copy, so a braced row can be wrapped inline in
// the table expression without a named variable.
OpenerRow warningOpener(OpenerRow row, const char* dayKey) {
    row.dayKey = dayKey;
    return row;
}

// Either hook may be nullptr; the receivables and car-care rows pass nullptr for beforeQuery and
// set only afterQuery.
OpenerRow withWarningSettings(OpenerRow row, void (*beforeQuery)(QWidget*), void (*afterQuery)(QWidget*)) {
    row.beforeQuery = beforeQuery;
    row.afterQuery = afterQuery;
    return row;
}

// Same copy-and-return pattern as warningOpener, so the wrappers can be nested in any order around
// one row.
OpenerRow withOpenerRule(OpenerRow row, void (*rule)(QWidget* form)) {
    row.rule = rule;
    return row;
}

// A widget counts as shown when it is not hidden itself; isHidden is used rather than isVisible,
// so a button on a form that is not on screen yet still counts as shown. Any other object, such as
// a QAction, is read through its "visible" property, and a null object counts as not shown.
bool openerShows(const QObject* object) {
    if (const auto* widget = qobject_cast<const QWidget*>(object))
        return !widget->isHidden();
    return object && object->property("visible").toBool();
}

// The items that act on what a button does stay only while the button does.
void followOpenerButton(QWidget* form, const char* button, std::initializer_list<const char*> items) {
    // If the form has no such button, findChild gives null and shown is false, so every listed
    // item is hidden.
    const bool shown = openerShows(form->findChild<QObject*>(QLatin1String(button)));
    // Items are set through the "visible" property so the same loop works for QAction and QWidget
    // children; names the form lacks are skipped.
    for (const char* item : items) {
        if (QObject* object = form->findChild<QObject*>(QLatin1String(item)))
            object->setProperty("visible", shown);
    }
}

} // namespace

// This sits outside the anonymous namespace, so it has external linkage, unlike the other rules.
// If btnPrintOut is hidden, NOutView, NOutModify and BtnOutmemo are hidden too; if it is shown,
// all three are made visible.
void outboundBillQueryRule(QWidget* form) {
    followOpenerButton(form, "btnPrintOut", {"NOutView", "NOutModify", "BtnOutmemo"});
}

namespace {

// NEditSettle and NViewSettle take the visibility of btnEditSettle, so they are hidden whenever
// the edit button is hidden or missing.
void settlementQueryRule(QWidget* form) {
    followOpenerButton(form, "btnEditSettle", {"NEditSettle", "NViewSettle"});
}

// One repair order is edited at a time: no new one from the query while the
// repair-order window is open.
void repairQueryRule(QWidget* form) {
    // Scans the shared open-form list in the TMVars state and matches the window's most-derived
    // class name exactly; entries whose window is null are skipped.
    bool repairOpen = false;
    for (const TMVars::OpenForm& open : TMVars::state().OpenForms) {
        if (open.window && qstrcmp(open.window->metaObject()->className(), "TCarFix_F") == 0)
            repairOpen = true;
    }
    // When no repair-order window is open, btnAdd is left as the form made it; the rule only ever
    // hides it and never shows it again.
    if (repairOpen) {
        if (auto* add = form->findChild<QWidget*>(QStringLiteral("btnAdd")))
            add->hide();
    }
}

// The Chinese-medicine panel takes half of what the fee panel leaves.
void recipeRecordQueryRule(QWidget* form) {
    // Example: a form 800 wide with pFee 300 wide gives pCn a width of (800 - 300) / 2.0 - 10 =
    // 240, rounded by qRound; its height is kept. If either panel is missing, pCn is not resized.
    auto* cn = form->findChild<QWidget*>(QStringLiteral("pCn"));
    auto* fee = form->findChild<QWidget*>(QStringLiteral("pFee"));
    if (cn && fee)
        cn->resize(qRound((form->width() - fee->width()) / 2.0 - 10), cn->height());
    // pQry keeps its width and always gets a height of 121, whatever the widths above came to.
    if (auto* query = form->findChild<QWidget*>(QStringLiteral("pQry")))
        query->resize(query->width(), 121);
}

// The warning windows' list grid and detail grid.
grid::DataGrid* warningListGrid(QWidget* form) {
    // Returns null when the form has no grid of that name or type; every caller checks for null
    // before using it.
    return form->findChild<grid::DataGrid*>(QStringLiteral("dxDBGrid1"));
}

// Missing detail grids are ignored, so this can be called on any warning form.
void hideWarningDetailGrid(QWidget* form) {
    if (auto* detail = form->findChild<QWidget*>(QStringLiteral("dxDBGrid2")))
        detail->hide();
}

// Field names are compared case-insensitively and columns not in the list keep their flag;
// columnsChanged is called once, after all flags are set. A form without the list grid is left
// unchanged.
void showWarningColumns(QWidget* form, const QStringList& fields, bool visible) {
    grid::DataGrid* grid = warningListGrid(form);
    if (!grid)
        return;
    for (int i = 0; i < grid->columnCount(); ++i) {
        if (fields.contains(grid->column(i).fieldName, Qt::CaseInsensitive))
            grid->column(i).visible = visible;
    }
    grid->columnsChanged();
}

// The calendar box of the birthday warning comes with its label.
void birthdayWarningBeforeQuery(QWidget* form) {
    // A label is shown if its text is the calendar caption or if its buddy is the eBirth_Cal box,
    // so it is found either way. If the box is missing, only the text match applies.
    const auto* calendar = form->findChild<QWidget*>(QStringLiteral("eBirth_Cal"));
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (label->text() == QStringLiteral("生日历法") || (calendar && label->buddy() == calendar))
            label->show();
    }
}

// The client list shows who has a birthday, not the client's papers and terms.
void birthdayWarningAfterQuery(QWidget* form) {
    // Only these ten columns are hidden; every other column keeps the visibility the grid already
    // gave it.
    showWarningColumns(form,
                       {"Agio_Rate", "LicenseEnd_Date", "PermitEnd_Date", "GSPEnd_Date", "License_No",
                        "Permit_No", "GSP_No", "Bank_AccNo", "Client_Bank", "Tick_Level"},
                       false);
}

// Only what a call about the car's next service needs.
void carCareWarningAfterQuery(QWidget* form) {
    // Every column is hidden first and the listed fields are then shown, so the final set is
    // exactly those listed fields the grid has, whatever the form set up. columnsChanged runs once
    // here and once more inside showWarningColumns.
    if (grid::DataGrid* grid = warningListGrid(form)) {
        for (int i = 0; i < grid->columnCount(); ++i)
            grid->column(i).visible = false;
        grid->columnsChanged();
    }
    showWarningColumns(form,
                       {"Fix_No", "FixYear_No", "ClientType_Name", "Client_IDF", "Car_Type", "Car_No",
                        "Car_Color", "Car_KM", "Tel", "Mobile", "Return_Date", "IsCareWarn", "Remark"},
                       true);
    hideWarningDetailGrid(form);
}

// A caption without its shortcut and its accelerator, "(&M)" or "&M".
QString warningItemCaption(const QAction* action) {
    // Example: "&Modify(&M)\tCtrl+M" is cut at the tab to "&Modify(&M)", the trailing "(&M)" is
    // removed to give "&Modify", and the last step leaves "Modify". The regex matches one
    // character inside the brackets and only at the end of the text.
    QString caption = action->text().section(QLatin1Char('\t'), 0, 0);
    caption.remove(QRegularExpression(QStringLiteral("\\(&.\\)$")));
    return caption.remove(QLatin1Char('&'));
}

// A separator left at an edge of its menu or next to another one separates
// nothing once the items around it are hidden.
void hideStrandedSeparators(QMenu* menu) {
    // Walks the visible actions in order, remembering the last one left shown; a separator is
    // hidden when nothing has been shown yet or the last shown item is also a separator. Example:
    // [sep, A, sep, sep, B, sep] becomes A, sep, B: the first separator goes at the start, the
    // fourth follows a kept separator, and the last is dropped after the loop.
    QAction* lastShown = nullptr;
    for (QAction* action : menu->actions()) {
        // Actions already hidden are skipped, so two separators around a run of hidden items count
        // as neighbours.
        if (!action->isVisible())
            continue;
        if (action->isSeparator() && (!lastShown || lastShown->isSeparator())) {
            action->setVisible(false);
            continue;
        }
        lastShown = action;
    }
    // A separator that ends up last has nothing below it, so it is hidden too.
    if (lastShown && lastShown->isSeparator())
        lastShown->setVisible(false);
}

// The receivables list is for collecting money, not for changing bills; the
// items are found by their captions.
void receivablesWarningAfterQuery(QWidget* form) {
    // The caption list is built once, on the first call. Separators are skipped before the caption
    // check, since they have no caption to match.
    static const QStringList captions = {
        QStringLiteral("隐含价格"),     QStringLiteral("修改出货明细"),        QStringLiteral("修改特殊项"),
        QStringLiteral("删除当前单据"), QStringLiteral("显示所有单据"),        QStringLiteral("浏览结算单"),
        QStringLiteral("修改结算单"),   QStringLiteral("按所选内容查找"),      QStringLiteral("隐含所选记录"),
        QStringLiteral("显示所有记录"), QStringLiteral("按不等于所选内容查找")};
    // Menus are gathered in a set while items are hidden and tidied only after the loop, so each
    // menu is tidied once and only after all of its matching items are gone; tidying earlier could
    // keep a separator next to an item hidden later.
    QSet<QMenu*> menus;
    for (QAction* action : form->findChildren<QAction*>()) {
        if (action->isSeparator() || !captions.contains(warningItemCaption(action)))
            continue;
        action->setVisible(false);
        // An action can sit in several menus and toolbars; only the QMenu holders are collected,
        // since hideStrandedSeparators works on menus.
        for (QObject* holder : action->associatedObjects()) {
            if (auto* menu = qobject_cast<QMenu*>(holder))
                menus.insert(menu);
        }
    }
    for (QMenu* menu : menus)
        hideStrandedSeparators(menu);
    hideWarningDetailGrid(form);
}

// Each braced row fills OpenerRow positionally, and the trailing text kind, flag and second preset
// list are given only where a row needs them. Preset entries pair an action (Hide, Show, Property,
// Click, Focus) with an object name and, for Property, a value. findOpenerRow returns the first
// row whose name matches, so each opener name must appear only once, as it does here.
QList<OpenerRow> buildOpenerRows() {
    // The warning windows swap their condition panel for the warning panel
    // before their query runs.
    const QList<P> warnPanel = {{P::Hide, "Panel1"}, {P::Show, "pWarn"}};
    // The birthday panel is warnPanel plus showing the eBirth_Cal box; birthdayWarningBeforeQuery
    // then shows the box's label, which this list does not name.
    const QList<P> birthdayPanel = {{P::Hide, "Panel1"}, {P::Show, "pWarn"}, {P::Show, "eBirth_Cal"}};
    // Rows of kind T::Caption leave the caption text empty. The two payment-entry rows give no
    // number list, click btnAdd and, through their last list, focus the first entry box. Warning
    // rows are always wrapped by warningOpener, so each carries its own day key.
    return {
        {"OpenPurchaseOrderQuery",
         "CM",
         "InDentQry_F",
         "TInDentQry_F",
         8,
         "采购订单查询",
         false,
         {1, 2},
         {{P::Hide, "btnNewInDent"}},
         "SetGridColumns",
         false},
        {"OpenPurchaseOrderDetailQuery",
         "CM",
         "InDentMemoQry_F",
         "TInDentMemoQry_F",
         8,
         "采购订单明细查询",
         false,
         {1},
         {},
         "SetGridColumns",
         false},
        {"OpenSupplierReceiptQuery",
         "VS",
         "ReceiptQry_F",
         "TReceiptQry_F",
         8,
         "供应商回执单查询",
         false,
         {1, 2},
         {{P::Hide, "btnNewInDent"}},
         "SetGridColumns",
         false},
        {"OpenSupplierReceiptDetailQuery",
         "VS",
         "ReceiptMemoQry_F",
         "TReceiptMemoQry_F",
         11,
         "回执单明细查询",
         false,
         {1},
         {},
         "SetColumnVisibility",
         false},
        {"OpenQuotationQuery",
         "CY",
         "OutPriceQry_F",
         "TOutPriceQry_F",
         10,
         "报价单查询",
         false,
         {1, 2},
         {{P::Hide, "btnNewOutPrice"}},
         "SetColumnVisibility",
         false},
        {"OpenReservationQuery",
         "VB",
         "aHoldQry_F",
         "TaHoldQry_F",
         10,
         "预留单据查询",
         false,
         {1, 2},
         {{P::Hide, "btnNewOutPrice"}},
         "SetColumnVisibility",
         false},
        {"OpenContractQuery",
         "VC",
         "aPactQry_F",
         "TaPactQry_F",
         10,
         "合同查询",
         false,
         {1, 2},
         {{P::Hide, "btnNewOutPrice"}},
         "SetColumnVisibility",
         false},
        withOpenerRule({"OpenRecipeRecordQuery",
                        "XT",
                        "RecRecipeQry_F",
                        "TRecRecipeQry_F",
                        17,
                        "病历处方单据查询",
                        false,
                        {1, 2, 3, 4},
                        {{P::Property, "QueryMode", "Q"},
                         {P::Show, "pQry"},
                         {P::Hide, "pClientSel"},
                         {P::Property, "Picked", "false"}},
                        "SetColumnVisibility",
                        false},
                       recipeRecordQueryRule),
        {"OpenGoodsFlowQuery",
         "XJ",
         "MateFlowQry_F",
         "TMateFlowQry_F",
         11,
         "商品流向查询",
         false,
         {1},
         {},
         "SetColumnVisibility",
         false},
        withOpenerRule({"OpenSettlementQuery",
                        "CJ",
                        "QrybSettle_F",
                        "TQrybSettle_F",
                        16,
                        "结算单据查询",
                        true,
                        {1, 2},
                        {{P::Show, "btnPrintBan"}},
                        "SetColumnVisibility",
                        false},
                       settlementQueryRule),
        {"OpenPaidCommissionQuery",
         "",
         "SalePrizeQry_F",
         "TSalePrizeQry_F",
         6,
         "已发提成查询",
         true,
         {1},
         {},
         "",
         false},
        withOpenerRule({"OpenRepairOrderQuery",
                        "CX",
                        "CarFixQry_F",
                        "TCarFixQry_F",
                        16,
                        "报修单查询",
                        true,
                        {1, 2},
                        {},
                        "SetColumnVisibility",
                        false},
                       repairQueryRule),
        withOpenerRule({"OpenRepairOrderDetailQuery",
                        "CX",
                        "CarMemoQry_F",
                        "TCarMemoQry_F",
                        16,
                        "报修单明细查询",
                        true,
                        {1},
                        {},
                        "SetColumnVisibility",
                        false},
                       repairQueryRule),
        {"OpenSettlementDetailQuery",
         "CJ",
         "QrybSettleMemo_F",
         "TQrybSettleMemo_F",
         16,
         "结算明细查询",
         true,
         {1},
         {},
         "SetColumnVisibility",
         false},
        {"OpenRepairCommissionDetailQuery",
         "VV",
         "QryFixPrize_F",
         "TQryFixPrize_F",
         16,
         "提成明细查询",
         true,
         {1},
         {},
         "",
         false},
        {"OpenVehicleOrderQuery",
         "VZ",
         "CarPreQry_F",
         "TCarPreQry_F",
         16,
         "车辆订购查询",
         true,
         {1},
         {},
         "",
         false},
        {"OpenStocktakingDetailQuery",
         "CL",
         "ChkQry_F",
         "TChkQry_F",
         11,
         "库存盘点明细查询",
         true,
         {1},
         {},
         "SetColumnVisibility",
         false},
        {"OpenStocktakingBillQuery",
         "CL",
         "ChkBillQry_F",
         "TChkBillQry_F",
         11,
         "库存盘点查询",
         true,
         {1},
         {},
         "SetColumnVisibility",
         false},
        {"OpenDrugCareQuery",
         "CL",
         "MediCareQry_F",
         "TMediCareQry_F",
         11,
         "药品养护查询",
         true,
         {1},
         {},
         "",
         false},
        {"OpenOtherUnitsStockQuery",
         "EH",
         "QryRemainNum_F",
         "TQryRemainNum_F",
         11,
         "其他单位库存查询",
         true,
         {1},
         {},
         "SetColumnVisibility",
         false},
        {"OpenCompanyUnitQuery",
         "CE",
         "QrycComUnit_F",
         "TQrycComUnit_F",
         4,
         "单位信息查询",
         true,
         {1},
         {},
         "",
         false},
        {"OpenStaffQuery", "CK", "StuffQry_F", "TStuffQry_F", 4, "员工查询", true, {1}, {}, "", false},
        {"OpenGoodsCatalogueQuery",
         "CF",
         "MaterialQuery_F",
         "TMaterialQuery_F",
         5,
         "{goods}查询",
         true,
         {1},
         {},
         "SetGridColumns",
         false},
        {"OpenClientQuery",
         "CC",
         "QryClientQry_F",
         "TQryClient_F",
         6,
         "客户查询",
         true,
         {1},
         {},
         "SetGridColumns",
         false},
        {"OpenSupplierQuery",
         "CD",
         "QrycSupplierCom_F",
         "TQrycSupplierCom_F",
         6,
         "供应商查询",
         true,
         {1},
         {},
         "SetGridColumns",
         false},
        {"OpenClientVisitWarning",
         "WU",
         "ClientVisitWarn_F",
         "TClientVisitWarn_F",
         6,
         "客户回访预警",
         true,
         {1},
         {},
         "SetGridColumns",
         true},
        {"OpenCollectionReminderReport",
         "DE",
         "SupplierGetRpt_F",
         "TSupplierGetRpt_F",
         12,
         "",
         true,
         {1},
         {},
         "",
         false,
         T::Caption},
        {"OpenPaymentReminderReport",
         "DD",
         "SupplierRpt_F",
         "TSupplierRpt_F",
         12,
         "",
         true,
         {1},
         {},
         "",
         false,
         T::Caption},
        {"OpenSalesInvoiceQuery",
         "WR",
         "SaleInvoiceQry_F",
         "TSaleInvoiceQry_F",
         12,
         "销售开票信息查询",
         true,
         {1},
         {},
         "SetColumnVisibility",
         false},
        {"OpenPurchaseInvoiceQuery",
         "Y3",
         "BuyInvoiceQry_F",
         "TBuyInvoiceQry_F",
         12,
         "采购开票信息查询",
         true,
         {1},
         {},
         "SetColumnVisibility",
         false},
        {"OpenSalesInvoiceStatistics",
         "WS",
         "SaleInvoiceStat_F",
         "TSaleInvoiceStat_F",
         12,
         "销售开票信息统计表",
         true,
         {1},
         {},
         "SetColumnVisibility",
         false},
        {"OpenPurchaseInvoiceStatistics",
         "Y4",
         "BuyInvoiceStat_F",
         "TBuyInvoiceStat_F",
         12,
         "采购开票信息统计表",
         true,
         {1},
         {},
         "SetColumnVisibility",
         false},
        {"OpenReceivablesQuery",
         "CH",
         "QryShouldGet_F",
         "TQryShouldGet_F",
         12,
         "应收款查询",
         true,
         {1, 2},
         {},
         "SetColumnVisibility",
         false},
        {"OpenPayablesQuery",
         "CG",
         "QryNeedPay_F",
         "TQryNeedPay_F",
         12,
         "应付款查询",
         true,
         {1, 2},
         {},
         "SetColumnVisibility",
         false},
        {"OpenClientDebtReport",
         "CH",
         "SupplyStat_F",
         "TSupplyStat_F",
         12,
         "客户欠款表",
         true,
         {1, 2},
         {},
         "SetColumnVisibility",
         false},
        {"OpenSupplierPaymentQuery",
         "BE",
         "QryGoAmt_F",
         "TQryGoAmt_F",
         12,
         "付款录入查询",
         true,
         {1},
         {},
         "SetColumnVisibility",
         false},
        {"OpenClientPaymentQuery",
         "BF",
         "QryCome_F",
         "TQryCome_F",
         12,
         "来款录入查询",
         true,
         {1},
         {},
         "SetColumnVisibility",
         false},
        {"OpenClientCollectionSummary",
         "CH",
         "QryComeSum_F",
         "TQryComeSum_F",
         12,
         "客户收款汇总表",
         true,
         {1},
         {},
         "SetColumnVisibility",
         false},
        {"OpenCashJournalQuery",
         "WI",
         "CashFlow_F",
         "TCashFlow_F",
         12,
         "现金流水查询",
         true,
         {1},
         {},
         "SetColumnVisibility",
         false},
        {"OpenTurnoverQuery",
         "WJ",
         "BizAmtQry_F",
         "TBizAmtQry_F",
         12,
         "营业额查询",
         true,
         {1, 2},
         {},
         "SetColumnVisibility",
         false},
        {"StartClientPaymentEntry",
         "BF",
         "SupplyIn_F",
         "TSupplyIn_F",
         12,
         "来款录入",
         true,
         {},
         {{P::Click, "btnAdd"}},
         "",
         false,
         T::None,
         true,
         {{P::Focus, "eClient_ID2"}}},
        {"StartSupplierPaymentEntry",
         "BE",
         "GoAmt_F",
         "TGoAmt_F",
         12,
         "付款录入",
         true,
         {},
         {{P::Click, "btnAdd"}},
         "",
         false,
         T::None,
         true,
         {{P::Focus, "eSupplierCom_ID"}}},
        {"OpenClientSalesSummary",
         "D7",
         "QryClientSale_F",
         "TQryClientSale_F",
         15,
         "客户销售汇总表",
         true,
         {1},
         {},
         "SetColumnVisibility",
         false},
        {"OpenClientConsumptionDetail",
         "D7",
         "QryClientCardMemo_F",
         "TQryClientCardMemo_F",
         15,
         "客户消费明细表",
         true,
         {},
         {},
         "",
         false},
        {"OpenUnsalableGoodsWarning",
         "WD",
         "QryUnSalable_F",
         "TQryUnSalable_F",
         15,
         "滞销{goods}预警",
         true,
         {1},
         {},
         "SetColumnVisibility",
         true},
        {"OpenStockDwellReport",
         "BC",
         "QryResortDays_F",
         "TQryResortDays_F",
         15,
         "库存滞留周期表",
         true,
         {1},
         {},
         "SetColumnVisibility",
         false},
        {"OpenSalesProfitReport",
         "W5",
         "QryProfit_F",
         "TQryProfit_F",
         15,
         "销售利润表",
         true,
         {1, 2, 3, 4, 5},
         {},
         "SetColumnVisibility",
         false},
        {"OpenRecipeRegisterQuery",
         "WT",
         "RecipeQry_F",
         "TRecipeQry_F",
         17,
         "验方查询",
         true,
         {1, 2},
         {},
         "SetColumnVisibility",
         false},
        {"OpenOtherReceiptsQuery",
         "CH",
         "QrySupplierGetOther_F",
         "TQrySupplierGet_F",
         12,
         "其它款项查询",
         true,
         {1},
         {{P::Property, "QueryMode", "B"}, {P::Hide, "btnSupplyStat"}, {P::Hide, "btnComSun"}},
         "SetColumnVisibility",
         false,
         T::Fragment},
        {"OpenOtherPaymentsQuery",
         "CG",
         "QrySupplierPayOther_F",
         "TQrySupplierPay_F",
         12,
         "其它支出款项查询",
         true,
         {1},
         {{P::Property, "QueryMode", "B"}},
         "SetColumnVisibility",
         false,
         T::Fragment},
        {"OpenReceiptDetailQuery",
         "CH",
         "QrySupplierGetMemo_F",
         "TQrySupplierGet_F",
         12,
         "实收明细查询",
         true,
         {1},
         {{P::Property, "QueryMode", "A"}},
         "SetColumnVisibility",
         false,
         T::Fragment},
        {"OpenPaymentDetailQuery",
         "CG",
         "QrySupplierPayMemo_F",
         "TQrySupplierPay_F",
         12,
         "实付明细查询",
         true,
         {1},
         {{P::Property, "QueryMode", "A"}},
         "SetColumnVisibility",
         false,
         T::Fragment},
        {"OpenLinkedReceiptDetail",
         "CH",
         "QrySupplierGetLink_F",
         "TQrySupplierGet_F",
         12,
         "关联业务明细",
         true,
         {1},
         {{P::Property, "QueryMode", "A"}, {P::Hide, "btnSupplyStat"}, {P::Hide, "btnComSun"}},
         "SetColumnVisibility",
         false,
         T::Linked},
        {"OpenLinkedPaymentDetail",
         "CG",
         "QrySupplierPayLink_F",
         "TQrySupplierPay_F",
         12,
         "关联实付业务明细",
         true,
         {1},
         {{P::Property, "QueryMode", "A"}},
         "",
         false,
         T::Linked},
        warningOpener({"OpenMemberExpiryReminder",
                       "CC",
                       "QryClientEnd_F",
                       "TQryClient_F",
                       6,
                       "会员到期提醒",
                       true,
                       {1},
                       warnPanel,
                       "SetGridColumns",
                       true},
                      "ClientEndDays"),
        withWarningSettings(warningOpener({"OpenClientBirthdayReminder",
                                           "CC",
                                           "QryClientBirth_F",
                                           "TQryClient_F",
                                           6,
                                           "客户生日提醒",
                                           true,
                                           {1},
                                           birthdayPanel,
                                           "SetGridColumns",
                                           true},
                                          "ClientBirthDays"),
                            birthdayWarningBeforeQuery, birthdayWarningAfterQuery),
        warningOpener({"OpenClientCertExpiryWarning",
                       "CC",
                       "QryClientCertWarn_F",
                       "TQryClient_F",
                       6,
                       "客户营业执照到期预警",
                       true,
                       {1},
                       warnPanel,
                       "SetGridColumns",
                       true},
                      "ClientCertEndDays"),
        withWarningSettings(warningOpener({"OpenReceivablesWarning",
                                           "CJ",
                                           "QryBillOutWarn_F",
                                           "TQryBillOut_F",
                                           10,
                                           "收款预警",
                                           true,
                                           {1},
                                           warnPanel,
                                           "SetColumnVisibility",
                                           true},
                                          "OutGetDays"),
                            nullptr, receivablesWarningAfterQuery),
        warningOpener({"OpenClientPermitExpiryWarning",
                       "CC",
                       "QryClientPermitWarn_F",
                       "TQryClient_F",
                       6,
                       "客户经营许可证到期预警",
                       true,
                       {1},
                       warnPanel,
                       "SetGridColumns",
                       true},
                      "ClientPermitEndDays"),
        warningOpener({"OpenClientGspExpiryWarning",
                       "CC",
                       "QryClientGSPWarn_F",
                       "TQryClient_F",
                       6,
                       "客户GSP/GMP证到期预警",
                       true,
                       {1},
                       warnPanel,
                       "SetGridColumns",
                       true},
                      "ClientGSPEndDays"),
        warningOpener({"OpenSupplierCertExpiryWarning",
                       "CD",
                       "QrySupplyCertWarn_F",
                       "TQrycSupplierCom_F",
                       6,
                       "供应商营业执照到期预警",
                       true,
                       {1},
                       warnPanel,
                       "SetGridColumns",
                       true},
                      "SupplyCertEndDays"),
        warningOpener({"OpenSupplierPermitExpiryWarning",
                       "CD",
                       "QrySupplyPermitWarn_F",
                       "TQrycSupplierCom_F",
                       6,
                       "供应商经营许可证到期预警",
                       true,
                       {1},
                       warnPanel,
                       "SetGridColumns",
                       true},
                      "SupplyPermitEndDays"),
        warningOpener({"OpenSupplierImpowerExpiryWarning",
                       "CD",
                       "QrySupplyImpowerWarn_F",
                       "TQrycSupplierCom_F",
                       6,
                       "供应商授权委托书到期预警",
                       true,
                       {1},
                       warnPanel,
                       "SetGridColumns",
                       true},
                      "SupplyImpowerEndDays"),
        warningOpener({"OpenSupplierGspExpiryWarning",
                       "CD",
                       "QrySupplyGSPWarn_F",
                       "TQrycSupplierCom_F",
                       6,
                       "供应商GSP/GMP证到期预警",
                       true,
                       {1},
                       warnPanel,
                       "SetGridColumns",
                       true},
                      "SupplyGSPEndDays"),
        withWarningSettings(warningOpener({"OpenCarCareWarning",
                                           "CX",
                                           "CarFixQryWarn_F",
                                           "TCarFixQry_F",
                                           16,
                                           "汽车保养预警",
                                           true,
                                           {1},
                                           warnPanel,
                                           "SetColumnVisibility",
                                           true},
                                          "CarCareDays"),
                            nullptr, carCareWarningAfterQuery),
    };
}

} // namespace

// A function-local static is built on the first call, and C++ makes that initialisation run once
// even under concurrent first calls. The list is const and never changed afterwards, so references
// and row pointers into it stay valid for the life of the program.
const QList<OpenerRow>& openerRows() {
    static const QList<OpenerRow> rows = buildOpenerRows();
    return rows;
}

// Linear search over all rows, comparing the name exactly and case-sensitively against the row's
// opener name read as Latin-1. For example, "OpenStaffQuery" finds the staff row, while
// "openstaffquery" or an empty string gives nullptr.
const OpenerRow* findOpenerRow(const QString& opener) {
    for (const OpenerRow& row : openerRows()) {
        if (opener == QLatin1String(row.opener))
            return &row;
    }
    return nullptr;
}
