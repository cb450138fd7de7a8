#pragma once

#include <QString>

// Invoice numbers and the printed invoice lists.
namespace TDBVar {

// The invoice numbers of an outbound bill: the one on its rows, then those of
// the invoice table, each once, separated by ";". Empty for a blank number.
QString GetBillInvoiceNumbers(const QString& billNo);

// Advances the running number of printed invoice lists (ten digits; the first
// one of a database is the working year followed by "000002").
void AdvanceInvoiceListPrintNo();

// What the print dialog's ticks ask to leave out of a printed bill.
struct PrintItemChoices {
    bool printServiceItems = false; // "打印服务项目"
    bool skipClientPrize = false;   // "不打印客户返利"
    bool skipTrafficFee = false;    // "不打印运费"
};

// The opening of a condition on the printed goods rows; the caller closes
// its bracket.
QString BuildPrintItemFilter(const PrintItemChoices& choices);

// One saved stock-in row, for the purchase invoice entry.
struct PurchaseInvoiceEntryRequest {
    QString caption;
    QString goodsId;
    QString listNo; // the row's List_No
    QString billNo; // its InWare_No
    QString unitPrice;
    bool lookUpSupplier = false; // the entry finds the bill's supplier itself
};
// The purchase invoices of that row, modal (right "Y2"); a blank goods id,
// row or bill is refused with a warning. The caller reads BillSaved
// afterwards.
void OpenPurchaseInvoiceEntry(const PurchaseInvoiceEntryRequest& request);

// One saved outbound line, for the sales invoice entry.
struct SalesInvoiceEntryRequest {
    QString caption;
    QString goodsId;
    QString lineNo; // the line's Order_ID
    QString billNo; // its OutBase_No
    QString unitPrice;
    bool entryAllowed = false; // without it the window only browses the line's invoices
};
// The sales invoices of that line, modal (right "WQ"); a blank goods id,
// line or bill is refused with a warning. The caller reads BillSaved
// afterwards.
void OpenSalesInvoiceEntry(const SalesInvoiceEntryRequest& request);

} // namespace TDBVar
