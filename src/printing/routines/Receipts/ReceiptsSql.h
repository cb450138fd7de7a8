#pragma once

#include "printing/routines/OutPrints/OutPrintsSql.h"

#include <QString>

// The statements of the short prints of one stock-out bill: the counter
// receipt, the consumption receipt and the one-sheet sales summary. Each
// reads the bill's lines of the current company unit whose quantity is not 0.
namespace printing {

// The counter receipt: lines that agree in every printed column are one line
// with the quantity and the amount summed, in the order of the first row.
QString OutReceiptSql(const OutPrintBill& bill);
// The consumption receipt: with the member card and the payment mode.
QString ConsumptionReceiptSql(const OutPrintBill& bill);
// The balance left on a member card of the unit.
QString CardBalanceSql(const QString& comUnitId, const QString& cardNo);
// The sales summary: the bill's client, date, quantity and amount, read from
// the lines themselves (no item filter).
QString SalesSummarySql(const QString& billNo, const QString& comUnitId);

} // namespace printing
