#pragma once

#include <QString>

#include <functional>

// The statements of the two warning reports.
namespace reports::warnings {

// The stock warning.

// One row per goods item of the ledger rows extraWhere admits (per store as
// well when byStore) that is in use, is no service ("FW…") and whose stock
// is below its lower limit: Remain_Num the stock, Owe_Num the shortage, with
// the item's catalogue columns. extraWhere starts with " and " and names the
// ledger `a`.
QString BuildStockWarningSql(const QString& extraWhere, bool byStore);

// The validity warning.
//
// Its rows live in rPeriodWarn only inside one rolled-back scratch run: the
// table is emptied, filled, given its figures and read back there. `limit` is
// the last validity date listed, as "YYYYMMDD"; validity dates are compared
// as text, and a lot whose date is NULL counts as one without a date: it is
// never listed and the ledger is left as it is.

// Empties rPeriodWarn inside the run.
QString BuildValidityEmptySql();
// One row per goods, batch, validity date and production date whose lots
// expire on or before the limit and still hold stock (in that row's sum).
QString BuildValidityFillSql(const QString& extraWhere, const QString& limit);
// Every row's quantity at risk, in one statement: the goods item's stock
// (in the store when storeId is given) when that is not positive, else the
// batch's stock over its lots with a validity date on or before the limit
// (a row without batch number: the item's over all such lots). Counted as
// the stock lookups count: the current unit, audited stock-in rows only when
// Need_InAudit is "Y", nothing for a service item.
QString BuildValidityFiguresSql(const QString& storeId, const QString& limit);
// The rows to print: those at risk, with their goods' names, in goods and
// validity order; without the goods whose catalogue validity is '0' when
// hideNoValidity.
QString BuildValidityPrintSql(bool hideNoValidity);
// Called inside the run once the figures are in and before they are read
// back, while the run's rows are still uncommitted; tests hold a run there
// to show that another run and a bill save go on meanwhile. Empty otherwise.
void SetValidityFilledHook(std::function<void()> hook);

} // namespace reports::warnings
