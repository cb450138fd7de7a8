#pragma once

#include "purchasing/QryBillIn/QryBillInSql.h"

#include <QDate>
#include <QList>
#include <QString>

struct TSysParaRecord;

// The order line query's statements and rules, built from values.
namespace purchasing {

// Every line of every order of the view.
QString InDentMemoQryBaseSql();
// The service lines (goods "FW…") are left out of a search.
QString InDentMemoServiceFilter();

// What 查询&Q opens for a range of order dates and no other condition.
QString BuildInDentMemoQryRangeSql(const QString& unit, const QDate& begin, const QDate& end,
                                   bool ownRowsOnly, const QString& operatorName);

// A line's state allows modifying its order.
bool InDentLineModifiable(const QString& stateWord, bool hasRows);

// The columns the parameters and the cost-price right hide.
QList<BillInColumnRule> InDentMemoGridColumnRules(const TSysParaRecord& para, const PriceRights& rights);
// The fields the parameters hide, and with them their conditions.
QList<BillInColumnRule> InDentMemoFieldRules(const TSysParaRecord& para);

} // namespace purchasing
