// "库存余额明细表": the grouped fill gives the rows and figures of the fill
// with one sum per goods item and day it replaced, under every condition
// the report reads; a day without stock under "数量=0的不打印"; the
// report from the report centre.

#include "reports/GridReports/StockBalances.h"
#include "core/controls/ComboSMEdit.h"
#include "core/records/MVarsState.h"
#include "reports/GridReports/GridBalancesFixture.h"
#include "reports/GridReports/KCMemo/KCMemo.h"
#include "support/FakeMainWindow.h"

#include <gtest/gtest.h>

namespace stockbalancestest {

using gridbalancestest::Fields;
using gridbalancestest::requestOf;
using gridbalancestest::rowTexts;
using gridbalancestest::textsOf;
using reports::gridreports::RunKCMemo;

const QString reportName = QStringLiteral("库存余额明细表");
const QStringList columns = {"Biz_Date",      "Material_ID",       "Ku_Num",          "Ku_Amt",
                             "Material_Name", "MaterialUnit_Name", "Material_Pattern"};

std::string lines(const QStringList& rows) {
    return rows.join('\n').toStdString();
}

class StockBalances : public GridBalancesFixture {};

TEST_F(StockBalances, GroupedFillGivesTheRowsOfTheFillPerGoodsAndDay) {
    addTimedRows();
    const struct {
        const char* name;
        Fields fields;
    } cases[] = {
        {"every goods item", {}},
        {"the zero box", {.skipZero = true}},
        {"store 2", {.store = "2"}},
        {"store 2, the zero box", {.store = "2", .skipZero = true}},
        {"outbound audited", {.needAudit = true}},
        {"stock-ins audited", {.needInAudit = true}},
        {"one goods item", {.goods = "A001"}},
        {"one goods item, the zero box", {.goods = "A002", .skipZero = true}},
        {"class 02, the zero box", {.bigClass = "02", .skipZero = true}},
        {"the first lot and sale of 2025", {.start = QDate(2025, 6, 8), .end = QDate(2025, 7, 3)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const reports::RunTexts texts = textsOf(reportName, c.fields);
        const auto request = requestOf(c.fields);
        const QStringList former = rowTexts(formerDailyBalances(texts, request), columns);
        db::Dataset rows;
        ASSERT_TRUE(runFill(RunKCMemo, texts, request, rows));
        EXPECT_FALSE(former.isEmpty());
        EXPECT_EQ(lines(rowTexts(rows, columns)), lines(former));
    }
}

// By hand from the ledgers: A002 came in on 2026-12-10 (30 at 4.80), B002
// never moved; the stock of a day counts what was stored up to its
// midnight, so A001's evening stock-in of 12-09 counts from 12-10 and its
// morning sale of 12-09 from 12-10 as well.
TEST_F(StockBalances, DaysWithoutStockAndTimesOfDay) {
    addTimedRows();
    const QDate from(2026, 12, 8), to(2026, 12, 11);
    const struct {
        const char* name;
        Fields fields;
        QStringList rows;
    } cases[] = {
        {"the zero box leaves out the days without stock",
         {.start = from, .end = to, .goods = "A002", .skipZero = true},
         {"2026-12-10 A002 30.0000 144.00", "2026-12-11 A002 30.0000 144.00"}},
        {"without it those days are rows of 0",
         {.start = from, .end = to, .goods = "A002"},
         {"2026-12-08 A002 0.0000 0.00", "2026-12-09 A002 0.0000 0.00", "2026-12-10 A002 30.0000 144.00",
          "2026-12-11 A002 30.0000 144.00"}},
        {"a goods item that never moved has no row with the zero box",
         {.start = from, .end = to, .goods = "B002", .skipZero = true},
         {}},
        {"stored times of day count from the next day",
         {.start = from, .end = to, .goods = "A001"},
         {"2026-12-08 A001 70.0000 703.00", "2026-12-09 A001 70.0000 703.00",
          "2026-12-10 A001 71.0000 713.80", "2026-12-11 A001 71.0000 713.80"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db::Dataset rows;
        ASSERT_TRUE(runFill(RunKCMemo, textsOf(reportName, c.fields), requestOf(c.fields), rows));
        EXPECT_EQ(lines(rowTexts(rows, {"Biz_Date", "Material_ID", "Ku_Num", "Ku_Amt"})), lines(c.rows));
    }
}

// Sums added in another order than one sum to the day leave a remainder
// where the stock is gone: that day is still no stock.
TEST(StockBalancesOfSums, StockGoneToARemainderIsNoStock) {
    using namespace reports::gridreports;
    const QDate start(2026, 12, 1);
    const QHash<QString, StockValue> opening{{"X", {0.3, TMVars::Money::fromText("3")}}};
    const std::vector<StockMovement> sales = {
        {"X", QDateTime(start.addDays(1), QTime(0, 0)), 'O', 0.1, TMVars::Money::fromText("1"), {}},
        {"X", QDateTime(start.addDays(1), QTime(0, 0)), 'O', 0.2, TMVars::Money::fromText("2"), {}},
    };
    const auto skipped = DailyBalances({"X"}, opening, sales, start, start.addDays(2), true);
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_EQ(skipped[0].day, start);

    const auto shown = DailyBalances({"X"}, opening, sales, start, start.addDays(2), false);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].stock.num, 0.0);
    EXPECT_TRUE(shown[2].stock.amount.isZero());
}

class StockBalancesWindow : public GridBalancesFixture {
  protected:
    FakeMainWindow main;
};

TEST_F(StockBalancesWindow, TheReportCentreShowsTheDaysOfTheGoodsItem) {
    choose(reportName);
    form->eMaterial_ID->setText("A001");
    run();

    auto* window = qobject_cast<TKCMemo_F*>(TMVars::FindChildForm("KCMemo_F"));
    ASSERT_TRUE(window);
    const QStringList rows = rowTexts(window->QStat, {"Biz_Date", "Material_ID", "Ku_Num", "Ku_Amt"});
    ASSERT_EQ(rows.size(), 31);
    EXPECT_EQ(rows.first(), "2026-12-01 A001 20.0000 190.00");
    EXPECT_EQ(rows.last(), "2026-12-31 A001 70.0000 703.00");
    EXPECT_EQ(committedRows("rKCMemo"), 0);
}

} // namespace stockbalancestest
