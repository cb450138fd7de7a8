#pragma once

#include <QString>

// The statements of the four documents printed straight from their forms:
// the stocktaking sheet, the vehicle order, the quotation price list and the
// purchase order. Each reads one document of the current company unit; the
// base texts are the callers' selections over the document's view.
namespace printing {

// The sheet's lines; with hideZeroCounts the lines counted as 0 are left out.
QString StockCheckListSql(const QString& checkNo, const QString& comUnitId, bool hideZeroCounts);
// The vehicle order's row.
QString CarPreOrderSql(const QString& baseSql, const QString& carPreNo, const QString& comUnitId);
// The quotation's lines.
QString QuotationPriceListSql(const QString& baseSql, const QString& priceNo, const QString& comUnitId);
// The company unit's address block under the price list.
QString QuotationCompanySql(const QString& comUnitId);
// The client's fax and contact person at the head of the price list.
QString QuotationClientSql(const QString& comUnitId, const QString& clientId);
// The purchase order's lines.
QString PurchaseOrderSql(const QString& baseSql, const QString& orderNo, const QString& comUnitId);
// The ordering unit's block under the purchase order.
QString PurchaseOrderUnitSql(const QString& comUnitId);

} // namespace printing
