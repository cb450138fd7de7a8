// A scratch report on an attachment of its own: its rows seen by itself
// only and gone after the run, two runs at once each reading their own rows,
// a committed row left in the table waiting for neither, a failing statement
// shown once and leaving nothing, and the shared connection's own
// transaction left alone.

#include "finance/Scratch/ScratchRun.h"

#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "support/QtPrinters.h"
#include "support/ServicesFixture.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace scratch_run_test {

class ScratchRunTest : public ServicesFixture {
  protected:
    // Fills r_ShouldGet with one row per code, each owing `amount`.
    static bool fill(TDBVar::ScratchRun& run, const QStringList& codes, int amount) {
        if (!run.exec(" delete from r_ShouldGet ;"))
            return false;
        for (const QString& code : codes)
            if (!run.exec("insert into r_ShouldGet (Get_ComName, sShouldGet_Amt, sGet_Amt, sSurplusGet_Amt, "
                          "Get_ComID) values ('n', " +
                          QString::number(amount) + ", 0, " + QString::number(amount) + ", " +
                          db::quote(code) + ")"))
                return false;
        return true;
    }
    // "code amount" of every row the run sees, in code order.
    static QStringList rows(TDBVar::ScratchRun& run) {
        db::Dataset read;
        EXPECT_TRUE(run.read("select Get_ComID, cast(sSurplusGet_Amt as integer) from r_ShouldGet order by "
                             "Get_ComID",
                             read));
        QStringList seen;
        for (read.first(); !read.eof(); read.next())
            seen << read.text(0).trimmed() + " " + read.text(1);
        return seen;
    }
    int committedRows() { return committedValue("select count(*) from r_ShouldGet").toInt(); }
};

TEST_F(ScratchRunTest, TwoRunsAtOnceEachReadTheirOwnRowsAndLeaveNothing) {
    // A row an earlier version committed: it must make neither run wait on
    // the other, and it is no run's row.
    database.exec(
        "insert into r_ShouldGet (Get_ComName, sShouldGet_Amt, sGet_Amt, sSurplusGet_Amt, Get_ComID) "
        "values ('old', 9, 0, 9, 'OLD')");
    QStringList first, second, firstAfter;
    const bool ran = TDBVar::RunScratchReport([&](TDBVar::ScratchRun& run) {
        if (!fill(run, {"A1", "A2"}, 10))
            return false;
        first = rows(run);
        // The second run starts and ends while the first holds its rows.
        const bool other = TDBVar::RunScratchReport([&](TDBVar::ScratchRun& run2) {
            if (!fill(run2, {"B1"}, 20))
                return false;
            second = rows(run2);
            return true;
        });
        EXPECT_TRUE(other);
        firstAfter = rows(run);
        return true;
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(first, QStringList({"A1 10", "A2 10"}));
    EXPECT_EQ(second, QStringList({"B1 20"}));
    EXPECT_EQ(firstAfter, first);
    EXPECT_EQ(committedRows(), 0);
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

TEST_F(ScratchRunTest, AFailingStatementIsShownOnceAndLeavesNothing) {
    messages.port.answer(ui::AnswerOk);
    int after = 0;
    const bool ran = TDBVar::RunScratchReport([&](TDBVar::ScratchRun& run) {
        fill(run, {"A1"}, 10);
        run.exec("update r_ShouldGet set NoSuchColumn=1");
        // A statement after the failure is not run.
        if (run.exec("insert into r_ShouldGet (Get_ComID) values ('A2')"))
            ++after;
        db::Dataset read;
        if (run.read("select * from r_ShouldGet", read))
            ++after;
        return true;
    });
    EXPECT_FALSE(ran);
    EXPECT_EQ(after, 0);
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_TRUE(messages.port.shown[0].text.contains("NOSUCHCOLUMN", Qt::CaseInsensitive))
        << messages.port.shown[0].text.toStdString();
    EXPECT_EQ(committedRows(), 0);
}

TEST_F(ScratchRunTest, TheSharedConnectionsOwnTransactionIsLeftAlone) {
    QSqlDatabase shared = database.copy.connection();
    ASSERT_TRUE(shared.transaction());
    database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('09', '九店')");
    QStringList seen;
    EXPECT_TRUE(TDBVar::RunScratchReport([&](TDBVar::ScratchRun& run) {
        // The run sees committed data only, not the shared connection's
        // pending row.
        db::Dataset units;
        if (!run.read("select count(*) from cComUnit where ComUnit_ID='09'", units))
            return false;
        seen << units.text(0);
        return fill(run, {"A1"}, 10);
    }));
    EXPECT_EQ(seen, QStringList({"0"}));
    QSqlQuery pending(shared);
    ASSERT_TRUE(pending.exec("select count(*) from cComUnit where ComUnit_ID='09'") && pending.next());
    EXPECT_EQ(pending.value(0).toInt(), 1);
    pending.finish();
    EXPECT_EQ(committedValue("select count(*) from cComUnit where ComUnit_ID='09'").toInt(), 0);
    EXPECT_TRUE(shared.commit());
    EXPECT_EQ(committedValue("select count(*) from cComUnit where ComUnit_ID='09'").toInt(), 1);
}

TEST(ScratchTables, OnlyAWholeScratchTableIsEmptiedEarly) {
    const struct {
        const char* sql;
        const char* table;
    } cases[] = {
        {" delete from r_ShouldGet ;", "r_ShouldGet"},
        {" truncate table  rStatTmp", "rStatTmp"},
        {"DELETE FROM R_SUPPLIERPAY", "r_SupplierPay"},
        {" delete from rInvoiceNum;\n", "rInvoiceNum"},
        // Part of a table, or a table that holds business rows.
        {" delete from r_ShouldGet where Get_ComID='A1'", ""},
        {" delete from aShouldGet ;", ""},
        {" delete from r_ShouldGet ; insert into r_ShouldGet (Get_ComID) values ('A')", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDBVar::EmptiedScratchTable(c.sql), QString(c.table)) << c.sql;
}

} // namespace scratch_run_test
