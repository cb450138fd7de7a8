/*
 * Supplier payment list built on HeadQueryWindow. The side, the field list and the date options
 * come from QryGoAmtSql and this file. The window's two hooks open the linked payment detail and
 * the payment entry of the focused row.
 */
#include "finance/QryGoAmt/QryGoAmt.h"

#include "core/grids/GridFormats.h"
#include "documents/BillEntry/Openers.h"
#include "finance/MoneyQuery/MoneyQueryGrid.h"
#include "finance/QryGoAmt/QryGoAmtSql.h"
#include "shell/Menu/Openers.h"

namespace {

QueryWindowOptions paymentOptions() {
    QueryWindowOptions options;
    // Go_Date is the column the window's date range filters on.
    options.dateColumn = QStringLiteral("Go_Date");
    options.dateCaption = QStringLiteral("付款日期 从");
    return options;
}

} // namespace

TQryGoAmt_F::TQryGoAmt_F(const QString& instanceName)
    : HeadQueryWindow(instanceName, finance::PaymentHeadSide(), finance::PaymentHeadFields(),
                      paymentOptions()) {
    // The grid is designed from the same field list the window was given, so its columns and
    // captions match the query's.
    finance::DesignMoneyGrid(
        *dxDBGrid1, finance::PaymentHeadFields(),
        {"GoNo", QStringLiteral("记录数 0"), "Go_Date", QStringLiteral("记录数 0"), {"Go_Amt"}, "GoNo"});
    TMVars::SetGridSummaryFormats(*dxDBGrid1);
}

void TQryGoAmt_F::OpenLinkedRows(const QString& fragment) {
    // The fragment is handed on unchanged, with this window as the opener.
    TDBVar::OpenLinkedPaymentDetail(fragment, this);
}

void TQryGoAmt_F::OpenEntry() {
    // Opens the entry for the row focused in dxDBGrid1, read from QSearch.
    TDBVar::OpenSupplierPaymentEntry(QSearch, dxDBGrid1, QLatin1Char('E'));
}
