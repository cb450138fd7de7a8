/*
 * Sets up the payment ledger window on the shared ledger-query base, mirroring the receipt ledger.
 * The parts carry the payment side, its fields and the browse and modify commands for the stock-in
 * bill, with the payment date as the filter. The constructor designs the grid with a count and
 * five sums. The hook always hides the unit columns.
 */
#include "finance/QrySupplierPay/QrySupplierPay.h"

#include "core/grids/GridFormats.h"
#include "documents/BillEntry/Openers.h"
#include "finance/MoneyQuery/MoneyQueryGrid.h"
#include "finance/QrySupplierPay/QrySupplierPaySql.h"
#include "platform/grid/DataGrid.h"

namespace {

finance::LedgerWindowParts paymentParts() {
    // This has the same shape as the receipt parts, but the commands open the stock-in bill
    // instead of the outbound bill.
    finance::LedgerWindowParts parts{finance::PaymentLedgerSide(),
                                     finance::PaymentLedgerFields(),
                                     {},
                                     "NInView",
                                     QStringLiteral("浏览入库单"),
                                     "NInModify",
                                     QStringLiteral("修改入库单"),
                                     TDBVar::OpenStockInBill};
    parts.options.dateColumn = QStringLiteral("sPay_Date");
    parts.options.dateCaption = QStringLiteral("付款日期 从");
    return parts;
}

// These five money columns are summed in the footer. "Rid_Amt2" here plays the part that "Rid_Amt"
// plays on the receipt side.
const QStringList paymentSums = {"sPay_Amt", "pReal_Amt", "Rid_Amt2", "Odd_Amt", "Remain_Amt"};

} // namespace

// The list is read a unit at a time, so the unit's name orders nothing
// within it: the rows follow their number.
TQrySupplierPay_F::TQrySupplierPay_F(const QString& instanceName)
    : LedgerQueryWindow(instanceName, paymentParts()) {
    // The row count sits on "Supplier_Com", the field list's hidden supplier code, and the name
    // column is named next. The payment amounts are summed and "ListNo" comes last.
    finance::DesignMoneyGrid(*dxDBGrid1, finance::PaymentLedgerFields(),
                             {"Supplier_Com", QStringLiteral("记录数 0"), "SupplierCom_Name",
                              QStringLiteral("记录数 0"), paymentSums, "ListNo"});
    TMVars::SetGridSummaryFormats(*dxDBGrid1);
}

// The unit name and code are hidden whatever the parameters say, even though both are in the field
// list.
void TQrySupplierPay_F::ownColumnVisibility() {
    showColumn(QStringLiteral("ComUnit_Name"), false);
    showColumn(QStringLiteral("ComUnit_ID"), false);
}
