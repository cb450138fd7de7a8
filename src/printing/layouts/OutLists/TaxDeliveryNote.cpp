#include "printing/layouts/OutLists/OutLists.h"

void TZwVar::PrintTaxDeliveryNote(const printing::PrintCall&) {}
