// Two workstations settle the same client's money at once: two receipts
// on the same bill of 100, or two set-offs of the same advance of 50 by 40
// each. The second save waits for the unit's lock while the first holds its
// transaction open; it then finds the bill or the advance changed since it
// listed them, is refused and keeps nothing.

#include "server/ClientReceipt.h"
#include "server/SharedDatabase.h"

#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "finance/Settlement/SettlementSql.h"
#include "platform/db/SqlText.h"

#include <gtest/gtest.h>

namespace receipts_at_once_test {

const QString billChanged = "单据XS1的欠款已被其他操作改变，请重新标记！";
const QString advanceShort = "预收款余额不足，请重新读取！";

// Client C1 of unit U1 owes bills XS1 (100) and XS2 (40) and has an
// advance of 50.
void fill(SharedDatabase& db) {
    db.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U1', '一店')");
    int order = 0;
    for (const auto& [bill, due] : {std::pair{"XS1", "100"}, {"XS2", "40"}}) {
        ++order;
        db.exec(
            QString("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, PerOut_Date, Client_ID2, "
                    "OShould_Amt, OReal_Amt, AmtMode_ID) values ('U1', %1, '%2', 1, '2024-05-01', 'C1', %3, "
                    "0, 5)")
                .arg(order)
                .arg(bill, due));
        db.exec(
            QString("insert into aShouldGet (ComUnit_ID, GetOrder_ID, Get_ComName, sGet_Amt, EarnType_ID, "
                    "sReal_Amt, OutListNo, Rid_Amt) values ('U1', %1, 'C1', %2, 1, 0, '%3', 0)")
                .arg(order)
                .arg(due, bill));
    }
    db.exec("insert into aShouldGet (ComUnit_ID, GetOrder_ID, Get_ComName, sGet_Amt, EarnType_ID, sReal_Amt, "
            "OutListNo, Rid_Amt, RidMark) values ('U1', 3, 'C1', 0, 4, 50, '-1', 0, 'N')");
}

// A receipt of C1 marking `bill`, its bills listed now on the test's
// connection.
finance::SettlementSave receipt(SharedDatabase& db, const QString& bill, const QString& amount,
                                bool advance) {
    return ClientReceipt(bill, amount, advance, finance::ConnectionReader(db.connection().connectionName()));
}

// The save reads through the connection it writes on.
SaveBuilder on(const QString& connection, const finance::SettlementSave& save) {
    return [connection, save](TDBVar::BillSaveRunner&) {
        return finance::BuildSettlementSaveRequest(save, finance::ConnectionReader(connection));
    };
}

QString received(SharedDatabase& db) {
    return db.scalar(
        "select list(trim(OutBase_No) || ' ' || cast(OReal_Amt as integer) || ' ' || AmtMode_ID) "
        "from (select * from aOutMemo order by OutBase_No)");
}

QString advanceUsed(SharedDatabase& db) {
    return db.scalar("select cast(Rid_Amt as integer) from aShouldGet where EarnType_ID=4");
}

TEST(ReceiptsAtOnce, TwoConnectionsNeverPayABillTwiceNorSpendAnAdvanceTwice) {
    const struct {
        const char* name;
        const char* firstBill;
        const char* secondBill;
        const char* amount;
        bool advance;
        QString refusal;
        const char* received;
        const char* advanceUsed;
    } cases[] = {
        {"one bill", "XS1", "XS1", "100", false, billChanged, "XS1 100 1,XS2 0 5", "0"},
        {"one advance", "XS2", "XS1", "50", true, advanceShort, "XS1 0 5,XS2 40 1", "40"},
    };
    for (const auto& c : cases) {
        SharedDatabase db;
        ASSERT_EQ(db.error, QString());
        UnitU1Scope state;
        fill(db);
        finance::SettlementSave first = receipt(db, c.firstBill, c.amount, c.advance);
        finance::SettlementSave second = receipt(db, c.secondBill, c.amount, c.advance);
        if (c.advance) // 40 of the advance set off against each bill
            second.settlement.lines[0].paid = second.settlement.lines[0].setOff =
                TMVars::Money::fromText("40");
        const SavedAtOnce run = saveTwoAtOnce(db, on("at-once-one", first), on("at-once-two", second));
        EXPECT_TRUE(run.held) << c.name;
        EXPECT_TRUE(run.waited) << c.name << ": the second save did not wait for the first";
        EXPECT_TRUE(run.results[0].saved) << c.name << run.results[0].error.toStdString();
        EXPECT_TRUE(run.results[1].refused) << c.name << run.results[1].error.toStdString();
        EXPECT_EQ(run.results[1].refusal.text, c.refusal) << c.name;
        EXPECT_EQ(received(db), c.received) << c.name;
        EXPECT_EQ(advanceUsed(db), c.advanceUsed) << c.name;
        EXPECT_EQ(db.scalar("select list(ComeNo || ' ' || Come_Type) from aComeAmt"),
                  c.advance ? "1 B" : "1 A")
            << c.name;
        EXPECT_EQ(db.scalar("select count(*) from aShouldGet where ComeNo=2"), "0") << c.name;
    }
}

// The same between two programs, each saving through its shared connection
// as the window does: two receipts of 100 on XS1, or two set-offs of the
// whole advance, 40 of it against XS2 or 50 against XS1.
TEST(ReceiptsAtOnce, TwoProgramsNeverPayABillTwiceNorSpendAnAdvanceTwice) {
    const struct {
        QStringList first, second;
        QString refusal;
        const char* received;
        const char* advanceUsed;
    } cases[] = {
        {{"XS1", "100"}, {"XS1", "100"}, billChanged, "XS1 100 1,XS2 0 5", "0"},
        {{"XS2", "50", "advance"}, {"XS1", "50", "advance"}, advanceShort, "XS1 0 5,XS2 40 1", "40"},
    };
    for (const auto& c : cases) {
        SharedDatabase db;
        ASSERT_EQ(db.error, QString());
        fill(db);
        Workstation first(db.newWorkstation(), "settle", c.first + QStringList{"hold"});
        ASSERT_TRUE(first.waitFor("holding")) << first.output().toStdString();
        Workstation second(db.newWorkstation(), "settle", c.second);
        EXPECT_TRUE(db.othersRun("with lock")) << second.output().toStdString();
        first.tell("go");
        EXPECT_TRUE(first.waitFor("settled 1")) << first.output().toStdString();
        EXPECT_TRUE(second.waitFor("box " + c.refusal)) << second.output().toStdString();
        EXPECT_TRUE(second.waitFor("not settled")) << second.output().toStdString();
        EXPECT_EQ(first.finish(), 0);
        EXPECT_EQ(second.finish(), 0);
        EXPECT_EQ(received(db), c.received);
        EXPECT_EQ(advanceUsed(db), c.advanceUsed);
    }
}

} // namespace receipts_at_once_test
