#pragma once

#include <QChar>
#include <QString>

// The goods pickers of the entry grids, filter boxes and same-model commands,
// and the two stock lists of one goods item. Each shows its rows modally and
// leaves the chosen row in TCodeResult (crFields[0] empty: nothing chosen).
// AText is what the user typed; AWhere the caller's conditions, each
// beginning with " and ".
namespace TDBVar {

// AMode: 'M' the goods dictionary, 'A' goods with stock by store, 'I' the
// same with the lowest price, 'K' as 'I' for goods in stock, any other the
// service items.
void PickGoods(const QString& AText, const QString& AWhere, QChar AMode);
// Goods with stock by store and batch.
void PickGoodsStockBatch(const QString& AText, const QString& AWhere);
// Goods lines already sold, for sales returns.
void PickSoldGoodsLine(const QString& AText, const QString& AWhere);
// The stock of one goods item (AWhere names it) by store, by batch when
// batches are shown; with reserved quantities in the pick grid. AText is not
// used: the list opens unsearched.
void ListStockOnHand(const QString& AText, const QString& AWhere);
// The open reservations of one goods item by store. AText is not used.
void ListHeldQuantities(const QString& AText, const QString& AWhere);

} // namespace TDBVar

// Registers the pickers above by name for the query windows' condition fields.
void registerGoodsPickers();
