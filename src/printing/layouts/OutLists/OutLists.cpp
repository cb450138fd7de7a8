/*
 * Fills the shared routine table with the five outbound list printers, each keyed by its qualified
 * name, so a dispatch by one of those names finds its printer only after RegisterOutLists has run.
 */
#include "printing/layouts/OutLists/OutLists.h"

#include "printing/engine/Routines.h"

namespace printing::outlists {

void RegisterOutLists() {
    routines().add(QStringLiteral("TZwVar.PrintOutTrafficList"), TZwVar::PrintOutTrafficList);
    routines().add(QStringLiteral("TZwVar.PrintSaleDeliveryNote"), TZwVar::PrintSaleDeliveryNote);
    routines().add(QStringLiteral("TZwVar.PrintInvoiceList"), TZwVar::PrintInvoiceList);
    routines().add(QStringLiteral("TZwVar.PrintShipVoucher"), TZwVar::PrintShipVoucher);
    routines().add(QStringLiteral("TZwVar.PrintTaxDeliveryNote"), TZwVar::PrintTaxDeliveryNote);
}

} // namespace printing::outlists
