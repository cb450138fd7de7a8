#pragma once

#include <QString>

// The statements behind the sales papers' header: the client, its card and
// the business type. Every value goes in quoted.
namespace salesdoc {

// Name, member card and discount of a client of the unit.
QString BuildClientSql(const QString& unit, const QString& clientId);
// Client type and client of a member card of the unit.
QString BuildCardClientSql(const QString& unit, const QString& card);
// The name of a business type.
QString BuildBizTypeNameSql(const QString& bizTypeId);
// The client picker's filter: the unit's clients of one type.
QString BuildClientPickFilter(const QString& unit, const QString& clientType);
// The client type picker leaves out the walk-in type "00".
QString ClientTypePickFilter();
// The business type picker leaves out the sales return type "5".
QString BizTypePickFilter();

} // namespace salesdoc
