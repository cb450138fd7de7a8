#pragma once

#include <QString>

namespace printing {

// After a print job of a preview window captioned caption has ended: the
// running number of printed invoice lists advances once when the window is
// the invoice list ("发票清单") and its pages went to the printer. A preview,
// a print refused before it started and a print that failed leave it alone.
// Touches the database, so it runs on the GUI thread when the job reports
// back, also for a window closed meanwhile. True when it advanced.
bool AdvanceInvoiceListNo(const QString& caption, bool printed);

} // namespace printing
