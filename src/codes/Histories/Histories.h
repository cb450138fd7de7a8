#pragma once

#include <QString>

// The history popups of goods, clients and suppliers, and the choosers that
// load a document from an earlier one. The openers check the operator's right,
// put the list popup into browse mode with a caption and show the one record's
// lines; only the two price histories keep OK, and hand the chosen price back
// in crFields[6]. The choosers hand the chosen row back in TCodeResult.
namespace TDBVar {

void ShowClientPurchaseHistory(const QString& AClientID, const QString& AName);
void ShowSupplierSupplyHistory(const QString& ASupplierID, const QString& AName);
void ShowGoodsOrderHistory(const QString& AMaterialID, const QString& AName);
void ShowGoodsChineseRecipeHistory(const QString& AMaterialID, const QString& AName);
void ShowGoodsRecipeFeeHistory(const QString& AMaterialID, const QString& AName);
void ShowGoodsWesternRecipeHistory(const QString& AMaterialID, const QString& AName);
// An empty store lists every store.
void ShowGoodsStockInHistory(const QString& AMaterialID, const QString& AName, const QString& AStoreID);
void ShowGoodsQuoteHistory(const QString& AMaterialID, const QString& AName);
void ShowGoodsRepairHistory(const QString& AMaterialID, const QString& AName);
// Service items ("FW") show their service lines of every store.
void ShowGoodsStockOutHistory(const QString& AMaterialID, const QString& AName, const QString& AStoreID);
// An empty client lists the sales to every client.
void ShowGoodsSalePriceHistory(const QString& AClientID, const QString& AMaterialID, const QString& AName,
                               const QString& AModel);
void ShowGoodsPurchasePriceHistory(const QString& AMaterialID, const QString& AName, const QString& AModel);
void ShowGoodsStockCheckHistory(const QString& AMaterialID, const QString& AName);
void ShowGoodsStockOnHand(const QString& AMaterialID, const QString& AName);
void ShowGoodsHeldQuantity(const QString& AMaterialID, const QString& AName);

// The lists behind the openers; AText is ignored (they open with an empty
// search box), AWhere is the opener's filter.
void ListOrderLines(const QString& AText, const QString& AWhere);
void ListStockInLines(const QString& AText, const QString& AWhere);
void ListStockOutLines(const QString& AText, const QString& AWhere);
void ListSalePrices(const QString& AText, const QString& AWhere);
void ListPurchasePrices(const QString& AText, const QString& AWhere);
void ListServiceLines(const QString& AText, const QString& AWhere);
void ListQuotationLines(const QString& AText, const QString& AWhere);
void ListRepairLines(const QString& AText, const QString& AWhere);
void ListStockCheckLines(const QString& AText, const QString& AWhere);

// The record choosers: crFields[2] holds the chosen stock-in bill number.
void PickStockInSlip(const QString& AText, const QString& AWhere);
void PickMedicalRecord(const QString& AText, const QString& AWhere);
// AKeyIndex 3 searches and orders by repair order number, 4 by car number.
void PickRepairOrder(const QString& AText, const QString& AWhere, int AKeyIndex);
void PickRepairCar(const QString& AText, const QString& AWhere);

} // namespace TDBVar

// Binds the stock-on-hand popup for earlier code.
void registerHistories();
