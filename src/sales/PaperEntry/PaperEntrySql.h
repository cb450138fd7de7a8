#pragma once

#include <QString>

// The goods look-ups of the sales papers' line grid. Values in, statement
// text out; every typed value enters through the quoting helper.
namespace salesdoc {

// The first goods whose name holds the typed text: id, name, unit,
// model, colour, origin, retail and wholesale price, default
// quantity. "%" and "_" typed by the user keep their pattern meaning.
QString BuildGoodsByNameSql(const QString& name);
// The goods whose barcode (or own number, with selfNo) is the scanned code:
// id, name, unit, model, colour, origin, retail and wholesale price.
QString BuildGoodsByCodeSql(const QString& code, bool selfNo);
// The catalogue's retail price, wholesale price and default quantity of a
// goods id.
QString BuildGoodsDefaultsSql(const QString& goodsId);
// One catalogue price (PriceColumn's) of a goods id: the re-pricing reads
// each line's own goods, never another goods of the same name.
QString BuildReferencePriceSql(const QString& priceColumn, const QString& goodsId);

} // namespace salesdoc
