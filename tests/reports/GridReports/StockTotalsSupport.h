#pragma once

#include "reports/BeginRpt/BeginRptSql.h"
#include "reports/GridReports/GridReportsSql.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace db {
class Dataset;
}

// What the report centre hands one of the stock-total fills, from a few
// fields, and the rows a fill reads, printed as the fixture prints rows.
namespace stocktotals {

using Fill = bool (*)(TDBVar::ScratchRun&, const reports::RunTexts&,
                      const reports::gridreports::GridReportRequest&, const reports::gridreports::FillStep&,
                      db::Dataset&);

// The fields of the report centre (unit "01", December 2026, today
// 2026-12-16) and the two audit switches.
struct Fields {
    QString report;
    QDate start{2026, 12, 1}, end{2026, 12, 31};
    QString bigClass{}, tinyClass{}, goods{}, store{};
    bool notFW = true, needAudit = false, needInAudit = false;
    bool currentStock = true; // "显示最新库存"
    int inDateWarnMonths = 3; // "入库日期在" n "个月前"
    int monthCutDay = 1;      // "开始于" d
    int monthCount = 3;       // "显示" n
    QDate today{2026, 12, 16};
};

// The run's shared texts as the report centre builds them for the report.
reports::RunTexts textsOf(const Fields& fields);
reports::gridreports::GridReportRequest requestOf(const Fields& fields);

// The dataset's rows as stocksalesfixture::rowsOf prints them.
QStringList datasetRows(const db::Dataset& rows);

// The rows the fill reads in a scratch run of its own; fails the test when
// the run fails.
QStringList filledRows(Fill fill, const Fields& fields);

// Rows one per line, as a failure prints them.
std::string lines(QStringList rows);
std::string sortedLines(QStringList rows);

} // namespace stocktotals
