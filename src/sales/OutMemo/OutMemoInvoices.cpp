#include "sales/OutMemo/OutMemo.h"

void TOutMemo_F::RegisterSaleInvoices(const QString&) {}

void TOutMemo_F::RefreshInvoiceStates(const QString&) {}
