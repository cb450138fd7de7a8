#include "sales/OutMemo/OutMemo.h"

// The form's side of pricing and totals: cells to rows, rows to cells.

void TOutMemo_F::CacuOutSum(bool) {}
void TOutMemo_F::ApplyRowDiscount(int) {}
void TOutMemo_F::SetRowAgioTaxScore(int) {}
