#pragma once

#include <QString>
#include <QStringList>

// The statements and columns of the history lists and the record choosers.
// Every id and name enters a statement through the quoting helper; the
// caller's condition (AWhere) is inserted as given. The conditions the
// popup's show-all and year filter look for (" and StorePos_ID='",
// " and OStorePos_ID='", " and Client_ID2=", " and Supplier_Com=") keep
// their texts exactly.

// What the lists read besides their condition: the unit, the price rights
// and audit switches, and the words of the captions.
struct HistoryContext {
    QString unitId;
    bool firebird = false;
    bool costPriceRight = false;   // P1
    bool retailPriceRight = false; // P2
    bool stockInAudit = false;     // Need_InAudit
    bool outboundAudit = false;    // NeedAudit
    QString goodsWord;
    QString makerWord;
    QString discountWord;
};

// The context of the logged-in operator and the current unit.
HistoryContext CurrentHistoryContext();

// A list ready for the popup.
struct HistoryList {
    QString sql;
    QStringList fields;
    QStringList captions;
    int searchColumn = 1;
};

// The filters the openers hand to the lists.
QString BuildGoodsFilter(const QString& materialId);
QString BuildClientHistoryFilter(const QString& clientId);
QString BuildSupplierHistoryFilter(const QString& supplierId);
// The goods, then the store when one is given, then the operator's own
// entries when ownEntries.
QString BuildStockInHistoryFilter(const QString& materialId, const QString& storeId, bool ownEntries,
                                  const QString& operatorName);
// As the stock-in filter on the outbound store, then the operator's own
// sales when ownSales.
QString BuildStockOutHistoryFilter(const QString& materialId, const QString& storeId, bool ownEntries,
                                   bool ownSales, const QString& operatorName);

// The goods ids of service items begin "FW".
bool IsServiceGoodsId(const QString& materialId);

HistoryList BuildOrderLinesList(const HistoryContext& c, const QString& where);
HistoryList BuildStockInLinesList(const HistoryContext& c, const QString& where);
HistoryList BuildStockOutLinesList(const HistoryContext& c, const QString& where);
HistoryList BuildSalePricesList(const HistoryContext& c, const QString& where);
HistoryList BuildPurchasePricesList(const HistoryContext& c, const QString& where);
HistoryList BuildServiceLinesList(const HistoryContext& c, const QString& where);
HistoryList BuildQuotationLinesList(const HistoryContext& c, const QString& where);
HistoryList BuildRepairLinesList(const HistoryContext& c, const QString& where);
HistoryList BuildStockCheckLinesList(const HistoryContext& c, const QString& where);

// The prescription histories of one goods item of the current unit.
HistoryList BuildChineseRecipeHistoryList(const HistoryContext& c, const QString& materialId);
HistoryList BuildRecipeFeeHistoryList(const HistoryContext& c, const QString& materialId);
HistoryList BuildWesternRecipeHistoryList(const HistoryContext& c, const QString& materialId);

// The record choosers.
HistoryList BuildStockInSlipList(const HistoryContext& c, const QString& where);
HistoryList BuildMedicalRecordList(const HistoryContext& c, const QString& where);
// keyIndex 4 searches and orders by car number, any other by order number.
HistoryList BuildRepairOrderList(const QString& where, int keyIndex);
HistoryList BuildRepairCarList(const HistoryContext& c, const QString& where);
