#pragma once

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

// What a search of the window with only its date range ticked sends: the
// unit's receipts dated from begin to end, the operator's own only under the
// own-data restriction (an empty operator name: no restriction).
QString BuildReceiptRangeSql(const QString& unit, const QDate& begin, const QDate& end,
                             const QString& ownRowsOperator = {});

// The stock-in rows of the unit made from the receipt: while there are any
// it stays.
QString BuildReceiptUsedCountSql(const QString& receiptNo, const QString& unit);
QString BuildReceiptDeleteSql(const QString& receiptNo, const QString& unit);
// The stores of the unit's receipt: a receipt of several stores is not
// handed back, it is stocked in one bill per store.
QString BuildReceiptStoreCountSql(const QString& receiptNo, const QString& unit);

// The columns the parameters and the cost-price right hide for good.
struct ReceiptColumnRule {
    bool lower = false;
    QString field;
    bool shown = false;
};
QList<ReceiptColumnRule> ReceiptGridColumnRules(const TSysParaRecord& para, bool costPriceRight);

} // namespace purchasing
