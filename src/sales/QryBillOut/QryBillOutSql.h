#pragma once

#include "purchasing/Shared/PriceColumn.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

struct TSysParaRecord;

// The outbound bill query's statements and column rules, built from values.
namespace salesdoc {

// The bill list: the first line of each bill carries the header, the totals
// and the states.
QString BillOutBaseSql();
// The lines of one bill, before its number and unit are added.
QString BillOutLineBaseSql();
QString BuildBillOutLinesSql(const QString& lineBaseSql, const QString& billNo, const QString& unit);

// The bills due by the date the warning's day count reaches and not fully
// paid.
QString BuildReceivablesDueFilter(int days);
// The list in date order, the newest bill last.
QString BillOutListOrder();

// The bill of the material requisition a repair order or settlement links to.
QString BuildBillOfUnitWhere(const QString& billNo, const QString& unit);
// The rows of the bill another one was made from ("来源单").
QString BuildSourceBillSql(const QString& headNo, const QString& unit);
// A repair order and its outbound rows back to parts drawn, run together.
QStringList BuildRepairToPartsDrawnSql(const QString& fixNo, const QString& unit);
QString BuildClientRecordWhere(const QString& clientId, const QString& unit);
// What the print dialog of a settlement reads.
QString BillOutSettlementPrintSql();

// The price and profit rights cached at login.
struct BillOutRights {
    bool P1 = false; // cost
    bool P2 = false; // retail and sales prices
    bool P5 = false; // discount
    bool P6 = false; // profit
};

// One field of the bill list (upper) or one column of the lines (lower) and
// whether the parameters, the product kind and the rights leave it shown.
// columnOnly: the rule hides the list's grid column, never the field offered
// to the condition panel.
struct BillOutRule {
    bool lower = false;
    QString field;
    bool shown = true;
    bool columnOnly = false;
};
// Every rule, upper ones first.
QList<BillOutRule> BillOutRules(const TSysParaRecord& para, const BillOutRights& rights);

// The price columns "隐含价格" hides, each with whether the operator may see
// it when the item is unticked again.
QList<purchasing::PriceColumn> BillOutPriceColumns(const BillOutRights& rights);

} // namespace salesdoc
