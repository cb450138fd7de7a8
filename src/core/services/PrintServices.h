#pragma once

#include <QString>

// The print entries the printing library provides to the document windows.
// Until it binds them (bindings()), a user's request is answered with one
// information box.
namespace TDBVar {

// A document printed from a statement: kind is the document word ("入库单",
// "价签"), baseSql the statement the print dialog narrows by billNo and
// extraKey; mode 'P' prints at once, 'V' shows the print dialog.
struct PrintRequest {
    QString kind;
    QString baseSql;
    QString billNo;
    QString extraKey;
    QChar mode;
};
void PrintDocument(const PrintRequest& request);

// The stock quantity table per store and goods (right "EC"): extraWhere and
// having narrow the stock rows; noRowsMessage says so when nothing is left;
// forceOwnNumbers prints own numbers without asking.
struct StockRemainTableRequest {
    QString storeName;
    QString reportMan;
    QString reportDate;
    QString extraWhere;
    QString having;
    bool noRowsMessage = false;
    bool forceOwnNumbers = false;
};
void PrintStockRemainTable(const StockRemainTableRequest& request);

// A purchase order (right "BS"), narrowed from baseSql by its number; the
// prices print empty without "P1".
void PrintPurchaseOrder(const QString& baseSql, const QString& orderNo);

// A vehicle purchase order of the current unit, narrowed from baseSql by its
// number.
void PrintCarPreOrder(const QString& baseSql, const QString& carPreNo);

// A quotation's price list, narrowed from baseSql by its number; the
// printing library checks the right "BV" and leaves the prices empty
// without "P2".
void PrintQuotationPriceList(const QString& baseSql, const QString& priceNo);

// A stocktaking sheet as its A4 count list.
void PrintStockCheckList(const QString& checkNo);

// Price labels in a style ("样式一", "成批彩打", "彩打(含通用名)"): of the
// rows of sql, or of the one goods item goodsId when sql is empty.
void PrintPriceLabels(const QString& style, const QString& sql, const QString& goodsId);
// One price label of a goods item in the first style, on the price labels'
// page margins, without showing the print dialog.
void PrintSinglePriceLabel(const QString& goodsId);

} // namespace TDBVar

namespace TZwVar {

// A sales contract, narrowed from baseSql by its number; the printing
// library checks the right "VH".
void PrintSalesContract(const QString& baseSql, const QString& pactNo);

} // namespace TZwVar
