#include "printing/layouts/OutLists/OutLists.h"

void TZwVar::PrintShipVoucher(const printing::PrintCall&) {}
