/*
 * Receipt entry window: the shared settlement form, set up with the client side's words, edit
 * names and columns, plus a context menu on the bill list. The form calls the overrides here for
 * picking clients, client names, purchase history, the receipt queries and the kind of a saved
 * receipt; each limits itself to the unit through unitId(). The menu works on the focused list
 * bill from focusedBill. After a rights check, it opens either the stock-out bill or the sales
 * invoice query for that bill.
 */
#include "finance/SupplyIn/SupplyIn.h"

#include "codes/Histories/Histories.h"
#include "codes/Pickers/Pickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/sql/SqlExec.h"
#include "documents/BillEntry/Openers.h"
#include "finance/Settlement/SettlementSide.h"
#include "finance/SupplyIn/SupplyInSql.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/ui/Form.h"
#include "platform/ui/HandlerGuard.h"
#include "shell/Menu/Openers.h"

#include <QAction>
#include <QMenu>
#include <QMetaObject>
#include <QTreeWidget>

namespace {

// Words that ClientSide provides come from there; the rest are fixed here. listTitles run parallel
// to listColumns, one title per column.
finance::SettlementFace clientFace() {
    const finance::SettlementSide& side = finance::ClientSide();
    finance::SettlementFace f;
    f.caption = "来款录入";
    f.partnerWord = side.partnerWord;
    f.partnerEdit = "eClient_ID2";
    f.partnerName = "eClient_Name";
    f.historyName = "btnBuyHis";
    f.historyWord = "客户历史";
    f.dateEdit = "eCome_Date";
    f.dateWord = side.dateWord;
    f.amountWord = side.amountWord;
    f.advanceWord = side.advanceWord;
    f.remainderWord = "预收款项";
    f.modeWord = side.modeWord;
    f.queryName = "btnComeQry";
    f.detailWord = "实收查询&R";
    f.dueWord = "应收查询&Q";
    f.dueColumnWord = "应收金额";
    f.paidColumnWord = "实收金额";
    f.dateColumnWord = "收款日期";
    f.gridColumns = {"colNo",        "colGetOrder_ID", "colOutListNo",  "colsGet_Date",    "colsGet_Amt",
                     "colsReal_Amt", "colRid_Amt",     "colRemain_Amt", "colGetCheQue_No", "colHandleMan",
                     "colGetRemark", "colRidMark",     "colCs_Seller"};
    f.listColumns = {"OutBase_No", "PerOut_Date", "Co_Seller",     "Input_Man",
                     "Owe_Amt",    "Mark",        "Sale_InvoiceNo"};
    f.listTitles = {"业务单号", "业务日期", "业务员", "录入人", "应收金额", "标记", "已开发票号"};
    f.client = true;
    return f;
}

} // namespace

TSupplyIn_F::TSupplyIn_F(const QString& instanceName, QWidget* parent)
    : SettlementForm(clientFace(), instanceName, parent) {
    PopupMenu1 = new TSMPopupMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    QAction* view = PopupMenu1->addAction("浏览出库单");
    view->setObjectName("NViewOut");
    QAction* invoices = PopupMenu1->addAction("开票信息");
    invoices->setObjectName("N2");
    // Both menu handlers run through ui::guarded.
    connect(view, &QAction::triggered, this, [this] { ui::guarded([this] { NViewOutClick(); }); });
    connect(invoices, &QAction::triggered, this, [this] { ui::guarded([this] { N2Click(); }); });
    // A right click on the list tree shows the menu at the pointer, whose position is mapped from
    // viewport to screen coordinates.
    dxTreeList1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(dxTreeList1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(dxTreeList1->viewport()->mapToGlobal(at)); });
}

const finance::SettlementSide& TSupplyIn_F::side() const {
    return finance::ClientSide();
}

QString TSupplyIn_F::partnerPickWhere() const {
    return finance::BuildClientPickWhere(unitId());
}

void TSupplyIn_F::pickPartner(const QString& text, const QString& where) {
    TDBVar::PickClient(text, where);
}

QString TSupplyIn_F::partnerNameSql(const QString& code) const {
    return finance::BuildClientNameSql(code, unitId());
}

void TSupplyIn_F::showHistory() {
    TDBVar::ShowClientPurchaseHistory(partnerCode(), ePartnerName->text());
}

void TSupplyIn_F::openDetailQuery() {
    TDBVar::OpenReceiptDetailQuery(QString(), this);
}

void TSupplyIn_F::openOtherQuery() {
    TDBVar::OpenOtherReceiptsQuery(QString(), this);
}

void TSupplyIn_F::openDueQuery() {
    TDBVar::OpenReceivablesQuery(this);
}

void TSupplyIn_F::openPartnerQuery() {
    TDBVar::OpenClientPaymentQuery(this);
}

QString TSupplyIn_F::savedKindSql(const QString& number) const {
    return finance::BuildReceiptKindSql(number, unitId());
}

QString TSupplyIn_F::focusedBill() const {
    const QTreeWidgetItem* node = dxTreeList1->currentItem();
    // No bill while the this-sum field is empty or no node is focused.
    if (eThisSum->text().trimmed().isEmpty() || !node)
        return {};
    const QString bill = node->text(listColumn("OutBase_No")).trimmed();
    // The advance line carries advanceWord in the bill column and is not a bill, so it gives an
    // empty result.
    return bill == face().advanceWord ? QString() : bill;
}

void TSupplyIn_F::NViewOutClick() {
    const QString bill = focusedBill();
    // Needs the "CJ" right; when it is refused, nothing opens.
    if (bill.isEmpty() || !TDBVar::CheckRight(QStringLiteral("CJ")))
        return;
    db::Dataset source(TMVars::state().Connection);
    if (!TMVars::OpenQuery(source, finance::BuildOutBillBrowseSql(bill, unitId())))
        return;
    TDBVar::OpenStockOutBill(source, nullptr, QLatin1Char('0'));
    // Puts this window's caption back as the function caption after the opened window.
    TDBVar::SetFunctionCaption(windowTitle());
}

void TSupplyIn_F::N2Click() {
    const QString bill = focusedBill();
    if (bill.isEmpty() || !TDBVar::CheckRight(QStringLiteral("WR")))
        return;
    // The caption is set just before the query form is created and cleared right after, so it
    // applies only to that creation.
    TMVars::state().PendingCaption = "销售开票信息查询 出库单号：" + bill;
    // The sales invoice query, owned by this window and limited to the bill
    // whatever its date range; it leads to no statistics.
    const std::unique_ptr<ui::Form> query = bindings().forms.create(QStringLiteral("TSaleInvoiceQry_F"));
    TMVars::state().PendingCaption.clear();
    if (!query)
        return;
    if (auto* stat = query->findChild<QWidget*>(QStringLiteral("btnStat")))
        stat->hide();
    // Appended to the query's where clause, which is why it begins with " and".
    query->setProperty("FixedWhere", QString(" and OutBase_No=" + db::quote(bill) + ' '));
    // The columns are set before the query runs, and the form is shown modally. It is destroyed
    // when the unique_ptr goes out of scope after the dialog closes.
    QMetaObject::invokeMethod(query.get(), "SetColumnVisibility");
    QMetaObject::invokeMethod(query.get(), "RunQuery");
    query->showModal();
    TDBVar::SetFunctionCaption(windowTitle());
}
