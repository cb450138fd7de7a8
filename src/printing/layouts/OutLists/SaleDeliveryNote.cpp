#include "printing/layouts/OutLists/OutLists.h"

void TZwVar::PrintSaleDeliveryNote(const printing::PrintCall&) {}
