#pragma once

#include "finance/SupplyStat/SupplyStatRules.h"

#include <QString>
#include <QStringList>

namespace db {
class Dataset;
}

// The statements of the client arrears statement: the fill of the scratch
// table rStatTmp and its reading back, built from values. Money is summed at
// four decimals so that arrears of exactly zero stay 0.
namespace finance {

// What one run is asked for: the unit, and one client or (empty) all.
struct DebtStatRequest {
    QString unit;
    QString client;
};

// The detail page: a row per client with bills in the unit, the sales and
// arrears of the bills dated in each of the four periods.
QStringList DebtDetailFillSql(const DebtStatRequest& request, const DebtPeriods& periods);
// Read back with the clients' names; with noneOweZero only clients owing in
// some period.
QString DebtDetailReportSql(bool noneOweZero);

// The summary page over a range: the bills' receivable, received and arrears;
// with other income every client of the unit, its money outside bills (of
// any date) counted as well, the received part less what of it was set off
// against bills, in one grouped statement.
QStringList DebtSummaryFillSql(const DebtStatRequest& request, const StatPeriod& range, bool withOther);
// Read back with the clients' names; with noneOweZero only clients whose
// arrears are above 0.
QString DebtSummaryReportSql(bool noneOweZero);

// Fills the scratch table and reads it back into result on a run of its own;
// false (said once, result untouched) when a statement failed.
bool RunDebtStatement(const QStringList& fill, const QString& report, db::Dataset& result);

} // namespace finance
