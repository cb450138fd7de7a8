#pragma once

#include "documents/BillSave.h"
#include "purchasing/QryBillIn/QryBillInSql.h"

#include <QDate>
#include <QList>
#include <QString>

struct TSysParaRecord;

// The purchase-order query's statements and rules, built from values.
namespace purchasing {

// The order list: the first row of each order, which carries the header and
// the order's total.
QString InDentQryBaseSql();
// The lines of one order, before its number and unit are added.
QString InDentQryLineBaseSql();
QString BuildInDentLinesSql(const QString& lineBaseSql, const QString& indentNo, const QString& unit);

// What 查询&Q opens for a range of order dates and no other condition; the
// "VT" restriction keeps the operator's own orders.
QString BuildInDentQryRangeSql(const QString& unit, const QDate& begin, const QDate& end, bool ownRowsOnly,
                               const QString& operatorName);

// What the print dialog gets for an order from the order list: every line.
QString InDentPrintBaseSql();

// A stock-in row of the unit that carries the order's number keeps the order.
QString BuildInDentUseCountSql(const QString& indentNo, const QString& unit);
QString BuildInDentDeleteSql(const QString& indentNo, const QString& unit);
inline const QString indentUsedText = QStringLiteral("此采购订单已被入库表使用，不能删除！");
// The delete under the unit's lock: a stock-in another workstation saved
// from the order since the window asked is seen inside, and nothing goes.
TDBVar::BillSaveRequest BuildInDentDeleteRequest(const QString& indentNo, const QString& unit);

// The order states.
inline const QString indentStateOpen = QStringLiteral("未入库");
inline const QString indentStatePart = QStringLiteral("部分入库");
inline const QString indentStateReceipted = QStringLiteral("已回执");

// What the focused order's state allows, once its lines are read.
struct InDentCommandStates {
    bool modify = false;
    bool stockIn = false;
    bool remove = false;
    bool handBack = false;
};
InDentCommandStates InDentCommandsByState(const QString& stateWord, bool hasLines);

// The columns the parameters and the cost-price right hide, in the order
// list (upper) and the line grid (lower).
QList<BillInColumnRule> InDentGridColumnRules(const TSysParaRecord& para, const PriceRights& rights);
// The line fields the parameters hide.
QList<BillInColumnRule> InDentFieldRules(const TSysParaRecord& para);

} // namespace purchasing
