/*
 * Builds the sales and purchase invoice-entry list windows on the shared query window. The base
 * class places the statistics button, the modify item with its Ctrl+F12 shortcut and the money
 * grid's summaries. The two subclasses differ only in the entry request they fill from the focused
 * row and the statistics window they open. UpdateCommands enables the item only while the search
 * holds rows. A click clears TDBVar::BillSaved and opens the entry window; when that window
 * reports a save, the list is reopened with its current SQL and moved to the row of the same line.
 */
#include "finance/InvoiceQry/InvoiceQry.h"

#include "core/grids/GridColumns.h"
#include "core/grids/GridFormats.h"
#include "core/ports/FunctionCaption.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/services/InvoiceServices.h"
#include "documents/BillEntry/BillEntryForm.h"
#include "finance/MoneyQuery/MoneyQueryGrid.h"
#include "partners/PartnerLists/PartnerLists.h"
#include "platform/db/Dataset.h"
#include "platform/grid/DataGrid.h"
#include "platform/text/Trim.h"
#include "platform/ui/Layout.h"
#include "purchasing/Shared/QueryGrids.h"
#include "shell/Menu/Openers.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace finance {

namespace {

QueryWindowOptions invoiceOptions() {
    QueryWindowOptions options;
    // The date range of the frame's conditions applies to Invoice_Date, under the caption "开票日期
    // 从".
    options.dateColumn = QStringLiteral("Invoice_Date");
    options.dateCaption = QStringLiteral("开票日期 从");
    return options;
}

} // namespace

InvoiceQueryWindow::InvoiceQueryWindow(const QString& instanceName, const InvoiceQuerySide& side,
                                       const QList<QueryField>& fields)
    : QueryWindow(instanceName, side.baseSql, fields, invoiceOptions()), side_(side) {
    // The condition text ends at x 702, so the statistics button fits beside it from x 706 to 842.
    eSql->setGeometry(8, 66, 694, 52);
    ui::place(
        Panel1,
        {{"btnStat", ui::make<QPushButton>(btnStat), QStringLiteral("开票信息统计表"), {706, 66, 136, 26}}});
    purchasing::OnCommand(this, btnStat, &InvoiceQueryWindow::btnStatClick);

    auto* own = new QMenu(this);
    NInvoiceNum =
        purchasing::AddMenuItem(own, "NInvoiceNum", side.modifyCaption, QKeySequence(Qt::CTRL | Qt::Key_F12));
    PutBeforeGridBlock(*this, own);
    // The item stays disabled until UpdateCommands finds rows, so neither the shortcut nor a
    // double click acts on an empty list.
    NInvoiceNum->setEnabled(false);
    purchasing::OnCommand(this, NInvoiceNum, &InvoiceQueryWindow::NInvoiceNumClick);
    // A double click is the item: nothing while it is disabled.
    dxDBGrid1->OnDblClick = [this] { NInvoiceNum->trigger(); };

    // The summary setup passes the side's bill field and group-count field, each with a count
    // caption, the InVoice_Num and Back_Amt columns to total, and the bill field once more.
    DesignMoneyGrid(*dxDBGrid1, fields,
                    {side.billField,
                     QStringLiteral("记录数 0"),
                     side.groupCountField,
                     QStringLiteral("记录数0"),
                     {"InVoice_Num", "Back_Amt"},
                     side.billField});
    TMVars::SetGridSummaryFormats(*dxDBGrid1);
}

bool InvoiceQueryWindow::hasRows() const {
    return QSearch.isOpen() && QSearch.recordCount() > 0;
}

QString InvoiceQueryWindow::focusedText(const QString& field) const {
    return purchasing::FocusedRecordText(QSearch, *dxDBGrid1, field);
}

QString InvoiceQueryWindow::focusedRawText(const QString& field) const {
    const int record = purchasing::FocusedRecordOf(QSearch, *dxDBGrid1);
    // A negative record means no row is focused, which reads as an empty string. Otherwise the
    // stored value is trimmed without passing through the column's display format, so a price
    // keeps all its decimals.
    return record < 0 ? QString()
                      : text::trim(db::displayText(QSearch.valueAt(record, QSearch.fieldIndex(field))));
}

// "显示所有记录" drops the composed conditions, not the unit nor what the
// caller fixed: the receipt window's list stays on its bill.
QString InvoiceQueryWindow::ShowAllSql() const {
    return BuildInvoiceShowAllSql(BaseSql, TDBVar::state().CurComUnit_ID, FixedWhere);
}

