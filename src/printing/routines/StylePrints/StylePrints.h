#pragma once

#include "printing/engine/Routines.h"

// The stock-out bill in the styles with the amount owed, page subtotals,
// the price list, the sales list and the validity columns, and the stock-in
// bill in the styles with page subtotals, retail prices, preset prices and
// as the supplier's sales note.
namespace printing {

// "样式五(含欠款)".
void PrintOutDebtNote(const PrintCall& call);
// "样式十二(页小计)".
void PrintOutPageSubtotalNote(const PrintCall& call);
// "样式十四(价目表)".
void PrintOutPriceListNote(const PrintCall& call);
// "样式十五(销售单)".
void PrintOutSalesList(const PrintCall& call);
// "样式二十(有效期)".
void PrintOutExpiryNote(const PrintCall& call);

// The stock-in styles read the base selection the print entry handed over
// (the stock-in view's when it handed none).
// "样式五(页小计)".
void PrintInPageSubtotalNote(const PrintCall& call);
// "样式六(零售价)".
void PrintInRetailPriceNote(const PrintCall& call);
// "样式七(预定售价)".
void PrintInPresetPriceNote(const PrintCall& call);
// "供应商销售单".
void PrintSupplierSalesNote(const PrintCall& call);

// Adds the nine under their dispatch names.
void RegisterStylePrints();

} // namespace printing
