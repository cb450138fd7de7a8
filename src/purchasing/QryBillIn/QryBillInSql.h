#pragma once

#include "purchasing/Shared/PriceColumn.h"

#include <QChar>
#include <QList>
#include <QString>

struct TSysParaRecord;

// The stock-in bill query's statements and column rules, built from values.
namespace purchasing {

// The bill list: the first row of each bill, which carries the header and the
// bill's totals.
QString BillInBaseSql();
// The lines of one bill, before its number and unit are added.
QString BillInLineBaseSql();

// The bills of an inbound kind letter ('N' stock-in, 'I' opening stock,
// 'Y' returns, 'T' stocktaking adjustments, '3' transfer-in), followed by the
// tail that drops the zero lots of the allocation; empty for 'A' (every
// kind).
QString BuildBillInKindFilter(QChar inKind);
QString BuildBillInLinesSql(const QString& lineBaseSql, const QString& billNo, const QString& unit);

// What the print dialog gets for the bill, its price labels and one goods
// item's label.
QString BillInPrintBaseSql();
QString BuildBillPriceLabelsSql(const QString& billNo, const QString& unit);
QString BuildGoodsPriceLabelSql(const QString& goodsId);

// The record forms' conditions: the bill's supplier, a line's goods item.
QString BuildBillSupplierWhere(const QString& supplierId, const QString& unit);
QString BuildGoodsRecordWhere(const QString& goodsId);
// Service items (codes "FW…") open in the service record.
QChar GoodsRecordKind(const QString& goodsId);

// Bills saved with no stock-in date got the placeholder date; they are dated
// by their input date whenever the window opens.
QString BillInDateRepairSql();

// The price rights cached at login.
struct PriceRights {
    bool P1 = false; // cost price
    bool P2 = false; // retail price
    bool P3 = false; // wholesale price
};

// One column of the upper (bill) or lower (line) grid and whether it stays
// shown as designed (false: hidden for good).
struct BillInColumnRule {
    bool lower = false;
    QString field;
    bool shown = false;
};
// The columns the parameters, the product kind and the price rights hide.
QList<BillInColumnRule> BillInGridColumnRules(const TSysParaRecord& para, const PriceRights& rights);
// The fields the parameters hide: a hidden header field leaves the field
// chooser, a hidden line field its column. Auditing decides the audit fields.
QList<BillInColumnRule> BillInFieldRules(const TSysParaRecord& para, const PriceRights& rights);

// The price columns "隐含价格" hides, each with the right an operator needs
// to see it.
QList<PriceColumn> BillInPriceColumns(const PriceRights& rights);

} // namespace purchasing
