#pragma once

#include "core/text/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The repair commission ledger's statements and sums: what each worker was
// paid for on settled repair lines of a date range.
namespace finance {

// The worker edit's prompt; while it shows, every worker is meant.
inline const QString RepairWorkerPrompt = QStringLiteral("请选择...");

// The worker the edit names, trimmed; empty for all workers (empty edit or
// the prompt).
QString RepairWorkerOf(const QString& editText);

// True when the range is refused: the end before the start. Equal dates pass.
bool RepairRangeRefused(const QDate& start, const QDate& end);

// " and Settle_Date between 'start' and 'end' ", the fragment the ledger and
// the detail query share.
QString RepairSettleDateWhere(const QDate& start, const QDate& end);

// One row per worker of the unit with commission lines in the range: worker,
// settled amount, commission. Each line's amount is taken exactly to four
// decimals before summing and the sums come back rounded to the cent, so the
// totals add up to what the rows show. An empty worker means all workers.
QString RepairPrizeSumsSql(const QString& unitId, const QString& worker, const QDate& start,
                           const QDate& end);

struct RepairPrizeRow {
    QString worker;
    TMVars::Money settled;
    TMVars::Money prize;
};

struct RepairPrizeSums {
    QList<RepairPrizeRow> rows;
    TMVars::Money settled;
    TMVars::Money prize;
};

// The statement's rows (worker, settled, commission as text) with their
// totals.
RepairPrizeSums RepairPrizeSumsOf(const QList<QStringList>& rows);

} // namespace finance
