#pragma once

#include "platform/rpt/Document.h"
#include "platform/rpt/Report.h"

#include <memory>

namespace rpt {

// Lays a report out into pages, on the calling thread (the report's events
// read data sets and dialogs of the GUI thread).
//
// Order of a page: page header (on page 1 only with its option), the title
// (page 1), the column header, detail bands while the next one fits above
// the page footer, the page footer at the foot of the page (on the last page
// only with its option). The summary follows the last detail, on a new page
// when it does not fit. With report columns the detail bands fill a column
// down, then the next one across.
//
// Preparing runs in two steps. The first walks the data (before-print, the
// need-data feed or the data source's rows, band before-print) and places
// every band on its page, taking the texts the items print from the data at
// that moment. Band heights are fixed, so once every band is placed the page
// count is final; the second step then calls the items' on-print handlers in
// print order with their page and the final page count, measures every text
// and builds the pages. Every event is called once.
//
// A report without detail rows prints nothing unless it has "print if
// empty" set. A band taller than the printable page is placed alone on a
// page and clipped (logged). An item lying wholly outside its band prints
// nothing; one partly outside is clipped to the band.
std::shared_ptr<const Document> prepare(Report& report);

} // namespace rpt
