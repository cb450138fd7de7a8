#pragma once

#include <QString>

// The statements of the outbound line and stock checks. Every value enters
// through db::quote; the unit is the current one.
namespace outmemo {

// The client's sold quantity of a goods (the sum of its positive lines), or
// with returned the sum of its negative lines.
QString BuildClientGoodsOutSql(const QString& clientId, const QString& materialId, bool returned);
// The quantity invoiced on a saved line of a bill.
QString BuildInvoicedNumSql(const QString& billNo, const QString& orderId);
// The number of stores of the unit with that code.
QString BuildStoreCountSql(const QString& storeId);
// The goods' purchase price.
QString BuildCostPriceSql(const QString& materialId);
// The batch picker's condition: the same goods, any other batch.
QString BuildOtherBatchWhere(const QString& materialId, const QString& batchNo);

} // namespace outmemo
