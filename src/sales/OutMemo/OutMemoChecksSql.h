#pragma once

#include <QString>

// The look-ups of the checks before an outbound bill is saved. Every value
// enters through db::quote; clients and repair orders are those of the
// current unit.
namespace outmemo {

// CurState of the repair order; no row when the order does not exist.
QString BuildRepairOrderStateSql(const QString& fixNo);

// The number of client types with that code.
QString BuildClientTypeCountSql(const QString& clientTypeId);

// The client's own ClientType_ID and "Y" when it equals the entered type
// ("N" otherwise); no row when the client does not exist.
QString BuildClientTypeOfClientSql(const QString& clientId, const QString& clientTypeId);

// Card_Status and CardRemain_Amt of the client's row for that card; no row
// when the client does not hold it.
QString BuildClientCardSql(const QString& clientId, const QString& card);

} // namespace outmemo
