/*
 * Advances the invoice-list print number only when the window's caption is the invoice list and
 * its pages were printed, and reports whether it did.
 */
#include "printing/engine/Preview/InvoiceListNo.h"

#include "core/services/InvoiceServices.h"

namespace printing {

bool AdvanceInvoiceListNo(const QString& caption, bool printed) {
    if (!printed || caption != QStringLiteral("发票清单"))
        return false;
    TDBVar::AdvanceInvoiceListPrintNo();
    return true;
}

} // namespace printing