void InvoiceQueryWindow::UpdateCommands() {
    // Field formats are reapplied on each update, and then the item follows whether the search has
    // rows.
    TMVars::SetQueryFieldFormats(QSearch);
    NInvoiceNum->setEnabled(hasRows());
}

// Every entry of the line is one row; after a save the list is read again
// and stands on the first row of that line.
void InvoiceQueryWindow::NInvoiceNumClick() {
    // The check repeats the enabled test so that a direct call to the slot also does nothing on an
    // empty or disabled list.
    if (!NInvoiceNum->isEnabled() || !hasRows())
        return;
    // The line is read before the entry window opens, because reopening the list afterwards loses
    // the focused row.
    const QString line = focusedText(side_.lineField);
    // The flag is reset here, so only a save made in this entry window causes the reload.
    TDBVar::BillSaved = false;
    OpenEntry();
    // Once the entry window returns, the function caption goes back to this window's title.
    TDBVar::SetFunctionCaption(windowTitle());
    if (!TDBVar::BillSaved)
        return;
    // The same SQL runs again, so the conditions stay. LocateListRow then finds the row holding
    // the line value read earlier.
    openMain(QSearch.sql());
    partners::LocateListRow(*this, side_.lineField, line);
}

void InvoiceQueryWindow::btnStatClick() {
    OpenStatistics();
}

} // namespace finance

TSaleInvoiceQry_F::TSaleInvoiceQry_F(const QString& instanceName)
    : InvoiceQueryWindow(instanceName, finance::SaleInvoiceSide(), finance::SaleInvoiceFields()) {
    // The salesman column is hidden unless ViewSeller is exactly "Y".
    if (TSysPara.ViewSeller != QLatin1String("Y"))
        SetFieldVisibility(QStringLiteral("Co_Seller"), false);
    const struct {
        const char* field;
        QColor colour;
    } colours[] = {{"InVoice_Num", QColor(0xFF, 0xFF, 0xD7)}, {"InVoice_Date", QColor(0xE1, 0xF0, 0xF0)}};
    // Columns missing from the grid are skipped. The single columnsChanged call afterwards applies
    // both colours.
    for (const auto& c : colours) {
        if (grid::DataGridColumn* column = purchasing::ColumnOf(*dxDBGrid1, QLatin1String(c.field)))
            column->color = c.colour;
    }
    dxDBGrid1->columnsChanged();
}

void TSaleInvoiceQry_F::SetColumnVisibility() {
    // Unlike the constructor, this shows or hides the column, and acts only when the column
    // exists.
    if (grid::DataGridColumn* column = purchasing::ColumnOf(*dxDBGrid1, QStringLiteral("Co_Seller")))
        TMVars::SetColumnShown(*dxDBGrid1, column->name, TSysPara.ViewSeller == QLatin1String("Y"));
}

void TSaleInvoiceQry_F::OpenEntry() {
    TDBVar::SalesInvoiceEntryRequest request;
    request.caption = side().entryCaption;
    request.goodsId = focusedText(QStringLiteral("Material_ID"));
    request.lineNo = focusedText(side().lineField);
    request.billNo = focusedText(side().billField);
    // The price is read raw, so the entry window gets the unit price as stored rather than as
    // displayed.
    request.unitPrice = focusedRawText(side().priceField);
    request.entryAllowed = true;
    TDBVar::OpenSalesInvoiceEntry(request);
}

void TSaleInvoiceQry_F::OpenStatistics() {
    TDBVar::OpenSalesInvoiceStatistics(this);
}

TBuyInvoiceQry_F::TBuyInvoiceQry_F(const QString& instanceName)
    : InvoiceQueryWindow(instanceName, finance::BuyInvoiceSide(), finance::BuyInvoiceFields()) {}

void TBuyInvoiceQry_F::OpenEntry() {
    TDBVar::PurchaseInvoiceEntryRequest request;
    request.caption = side().entryCaption;
    request.goodsId = focusedText(QStringLiteral("Material_ID"));
    request.listNo = focusedText(side().lineField);
    request.billNo = focusedText(side().billField);
    request.unitPrice = focusedRawText(side().priceField);
    request.lookUpSupplier = true;
    TDBVar::OpenPurchaseInvoiceEntry(request);
}

void TBuyInvoiceQry_F::OpenStatistics() {
    TDBVar::OpenPurchaseInvoiceStatistics(this);
}
