#pragma once

#include "platform/db/Dataset.h"
#include "reports/BeginRpt/BeginRptSql.h"
#include "reports/GridReports/GridReportsFixture.h"
#include "reports/GridReports/GridReportsSql.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace gridbalancestest {

// What the report centre's fields hold, and the two audit switches.
struct Fields {
    QDate start{2026, 12, 1}, end{2026, 12, 16};
    QString bigClass{}, goods{}, store{};
    bool notFW = true, skipZero = false, needAudit = false, needInAudit = false;
};

// The run's shared texts for the report, as the report centre builds them.
reports::RunTexts textsOf(const QString& reportName, const Fields& fields);
reports::gridreports::GridReportRequest requestOf(const Fields& fields);

// One text per row, sorted: the named columns joined by " ", a date as
// yyyy-MM-dd (and its time of day when it has one), an amount (a column
// whose name ends in "Amt") to the cent, any other number to four decimals,
// NULL as "-".
QStringList rowTexts(const db::Dataset& rows, const QStringList& columns);

} // namespace gridbalancestest

// The grid reports' ledgers, with the daily balances and the journal filled
// as the report centre fills them, and as the statement-by-statement fills
// they replace filled them: one sum per goods item and day, or per journal
// row, run on the test's connection in a transaction rolled back after the
// window's rows are read.
class GridBalancesFixture : public GridReportsFixture {
  protected:
    using Fill = bool (*)(TDBVar::ScratchRun&, const reports::RunTexts&,
                          const reports::gridreports::GridReportRequest&,
                          const reports::gridreports::FillStep&, db::Dataset&);

    // The fill in a scratch run of its own; false when the run failed or a
    // step stopped it. Every step goes on unless `step` is given.
    bool runFill(Fill fill, const reports::RunTexts& texts,
                 const reports::gridreports::GridReportRequest& request, db::Dataset& rows,
                 reports::gridreports::FillStep step = {});

    // The former fills' windows' rows.
    db::Dataset formerDailyBalances(const reports::RunTexts& texts,
                                    const reports::gridreports::GridReportRequest& request);
    // Its journal rows are numbered as they go in, as SQL Server numbers
    // them: the ledgers' own numbers, which it wrote on Firebird, can meet.
    db::Dataset formerJournal(const reports::RunTexts& texts,
                              const reports::gridreports::GridReportRequest& request);

    // Rows committed in the table, read on a connection of its own.
    int committedRows(const QString& table);

    // A stock-in of A001 in the evening and a sale of A001 in the morning of
    // 2026-12-09, both stored with their time of day.
    void addTimedRows();

  private:
    // The quantity and amount sums of a statement's one row; 0 for NULL.
    std::pair<double, double> sums(const QString& sql);
    db::Dataset readRolledBack(const QString& sql);
};
