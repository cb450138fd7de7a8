#include "printing/layouts/OutLists/OutLists.h"

void TZwVar::PrintInvoiceList(const printing::PrintCall&) {}
