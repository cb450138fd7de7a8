#pragma once

#include <QString>

// The statements the form's own loader and its repair-order takes read; every
// value enters through db::quote.
namespace outmemo {

// The saved bill's average discount and tax rate.
QString BuildLoadedAveragesSql(const QString& unitId, const QString& number);
// The seven points fields of the bill's first row.
QString BuildLoadedPointsSql(const QString& unitId, const QString& number);
// The amount received, on the bill's first row.
QString BuildLoadedRealAmtSql(const QString& unitId, const QString& number);

// The state filter of the repair-order pickers: orders reported or never
// stated, and with moreFix (ListMoreFix or OneFixToMutiOut) those whose parts
// were drawn too.
QString BuildRepairPickerFilter(bool moreFix);
// How many bills of the unit carry the order's number.
QString BuildRepairBillCountSql(const QString& unitId, const QString& fixNo);
// The bill rows of the unit carrying the order's number.
QString BuildRepairBillSql(const QString& unitId, const QString& fixNo);
// The order's car, client, bringer and worker.
QString BuildRepairOrderHeadSql(const QString& unitId, const QString& fixNo);
// The order's id, then its items by that id.
QString BuildRepairOrderIdSql(const QString& unitId, const QString& fixNo);
QString BuildRepairItemsSql(const QString& unitId, const QString& fixId);
// The order's item rows by number, as the order's opener reads them.
QString BuildRepairOrderOpenSql(const QString& fixNo);

} // namespace outmemo
