/*
 * Each print entry looks up its function in bindings() and calls it with the caller's arguments
 * unchanged. When the function is not bound, it calls reportNotInstalled instead.
 * PrintStockRemainTable and PrintPurchaseOrder first ask CheckRight for "EC" and "BS". On a
 * refused right they return before the binding is looked up. The other entries leave right checks
 * to the bound function.
 */
#include "core/services/PrintServices.h"

#include "core/ports/Bindings.h"
#include "core/ports/Rights.h"

namespace TDBVar {

void PrintDocument(const PrintRequest& request) {
    // The binding is tested for being set before the call; an empty one means the printing library
    // has not registered this entry.
    if (const auto& print = bindings().printDocument)
        print(request);
    else
        reportNotInstalled();
}

void PrintStockRemainTable(const StockRemainTableRequest& request) {
    // Checked before the binding, so a refused right ends the call without the not-installed
    // report.
    if (!CheckRight("EC"))
        return;
    if (const auto& print = bindings().printStockRemainTable)
        print(request);
    else
        reportNotInstalled();
}

void PrintPurchaseOrder(const QString& baseSql, const QString& orderNo) {
    if (!CheckRight("BS"))
        return;
    if (const auto& print = bindings().printPurchaseOrder)
        print(baseSql, orderNo);
    else
        reportNotInstalled();
}

// No right is checked here; the order is passed straight to the bound function.
void PrintCarPreOrder(const QString& baseSql, const QString& carPreNo) {
    if (const auto& print = bindings().printCarPreOrder)
        print(baseSql, carPreNo);
    else
        reportNotInstalled();
}

void PrintQuotationPriceList(const QString& baseSql, const QString& priceNo) {
    if (const auto& print = bindings().printQuotationPriceList)
        print(baseSql, priceNo);
    else
        reportNotInstalled();
}

void PrintStockCheckList(const QString& checkNo) {
    if (const auto& print = bindings().printStockCheckList)
        print(checkNo);
    else
        reportNotInstalled();
}

// An empty sql with a goodsId prints that one item's labels; both values go to the binding as
// given.
void PrintPriceLabels(const QString& style, const QString& sql, const QString& goodsId) {
    if (const auto& print = bindings().printPriceLabels)
        print(style, sql, goodsId);
    else
        reportNotInstalled();
}

void PrintSinglePriceLabel(const QString& goodsId) {
    if (const auto& print = bindings().printSinglePriceLabel)
        print(goodsId);
    else
        reportNotInstalled();
}

} // namespace TDBVar

namespace TZwVar {

// Same lookup-or-report pattern, but on the TZwVar side of bindings().
void PrintSalesContract(const QString& baseSql, const QString& pactNo) {
    if (const auto& print = bindings().printSalesContract)
        print(baseSql, pactNo);
    else
        reportNotInstalled();
}

} // namespace TZwVar
