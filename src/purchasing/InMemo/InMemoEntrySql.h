#pragma once

#include <QString>

// The look-ups of the stock-in form while a bill is typed: goods by picker
// code, barcode, own number or name, the price defaults of a line, the
// header's names and the values a new bill starts from. Values in, statement
// text out; every value enters through the quoting helper. firstRows is the
// dialect's first-rows word (" top " or " FIRST ").
namespace inmemo {

// The service items' exclusion of the goods pickers.
QString BuildNoServiceFilter(const QString& substringArgs);

// The catalogue row of a goods code filling a line from the picker.
QString BuildPickedGoodsPricesSql(const QString& goodsId);
// The goods whose barcode (or own number, with selfNo) is the cell.
QString BuildGoodsByCodeSql(const QString& cell, bool selfNo);
QString BuildGoodsByNameSql(const QString& name);
// The catalogue for an opening-stock fill: in use, no service items.
QString BuildOpeningStockGoodsSql(const QString& filter, const QString& inUseFilter);
QString BuildOpeningStockCountSql(const QString& unitId);

// Price defaults of a line.
QString BuildLastInValueSql(const QString& firstRows, const QString& column, const QString& goodsId,
                            const QString& unitId);
QString BuildCatalogueValueSql(const QString& column, const QString& goodsId);
QString BuildLowestBuyPriceSql(const QString& firstRows, const QString& goodsId, const QString& supplierId,
                               const QString& unitId);

// Header names.
QString BuildSupplierNameSql(const QString& supplierId, const QString& unitId);
QString BuildStoreNameSql(const QString& storeId, const QString& unitId);
QString BuildAmtModeNameSql(const QString& modeId);
QString BuildSupplierPickFilter(const QString& unitId);
QString BuildUnitFilter(const QString& unitId);

// What a new bill takes from the unit's latest stock-in line.
QString BuildLatestPeopleSql(const QString& firstRows, const QString& unitId);
QString BuildLatestRemarkSql(const QString& firstRows, const QString& unitId);

// The conditions of the lot picker of a purchase return.
struct StockBatchFilter {
    QString unitId;
    QString storeId;  // empty with one store per line
    bool audited;     // stock-in auditing on: passed lots only
    QString supplier; // the supplier's limit, or empty
    QString substringArgs;
};
QString BuildStockBatchWhere(const StockBatchFilter& filter);
// The supplier's limit: by name in the concise interface, else by code.
QString BuildReturnSupplierLimit(bool concise, const QString& supplierText, const QString& supplierId,
                                 const QString& supplierName);

} // namespace inmemo
