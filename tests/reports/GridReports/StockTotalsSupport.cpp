/*
 * Turns a Fields value into the two inputs a stock-total fill takes: the condition texts the
 * report centre builds, and the grid request. It then runs a fill in a scratch run of its own and
 * prints the dataset as text lines. Tests can then compare those lines, sorted or as they come,
 * with rows read another way.
 */
#include "reports/GridReports/StockTotalsSupport.h"

#include "finance/Scratch/ScratchRun.h"
#include "platform/db/Dataset.h"
#include "reports/BeginRpt/BeginRptConditions.h"
#include "reports/BeginRpt/BeginRptParams.h"
#include "reports/support/StockSalesFixture.h"

#include <QVariant>

#include <gtest/gtest.h>

#include <algorithm>

namespace stocktotals {

reports::RunTexts textsOf(const Fields& fields) {
    // The audit switches are set on this copy of the current parameters, and the copy is handed
    // both to ReportConditions and to BuildRunTexts, so the conditions and the texts follow the
    // same switches.
    reports::BeginRptParams params = reports::CurrentBeginRptParams();
    params.needAudit = fields.needAudit;
    params.needInAudit = fields.needInAudit;
    reports::ConditionValues values;
    values.unit = "01";
    values.start = fields.start;
    values.end = fields.end;
    values.bigClass = fields.bigClass;
    values.tinyClass = fields.tinyClass;
    values.goods = fields.goods;
    values.store = fields.store;
    values.notFW = fields.notFW;
    return reports::BuildRunTexts(
        fields.report, reports::ReportConditions(QLatin1Char('A'), fields.report, params), values, params);
}

reports::gridreports::GridReportRequest requestOf(const Fields& fields) {
    reports::gridreports::GridReportRequest request;
    request.unit = "01";
    request.bigClass = fields.bigClass;
    request.tinyClass = fields.tinyClass;
    request.goods = fields.goods;
    request.start = fields.start;
    request.end = fields.end;
    request.today = fields.today;
    request.inDateWarnMonths = fields.inDateWarnMonths;
    request.currentStock = fields.currentStock;
    request.monthCutDay = fields.monthCutDay;
    request.monthCount = fields.monthCount;
    // The unit is fixed at "01", as in textsOf, and the goods word is fixed for every request.
    request.goodsWord = "药品";
    return request;
}

QStringList datasetRows(const db::Dataset& rows) {
    QStringList printed;
    // Each row becomes one line, its fields in column order joined by single spaces.
    for (int row = 0; row < rows.recordCount(); ++row) {
        QStringList columns;
        for (int column = 0; column < rows.fieldCount(); ++column)
            columns << stocksalesfixture::valueText(rows.valueAt(row, column));
        printed << columns.join(QLatin1Char(' '));
    }
    return printed;
}

QStringList filledRows(Fill fill, const Fields& fields) {
    const reports::RunTexts texts = textsOf(fields);
    const reports::gridreports::GridReportRequest request = requestOf(fields);
    db::Dataset rows;
    // The step callback always answers true, so the fill is never stopped; the run's result is the
    // fill's own. When it fails the test fails, but whatever the dataset holds is still printed.
    const bool read = TDBVar::RunScratchReport([&](TDBVar::ScratchRun& run) {
        return fill(
            run, texts, request, [](const QString&, int) { return true; }, rows);
    });
    EXPECT_TRUE(read);
    return datasetRows(rows);
}

std::string lines(QStringList rows) {
    return rows.join('\n').toStdString();
}

// The list is taken by value, so sorting changes only this copy; comparing sorted lines ignores
// row order.
std::string sortedLines(QStringList rows) {
    std::sort(rows.begin(), rows.end());
    return lines(rows);
}

} // namespace stocktotals
