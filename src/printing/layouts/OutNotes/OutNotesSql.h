#pragma once

#include "printing/routines/OutPrints/OutPrintsSql.h"

#include <QString>

// The statements of the outbound notes a wholesaler hands over with the
// goods: the bill's lines of the current company unit whose quantity is not
// 0, less the goods the dialog's item ticks leave out, rows that agree in
// every selected column printed as one line with the quantity and amount
// summed, at the line's first row number. The notes with batch and validity
// keep the rows of different batches apart.
namespace printing {

// "样式六(销售出库单)" and "样式十六(财务)".
QString SaleOutNoteSql(const OutPrintBill& bill);
// "样式八(含批号)": with the permit number.
QString OutBatchNoteSql(const OutPrintBill& bill);
// "样式九(含有效期)": with the invoice number and the dosage form.
QString OutValidDateNoteSql(const OutPrintBill& bill);
// "样式十(含批号、零售价)": with the bar code and both reference prices.
QString OutBatchRetailNoteSql(const OutPrintBill& bill);
// "样式十一(OTC)".
QString OutOtcNoteSql(const OutPrintBill& bill);

} // namespace printing
