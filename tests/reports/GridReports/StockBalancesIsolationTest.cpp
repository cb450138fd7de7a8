// The daily balances and the journal are filled inside their run only: two
// workstations filling the daily balances at once each read their own goods
// item, nobody else sees the rows, and a fill stopped between two statements
// (the report centre closing) leaves nothing.

#include "reports/GridReports/GridBalancesFixture.h"

#include <gtest/gtest.h>

namespace stockbalancesisolationtest {

using gridbalancestest::Fields;
using gridbalancestest::requestOf;
using gridbalancestest::textsOf;
using reports::gridreports::FillStep;

const QString dailyName = QStringLiteral("库存余额明细表");
const QString journalName = QStringLiteral("进销存明细台帐");

QStringList goodsOf(db::Dataset& rows) {
    QStringList goods;
    for (rows.first(); !rows.eof(); rows.next())
        if (!goods.contains(rows.value("Material_ID").toString()))
            goods << rows.value("Material_ID").toString();
    return goods;
}

class StockBalancesIsolation : public GridBalancesFixture {
  protected:
    // The steps of a whole fill.
    int stepsOf(Fill fill, const QString& reportName, const Fields& fields) {
        int steps = 0;
        db::Dataset rows;
        EXPECT_TRUE(runFill(fill, textsOf(reportName, fields), requestOf(fields), rows,
                            [&](const QString&, int) { return ++steps > 0; }));
        return steps;
    }
};

TEST_F(StockBalancesIsolation, TwoWorkstationsAtOnceEachReadTheirOwnGoods) {
    const Fields first{.goods = "A001"}, second{.goods = "B001"};
    const int lastStep = stepsOf(reports::gridreports::RunKCMemo, dailyName, first);
    db::Dataset firstRows, secondRows;
    bool secondRan = false;
    int committedMeanwhile = -1;
    int step = 0;
    // The second workstation fills and reads while the first one's rows are
    // written and not yet read.
    const FillStep holdFirst = [&](const QString&, int) {
        if (++step == lastStep) {
            secondRan = runFill(reports::gridreports::RunKCMemo, textsOf(dailyName, second),
                                requestOf(second), secondRows);
            committedMeanwhile = committedRows("rKCMemo");
        }
        return true;
    };
    ASSERT_TRUE(runFill(reports::gridreports::RunKCMemo, textsOf(dailyName, first), requestOf(first),
                        firstRows, holdFirst));

    ASSERT_TRUE(secondRan);
    EXPECT_EQ(goodsOf(firstRows), QStringList{"A001"});
    EXPECT_EQ(firstRows.recordCount(), 16);
    EXPECT_EQ(goodsOf(secondRows), QStringList{"B001"});
    EXPECT_EQ(secondRows.recordCount(), 16);
    EXPECT_EQ(committedMeanwhile, 0);
    EXPECT_EQ(committedRows("rKCMemo"), 0);
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

TEST_F(StockBalancesIsolation, AFillStoppedBetweenTwoStatementsLeavesNothing) {
    const struct {
        const char* name;
        Fill fill;
        QString reportName;
        const char* table;
    } reports[] = {
        {"daily balances", reports::gridreports::RunKCMemo, dailyName, "rKCMemo"},
        {"journal", reports::gridreports::RunJXCMemo, journalName, "rJXCMemo"},
    };
    const Fields fields;
    for (const auto& report : reports) {
        const int steps = stepsOf(report.fill, report.reportName, fields);
        ASSERT_GE(steps, 3) << report.name;
        for (int stop = 1; stop <= steps; ++stop) {
            SCOPED_TRACE(std::string(report.name) + ", stopped at step " + std::to_string(stop));
            int step = 0;
            db::Dataset rows;
            EXPECT_FALSE(runFill(report.fill, textsOf(report.reportName, fields), requestOf(fields), rows,
                                 [&](const QString&, int) { return ++step < stop; }));
            EXPECT_EQ(step, stop);
            EXPECT_FALSE(rows.isOpen());
            EXPECT_EQ(committedRows(report.table), 0);
        }
    }
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

} // namespace stockbalancesisolationtest
