#pragma once

#include <QString>

// The reads of an outbound bill's save check, run in the save's transaction
// after its rows are written. Every value enters through db::quote; the unit
// is the current one.
namespace outmemo {

// The stock of a goods in a store, of one batch unless the batch is empty.
QString BuildSavedStockSql(const QString& goods, const QString& store, const QString& batch);
// What open reservations hold of a goods in a store, leaving out the
// reservation the bill was drawn from.
QString BuildSavedHeldSql(const QString& goods, const QString& store, const QString& paperNo,
                          const QString& paperCaption);
// Card_Status, and CardRemain_Amt, of the client's row for that card.
QString BuildSavedCardStatusSql(const QString& clientId, const QString& card);
QString BuildSavedCardBalanceSql(const QString& clientId, const QString& card);

} // namespace outmemo
