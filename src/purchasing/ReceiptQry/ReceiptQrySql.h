#pragma once

#include "documents/BillSave.h"
#include "purchasing/QryBillIn/QryBillInSql.h"

#include <QDate>
#include <QList>
#include <QString>

struct TSysParaRecord;

// The supplier receipt query's statements and column rules, built from
// values.
namespace purchasing {

// The receipt list: the first row of each receipt, which carries the header
// and the receipt's total.
QString ReceiptBaseSql();
// The rows of one receipt, before its number and unit are added.
QString ReceiptLineBaseSql();
QString BuildReceiptLinesSql(const QString& lineBaseSql, const QString& receiptNo, const QString& unit);

// What 查询&Q opens for a range of receipt dates and no other condition; the
// "VT" restriction keeps the operator's own receipts.
QString BuildReceiptRangeSql(const QString& unit, const QDate& begin, const QDate& end, bool ownRowsOnly,
                             const QString& operatorName);

// The stock-in rows of the unit made from the receipt: while there are any
// it stays.
QString BuildReceiptUsedCountSql(const QString& receiptNo, const QString& unit);
QString BuildReceiptDeleteSql(const QString& receiptNo, const QString& unit);
// The delete of a receipt, the order it answered (its order link, written
// with it and kept by every modify) and the unit, under the unit's lock,
// drawing no number: refused when a stock-in row of the unit names the receipt
// by then. An order that no other receipt of the unit answers is open again:
// its state as after an edit of the order.
TDBVar::BillSaveRequest BuildReceiptDeleteRequest(const QString& receiptNo, const QString& orderNo,
                                                  const QString& unit);
inline const QString receiptUsedText = QStringLiteral("此回执单已被入库表使用，不能删除！");

// The stores of the unit's receipt: a receipt of several stores is not
// handed back, it is stocked in one bill per store.
QString BuildReceiptStoreCountSql(const QString& receiptNo, const QString& unit);

// What the focused receipt's state word allows.
struct ReceiptCommandStates {
    bool stockIn = false;
    bool handBack = false;
    bool remove = false;
};
ReceiptCommandStates ReceiptCommandsByState(const QString& stateWord);

// The columns the parameters and the cost-price right hide for good, in the
// receipt list (upper) and the line grid (lower).
QList<BillInColumnRule> ReceiptGridColumnRules(const TSysParaRecord& para, const PriceRights& rights);

} // namespace purchasing
