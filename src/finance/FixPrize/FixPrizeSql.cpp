/*
 * Builds the repair commission ledger's SQL text and turns its result rows into money with totals.
 * RepairPrizeSumsSql joins the settled-date fragment, an optional worker filter and the unit into
 * one grouped statement; RepairPrizeSumsOf parses each row and adds it to the running totals.
 */
#include "finance/FixPrize/FixPrizeSql.h"

#include "platform/db/SqlText.h"

namespace finance {

namespace {

QString isoDate(const QDate& date) {
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// A sum of a double column taken to four decimals line by line, shown to the
// cent.
QString centSum(const QString& column) {
    // Example: lines of 1.005 and 2.004 sum to 3.009, which comes back as 3.01.
    return "cast(round(sum(cast(" + column + " as numeric(18,4))),2) as numeric(18,2)) as " + column;
}

} // namespace

QString RepairWorkerOf(const QString& editText) {
    const QString worker = editText.trimmed();
    // Comparison is made after trimming, so the prompt with surrounding spaces still means all
    // workers.
    return worker == RepairWorkerPrompt ? QString() : worker;
}

bool RepairRangeRefused(const QDate& start, const QDate& end) {
    return end < start;
}

QString RepairSettleDateWhere(const QDate& start, const QDate& end) {
    // BETWEEN includes both end dates; dates go out in ISO form.
    return " and Settle_Date between '" + isoDate(start) + "' and '" + isoDate(end) + "' ";
}

QString RepairPrizeSumsSql(const QString& unitId, const QString& worker, const QDate& start,
                           const QDate& end) {
    // An empty worker adds no filter, so every worker with commission lines is grouped.
    const QString filter = worker.isEmpty() ? QString() : " and Fix_Man=" + db::quote(worker) + " ";
    return "select Fix_Man," + centSum(QStringLiteral("Settle_Amt")) + "," +
           centSum(QStringLiteral("Fix_Prize")) + " from V_bSettleMemo where Fix_Per<>0 and Fix_Man<>'' " +
           RepairSettleDateWhere(start, end) + filter + " and ComUnit_ID=" + db::quote(unitId) +
           " group by Fix_Man ";
}

RepairPrizeSums RepairPrizeSumsOf(const QList<QStringList>& rows) {
    RepairPrizeSums sums;
    for (const QStringList& row : rows) {
        const RepairPrizeRow line{row.value(0), TMVars::Money::fromText(row.value(1)),
                                  TMVars::Money::fromText(row.value(2))};
        sums.settled += line.settled;
        // The totals add up the row amounts as parsed, in statement order.
        sums.prize += line.prize;
        sums.rows << line;
    }
    return sums;
}

} // namespace finance
