// Supplier receipts against sales, old stock, stock history and month-end
// stock: the month cut-offs, the fills' steps and SQL Server text, and each
// report run from the report centre into its window.

#include "core/dialogs/ChildForm.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "finance/Scratch/ScratchRun.h"
#include "platform/db/Dataset.h"
#include "reports/GridReports/GridReportForm.h"
#include "reports/GridReports/GridReportsFixture.h"
#include "reports/GridReports/StockTotalsSupport.h"
#include "support/FakeMainWindow.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QRegularExpression>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <functional>

namespace stocktotalstest {

namespace g = reports::gridreports;
using stocktotals::Fields;
using stocktotals::lines;
using stocktotals::sortedLines;

TEST(StockTotalsMonthCutOffs, TheDayBeforeTheCutDayThenWholeMonthsBack) {
    const struct {
        const char* name;
        QDate today;
        int cutDay, count;
        QList<QDate> cutOffs;
    } cases[] = {
        {"the 1st: the last day of the month before",
         QDate(2026, 12, 16),
         1,
         3,
         {QDate(2026, 11, 30), QDate(2026, 10, 30), QDate(2026, 9, 30)}},
        {"the 16th", QDate(2026, 12, 16), 16, 2, {QDate(2026, 12, 15), QDate(2026, 11, 15)}},
        {"the 31st in April: its last day",
         QDate(2026, 4, 16),
         31,
         3,
         {QDate(2026, 4, 30), QDate(2026, 3, 30), QDate(2026, 2, 28)}},
        {"the 30th in February: its last day", QDate(2027, 2, 10), 30, 1, {QDate(2027, 2, 28)}},
        {"the 29th in a leap February", QDate(2028, 2, 10), 29, 1, {QDate(2028, 2, 28)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(g::MonthCutOffs(c.today, c.cutDay, c.count), c.cutOffs);
    }
}

// Records what a fill runs and how it moves the status, in order.
class RecordingRun final : public TDBVar::ScratchRun {
  public:
    bool exec(const QString& sql) override {
        log << "exec " + sql;
        return true;
    }
    bool read(const QString& sql, db::Dataset&) override {
        log << "read " + sql;
        return true;
    }
    QSqlDatabase connection() override { return {}; }
    bool fail(const QString& sql, const QString&) override {
        log << "fail " + sql;
        return false;
    }
    QStringList log;
};

// The log of the fill, the report centre closing at step `stopAt` (0:
// never); whether the fill went through.
std::pair<QStringList, bool> recorded(stocktotals::Fill fill, const Fields& fields, int stopAt) {
    RecordingRun run;
    int steps = 0;
    const g::FillStep step = [&](const QString& status, int progress) {
        run.log << "step " + status + " +" + QString::number(progress);
        return ++steps != stopAt;
    };
    db::Dataset rows;
    const bool done = fill(run, stocktotals::textsOf(fields), stocktotals::requestOf(fields), step, rows);
    return {run.log, done};
}

// A step that says the report centre is closing ends the fill there: no
// later statement runs and the fill gives up.
TEST(StockTotalsSteps, AClosingCentreStopsTheFillAtThatStep) {
    const struct {
        const char* name;
        stocktotals::Fill fill;
    } cases[] = {
        {"receipts", g::RunReceiptStat},
        {"old stock", g::RunInDateWarn},
        {"history", g::RunKCHis},
        {"month ends", g::RunKCMonth},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [whole, done] = recorded(c.fill, Fields{}, 0);
        ASSERT_TRUE(done);
        EXPECT_EQ(whole.filter(QRegularExpression("^read ")).size(), 1) << lines(whole);
        int stepNo = 0;
        for (int i = 0; i < whole.size(); ++i) {
            if (!whole[i].startsWith("step "))
                continue;
            const auto [stopped, through] = recorded(c.fill, Fields{}, ++stepNo);
            EXPECT_FALSE(through) << "stopped at step " << stepNo;
            EXPECT_EQ(lines(stopped), lines(whole.mid(0, i + 1))) << "stopped at step " << stepNo;
        }
    }
}

// The empty production date is the kind's own; the table is emptied by a
// statement of its own before the fill.
TEST(StockTotalsSql, OldStockOnSqlServer) {
    const QString savedKind = TrSetup.DBKind;
    TrSetup.DBKind = "MS";
    TDBVar::FillSqlLang();
    RecordingRun run;
    reports::RunTexts texts;
    texts.CommonWhere = " and a.ComUnit_ID = '01'  and b.Material_BigType = '01' ";
    texts.InAuditWhere = " and a.Audit_State='V' ";
    texts.InStoreWhere = " and a.StorePos_ID = '2' ";
    g::GridReportRequest request;
    request.today = QDate(2026, 12, 16);
    request.inDateWarnMonths = 3;
    db::Dataset rows;
    EXPECT_TRUE(g::RunInDateWarn(
        run, texts, request, [](const QString&, int) { return true; }, rows));
    TrSetup.DBKind = savedKind;
    TDBVar::FillSqlLang();
    EXPECT_EQ(
        lines(run.log.filter(QRegularExpression("^exec "))),
        lines(
            {"exec  truncate table rInDateWarn",
             "exec  insert into "
             "rInDateWarn(Material_ID,Batch_No,Valid_Date,Create_Date,In_Date,Owe_Num,iwUnit_Price,iwIn_Amt) "
             "select a.Material_ID,a.Batch_No,a.Valid_Date,case a.Create_Date when '' then NULL else "
             "a.Create_Date end Create_Date,a.In_Date,(a.In_Num-a.Out_Num),a.Unit_Price,(a.In_Num-a.Out_Num)"
             "*a.Unit_Price from aAuditor a left join aMaterial b on a.Material_ID=b.Material_ID  where 1=1 "
             "and a.In_Date < '2026-09-16'  and a.ComUnit_ID = '01'  and b.Material_BigType = '01'  and "
             "a.Audit_State='V'  and a.StorePos_ID = '2'  and a.In_Num>a.Out_Num "}));
}

// The report centre with a main window for the grid windows.
class StockTotalsWindows : public GridReportsFixture {
  protected:
    // The rows the report's window shows after a run.
    QStringList shownRows(const QString& report, const char* instance,
                          const std::function<void()>& fields = {}) {
        choose(report);
        if (fields)
            fields();
        run();
        auto* window = qobject_cast<reports::GridReportForm*>(TMVars::FindChildForm(QLatin1String(instance)));
        EXPECT_TRUE(window) << instance;
        if (!window)
            return {};
        EXPECT_EQ(window->windowTitle(), report);
        return stocktotals::datasetRows(window->QStat);
    }

    FakeMainWindow main;
};

// The stock is the stock now: lots that came in after the end date count,
// so A002 is listed with no receipts and no sales in the period. Rows come
// by class name, then goods item.
TEST_F(StockTotalsWindows, ReceiptsAgainstSalesShowTheCurrentStock) {
    const QStringList rows = shownRows("采购销售一览表", "ReceiptStat_F", [this] {
        form->eEndDate->setDate(QDate(2026, 12, 7));
        form->cbNotFW->setChecked(true);
    });
    EXPECT_EQ(lines(rows), lines({"01 中成药 B001 板蓝根颗粒 盒 10g*20 0 0 18 52.2 0 0",
                                  "01 西药 A001 阿莫西林胶囊 盒 0.25g*24 60 588 70 703 10 146",
                                  "01 西药 A002 维C片 瓶 100片 0 0 37 181.2 0 0"}));
    EXPECT_EQ(asked.last(), "VN");
}

// Lots, not goods items: two old lots of A001 are two rows; the younger
// lots and the lot of unit 02 are left out.
TEST_F(StockTotalsWindows, OldStockListsEachOldLot) {
    exec("insert into aAuditor(ComUnit_ID,List_No,InWare_No,In_Date,Material_ID,In_Num,Unit_Price,Out_Num,"
         "StorePos_ID,Supplier_Com,iBillType_ID,Audit_State,In_Name,InRemark,Input_Time,Batch_No) "
         "values('01',11,'RK11','2026-01-05','A001',30,9.6,10,2,'S1',1,'V','张敏','',9,'B2')");
    const QStringList rows =
        shownRows("入库日期预警", "InDateWarn_F", [this] { form->eInDateWarnMonth->setValue(3); });
    EXPECT_EQ(sortedLines(rows),
              lines({"A001 - - - 2025-06-10 20 9.5 190 阿莫西林胶囊 西药 盒 0.25g*24 12 15",
                     "A001 B2 - - 2026-01-05 20 9.6 192 阿莫西林胶囊 西药 盒 0.25g*24 12 15"}));
}

// Every goods item of the preset class 01, the current stock written as 0
// when it is not asked for.
TEST_F(StockTotalsWindows, StockHistoryWithoutTheCurrentStockWritesZero) {
    const QStringList rows =
        shownRows("库存历史表", "KCHis_F", [this] { form->cbViewCurKC->setChecked(false); });
    EXPECT_EQ(sortedLines(rows), lines({"A001 20 70 0 阿莫西林胶囊 0.25g*24 华北制药 盒",
                                        "A002 0 37 0 维C片 100片 东北制药 瓶"}));
}

// On 16 April the 31st cuts off on the 30th, whose stock-in counts; one
// month asked, the other eleven are 0.
TEST_F(StockTotalsWindows, MonthEndsOnTheLastDayOfAShortMonth) {
    const FixedClock april(QDateTime(QDate(2026, 4, 16), QTime(10, 0)));
    exec("insert into aAuditor(ComUnit_ID,List_No,InWare_No,In_Date,Material_ID,In_Num,Unit_Price,Out_Num,"
         "StorePos_ID,Supplier_Com,iBillType_ID,Audit_State,In_Name,InRemark,Input_Time) "
         "values('01',12,'RK12','2026-04-30','A002',7,4.6,0,1,'S2',1,'V','张敏','',9)");
    const QStringList rows = shownRows("月份库存表", "KCMonth_F", [this] {
        form->eBeginDay->setValue(31);
        form->eMonthNum->setValue(1);
    });
    EXPECT_EQ(sortedLines(rows), lines({"A001 20 0 0 0 0 0 0 0 0 0 0 0 阿莫西林胶囊 0.25g*24 华北制药 盒",
                                        "A002 7 0 0 0 0 0 0 0 0 0 0 0 维C片 100片 东北制药 瓶"}));
}

} // namespace stocktotalstest
