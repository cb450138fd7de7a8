#pragma once

#include <QChar>
#include <QString>

#include <optional>

// The statements that find goods, lots and stores for a line of the outbound
// bill. Every value enters through db::quote; the unit is the current one.
// A lot's remainder is In_Num-Out_Num-Back_Num, as the stock-ledger
// procedures count it: stock that went back to the supplier is not offered.
namespace outmemo {

// The goods of a scanned barcode (or own code with selfNo): one row read
// through the barcode index, the code matched exactly as it was scanned.
// Columns: Material_ID, Material_Name, MaterialUnit_Name, Material_Pattern,
// Color_Name, Create_Addr, Retail_Price, Cost_Price, Job_Price, Lowest_Amt.
QString BuildScanGoodsSql(const QString& code, bool selfNo);

// The scan's goods with what its line needs in the same read: the columns of
// BuildScanGoodsSql, then Def_Num and, when a store is given, the goods' stock
// there (all stores when blank) counted as TDBVar::GetStockNum counts it.
QString BuildScanLineSql(const QString& code, bool selfNo, const std::optional<QString>& stockStore);

// The goods whose name holds the typed text, lowest code first. "%" and "_"
// in the text stay wildcards. Columns as the scan's, Def_Num before
// Lowest_Amt.
QString BuildGoodsByNameSql(const QString& name);

// Catalogue fields of one goods (a comma list, e.g. "Lowest_Amt,Retail_Price",
// "Def_Num", "mRemark", "Pack_Num,Mid_Unit,Tiny_Unit").
QString BuildGoodsFieldsSql(const QString& columns, const QString& materialId);
// The condition of the split-price picker: the goods' own prices.
QString BuildSplitPricePickerWhere(const QString& materialId);

// Which lots a scanned goods may leave from in batch mode.
struct ScanBatchFilter {
    QString materialId;
    // A store to keep to; none when several stores go out on one bill.
    std::optional<QString> storeId;
    // Only passed stock-in rows.
    bool passedOnly = false;
    // In a sales return, only lots this client bought from; empty for none.
    QString returnClientId;
};

// The batch of a scanned goods: Batch_No, Create_Date of its open lots that
// carry a batch, the oldest (In_Date, then List_No) first.
QString BuildScanBatchSql(const ScanBatchFilter& filter);

// The reservation a bill was taken from, left out of the quantities held
// (see TDBVar::BuildHeldNumSql).
struct HeldExcept {
    QString paperNo;
    QString paperCaption;
};
// The stores that hold stock-in rows of the goods (with permitOut also the
// empty ones) with what each holds of the goods, in one read, in store
// order: StorePos_ID, StorePos_Name, the stock as TDBVar::GetStockNum counts
// it, the open remainder of its lots (less what went back to the supplier)
// and, when held is given, the quantity held as
// TDBVar::BuildHeldNumSql counts it. Blank where none counts.
QString BuildLineStoresStockSql(const QString& materialId, bool permitOut,
                                const std::optional<HeldExcept>& held);

// The condition of the store picker of a line: the current unit's stores.
QString BuildRowStorePickerWhere();

// The conditions the goods pickers of a line are opened with.
struct PickerFilter {
    // A store to keep to; none when several stores go out on one bill.
    std::optional<QString> storeId;
    // The sold-lines picker: only passed outbound lines.
    bool passedOnly = false;
    // In a sales return, the client; empty for none.
    QString clientId;
    // The caller's own condition (" and ..."), put before the client's.
    QString where;
};
// The stock-by-batch picker (it keeps to passed lots itself). The client
// narrows it to lots the client bought from.
QString BuildBatchPickerWhere(const PickerFilter& filter);
// The sold-lines picker of a sales return.
QString BuildSoldLinePickerWhere(const PickerFilter& filter);

// The switches and header values the goods picker of a line depends on.
struct GoodsPickerSwitches {
    bool outRemainNum = false; // the picker shows the stock of each store
    bool salesReturn = false;
    bool permitOut = false;      // issuing beyond stock is allowed
    bool outMateFromDic = false; // the catalogue instead of the stock list
    bool noServices = false;     // services are not sold through the picker
    QString transferTarget = {}; // in a warehouse transfer, the receiving store
    QString headerStore = {};    // the header store when its edit is shown
};
struct GoodsPickerCall {
    QChar mode;
    QString where;
};
GoodsPickerCall BuildGoodsPickerCall(const GoodsPickerSwitches& s);

// The unit's service store: its count, its creation (code -1), and its
// StorePos_ID, StorePos_Name.
QString BuildServiceStoreCountSql();
QString BuildServiceStoreInsertSql();
QString BuildServiceStoreSql();

// The unit's service store, made on first use; nothing when it can be
// neither read nor made.
struct StoreRef {
    QString id;
    QString name;
};
std::optional<StoreRef> ServiceStore();

} // namespace outmemo
