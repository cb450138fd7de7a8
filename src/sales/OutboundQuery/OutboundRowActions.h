#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Dataset;
}

// What the outbound line and bill queries do alike on one saved outbound
// line: the look-ups on its goods, its stock-in row and its repair links,
// its invoices, and the prints of its bill.
namespace sales {

// The values of one saved outbound line the actions read.
struct OutboundRow {
    QString billNo;    // OutBase_No
    QString lineNo;    // Order_ID
    QString goodsId;   // Material_ID
    QString goodsName; // Material_Name
    QString pattern;   // Material_Pattern
    QString unitPrice; // Out_UnitPrice as stored, not as a grid formats it
    QString inListNo;  // outList_No: the stock-in row the line drew on
    QString inBillNo;  // OutInWare_No: that row's stock-in bill
    QString fixNo;     // Fix_No: the repair order the line was drawn for
};

// The record of rows, trimmed; a field the dataset lacks stays empty, so a
// caller may fill it from elsewhere (the bill of a line grid).
OutboundRow ReadOutboundRow(const db::Dataset& rows, int record);

enum class OutboundLookUp {
    StockOnHand,   // the stock by store, named by goods name and pattern (规格型号)
    HeldQuantity,  // the reserved quantities, named the same way
    GoodsRecord,   // the goods record in modify mode, a service item as such
    SamePattern,   // the picker of other goods of the same pattern in stock
    LinkedInbound, // the stock-in row the line drew on
    InOutHistory,  // the histories, of one store or of every store
    InHistory,
    OutHistory,
    RepairOrder, // the repair order of the line
    Settlement,  // the settlement of the line's bill
};
// store is read by the histories only; empty lists every store.
void RunOutboundLookUp(OutboundLookUp lookUp, const OutboundRow& row, const QString& store = {});

// The store a line was booked out of, which the line query's histories keep
// to.
QString BuildOutboundRowStoreSql(const QString& lineNo, const QString& billNo, const QString& unit);
QString ReadOutboundRowStore(const OutboundRow& row);

// The goods picker's filter for other goods of that pattern.
QString BuildSamePatternFilter(const QString& pattern, const QString& goodsId);

// The sales invoice entry of the line under that caption, entry allowed;
// true when it saved, and the caller re-reads its rows.
bool EnterLineInvoice(const QString& caption, const OutboundRow& row);

// The bill printed through the print dialog: the outbound bill without a
// statement, the settlement sheet narrowed from baseSql.
void PrintOutboundBill(const QString& billNo);
void PrintSettlementSheet(const QString& baseSql, const QString& billNo);
// Several bills at once: their numbers as a quoted list, each followed by a
// comma, which the print engine turns into the invoice list.
QString BuildBillNumberList(const QStringList& billNos);
void PrintOutboundBillList(const QStringList& billNos);

} // namespace sales
