#pragma once

#include "printing/engine/Routines.h"

namespace rpt {
class Report;
}

// The four documents the forms of other subsystems print straight from their
// print buttons, without the print dialog: the stocktaking sheet, the
// vehicle order, the quotation as a price list and the purchase order. Each
// fills one layout and shows it in the preview, from which the operator
// prints.
namespace printing::directprints {

// The stocktaking sheet on TQROut_F.QuickRepCheck; the call's bill number is
// the sheet number. A sheet without lines prints nothing and says nothing.
void PrintStockCheckList(const PrintCall& call);
// The vehicle order on TQRCarFix_F.QuickRepCarPre; the call's first text is
// the caller's selection over V_bCarPre, its bill number the order number.
void PrintCarPreOrder(const PrintCall& call);
// The quotation's price list on TQROut3_F.QuickRepOutPrice (right "BV");
// prices print empty for an operator without the retail-price right.
void PrintQuotationPriceList(const PrintCall& call);
// The purchase order on TQROut3_F.QuickRepaIndent (right "BS"); prices print
// empty for an operator without the cost-price right.
void PrintPurchaseOrder(const PrintCall& call);

// Adds the four under their entry names ("TDBVar.PrintStockCheckList" …).
void RegisterDirectPrints();

// Lines a page of the stocktaking sheet.
constexpr int stockCheckRows = 17;

// The sheet's optional batch and validity columns: a column the sheet does
// not show goes off the page and the columns right of it close up.
void ArrangeStockCheckColumns(rpt::Report& report, bool byBatch, bool withValidity);

} // namespace printing::directprints
