#pragma once

#include "core/services/PrintServices.h"

#include <QString>

// The print entries of the document windows (core/services/PrintServices.h),
// bound by registerPrinting(). Each reaches its print routine through the
// routine registry, so a print whose routine is not installed yet tells the
// user so.
namespace printing {

// The print dialog for the request's kind on its statement and bill: made the
// current dialog, prepared, then printed at once without being shown (mode
// 'P') or shown modally; freed when it returns.
void PrintDocument(const TDBVar::PrintRequest& request);

// Price labels of a statement's rows or of one goods item; read the open
// print dialog's options when there is one.
void PrintPriceLabels(const QString& style, const QString& sql, const QString& goodsId);
// One label of a goods item in "样式一": a price-tag dialog that is never
// shown, on the price labels' page margins.
void PrintSinglePriceLabel(const QString& goodsId);

// The prints without the dialog.
void PrintStockRemainTable(const TDBVar::StockRemainTableRequest& request);
void PrintPurchaseOrder(const QString& baseSql, const QString& orderNo);
void PrintCarPreOrder(const QString& baseSql, const QString& carPreNo);
void PrintQuotationPriceList(const QString& baseSql, const QString& priceNo);
void PrintStockCheckList(const QString& checkNo);

// The cashier's sales daily report dialog "TBeginDayRpt_F" for that maker
// and date; a mode other than 0 leaves out goods whose quantity sums to 0.
void ShowSalesDailyReportDialog(const QString& operatorName, const QString& dateText, int mode);

} // namespace printing
