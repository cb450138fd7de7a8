#pragma once

#include "printing/layouts/LayoutFormBase.h"

#include "platform/rpt/Report.h"

#include <QStringList>

// The settlement list of a repair: one table whose rows are fed one at a
// time by a step machine, so that the service lines, their subtotal, the
// parts heading, column heads, parts lines and subtotal, the settlement
// block and the remark are rows of the same table, each showing the cells
// and vertical rules its step wants. Three layouts print it: the half sheet
// (QuickRepJS of TQRCarFix_F) and the two full sheets of TQRCarFix2_F, the
// second with work hours.
namespace printing::layouts {

enum class SettleListKind {
    Small, // QuickRepJS: settled outbound rows, no work-fee and parts-fee rows
    Big,   // QuickRepJSBig: settlement rows
    Gov,   // QuickRepJSGov: settlement rows with work hours
};

// The form fields the settlement routine sets and the table reads: the bill's
// amounts receivable and received. A form with a settlement list declares them.
QStringList settleListFields();

// Installs the table on the layout: its before-print (step and sums back to
// the start, the page-header rule hidden), its need-data (one row a call) and
// the page header's rule, shown from the second page on. The rows come from
// the form's queries QSettle (service lines) and QSettleMate (parts lines).
void prepareSettleList(LayoutFormBase& form, rpt::Report& report, SettleListKind kind);

} // namespace printing::layouts
