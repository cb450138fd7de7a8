#pragma once

#include "documents/BillSave.h"
#include "sales/CashFlow/CashFlow.h"

#include <QDateTime>
#include <QString>

namespace TZwVar {

// The unit's next cash-book number. Firebird: selected into the save's
// RltNo; SQL Server: into @NewNo, which the closing select hands back.
QString CashFlowNumberSql(const QString& unitId);

// The row of a booking, numbered number (on SQL Server an empty number: the
// row takes @NewNo). Its balance is taken from the unit's rows in the same
// statement, so under the unit's lock it counts every row booked before it;
// the rows' doubles are summed as exact decimals and the balance is rounded
// to the cent.
QString CashFlowInsertSql(const QString& unitId, const QString& number, const CashFlowBooking& booking,
                          const QDateTime& at);

// The whole save of a booking on the unit at the moment given.
TDBVar::BillSaveRequest CashFlowSaveRequest(const QString& unitId, const CashFlowBooking& booking,
                                            const QDateTime& at);

} // namespace TZwVar
