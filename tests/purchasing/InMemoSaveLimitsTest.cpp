// The stock-in save at its limits: a long bill in several blocks, a failure
// deep inside it, and two workstations returning a lot's last units.

#include "purchasing/InMemo/InMemoSave.h"

#include "core/records/CodeResult.h"
#include "core/records/SysPara.h"
#include "platform/db/Connection.h"
#include "purchasing/InMemoFixture.h"
#include "purchasing/OtherWorkstation.h"

#include "support/KilledChild.h"
#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"
#include "support/TempDatabase.h"
#include "support/Waits.h"

#include <QDeadlineTimer>
#include <QSemaphore>
#include <QSqlQuery>
#include <QThread>

namespace {

// Everything a save writes, counted.
QString written(InMemoDatabase& db) {
    // Joins the counts of aAuditor, aSupplierPay and sLog rows with the summed Back_Num, InI_Num
    // and Cost_Price into one space-separated row from Firebird's one-row rdb$database. coalesce
    // keeps an empty table at 0, because a null would turn the whole concatenation null. Two equal
    // snapshots mean that a save wrote nothing.
    return db.scalar(
        "select (select count(*) from aAuditor) || ' ' || (select count(*) from aSupplierPay) || ' ' "
        "|| (select count(*) from sLog) || ' ' || (select cast(coalesce(sum(Back_Num), 0) as integer) "
        "from aAuditor) || ' ' || (select cast(coalesce(sum(InI_Num), 0) as integer) from aIndent) "
        "|| ' ' || (select cast(coalesce(sum(Cost_Price), 0) as integer) from aMaterial) from "
        "rdb$database");
}

// Every line is goods G1 with the same quantity, numbered from row 1 and given batch B<row>, so
// line n matches the batch of lot n.
QList<InMemoLine> manyLines(int count, const QString& quantity) {
    QList<InMemoLine> lines;
    for (int row = 1; row <= count; ++row) {
        InMemoLine line = inLine(row, "G1", quantity);
        line.Batch_No = "B" + QString::number(row);
        lines << line;
    }
    return lines;
}

TEST(InMemoSaveLimits, A120LineLinkedReturnWithBatchesIsSaved) {
    InMemoDatabase db;
    db.exec("insert into aIndent (ComUnit_ID, List_No, RowNo, InDent_No, Material_ID, StorePos_ID, In_Num, "
            "InI_Num, Indent_State) values ('U1', 1, 1, 'DD1', 'G1', 1, -120, 0, 'N')");
    // One lot of 2 units for each batch B1 … B120, so each -1 line has exactly one lot of its own
    // batch to come back from.
    for (int lot = 1; lot <= 120; ++lot)
        db.addLot(lot, "G1", 2, 0, "B" + QString::number(lot));
    InMemoBill bill = newBill(manyLines(120, "-1"));
    // InBillType "2" makes the bill a return, as returnBill in the other test does. The batch
    // column is marked shown, which the batch-matching check below relies on.
    bill.InBillType = "2";
    bill.shown.batch = true;
    bill.PaperKind = InMemoPaper::Order;
    bill.Paper_No = "DD1";
    ASSERT_TRUE(SaveInMemo(bill));
    // All 120 lines are stored under the new number and aOrder_ID reaches 120, so line numbering
    // carries on across the whole bill.
    EXPECT_EQ(
        db.scalar("select count(*) || ' ' || max(aOrder_ID) from aAuditor where InWare_No = 'RK080305001'"),
        "120 120");
    // Each return came back off the lot of its own batch.
    EXPECT_EQ(
        db.scalar("select count(*) from aAuditor where InWare_No starting with 'RK' and Back_Num = 1 and "
                  "InWare_No <> 'RK080305001'"),
        "120");
    // The order's -120 is filled exactly: InI_Num ends at -120 and the state moves from N to E.
    EXPECT_EQ(db.scalar("select cast(InI_Num as integer) || ' ' || Indent_State from aIndent"), "-120 E");
}

// A trigger planted on the lots fails the 80th line of a bill.
void failAtLine80(InMemoDatabase& db) {
    // Inserts succeed until aOrder_ID 80, so a 100-line bill fails after 79 of its lines have been
    // written inside its transaction.
    db.exec("create exception E_PLANTED 'planted failure'");
    db.exec(
        "create trigger T_PLANTED for aAuditor before insert as begin if (new.aOrder_ID = 80) then exception "
        "E_PLANTED; end");
}

TEST(InMemoSaveLimits, AFailureAtLine80LeavesNothingAndTheNumberIsUsedAgain) {
    InMemoDatabase db;
    ScriptedMessagesScope messages;
    InMemoBill first = newBill({inLine(1, "G2", "1", "4")}, "4", "4");
    ASSERT_TRUE(SaveInMemo(first));
    failAtLine80(db);
    // Taken after the first bill is saved; the final check compares against it to show that the
    // later saves did write.
    const QString before = written(db);

    // A new bill with a payable, a catalogue fill and a linked order.
    db.exec("insert into aIndent (ComUnit_ID, List_No, RowNo, InDent_No, Material_ID, StorePos_ID, In_Num, "
            "InI_Num, Indent_State) values ('U1', 1, 1, 'DD1', 'G1', 1, 100, 0, 'N')");
    // The baseline that both failing saves must leave untouched, with the order row included.
    const QString withOrder = written(db);
    InMemoBill big = newBill(manyLines(100, "1"), "1000", "1000");
    big.PaperKind = InMemoPaper::Order;
    big.Paper_No = "DD1";
    // Scripts the OK for the error box. The box text carries the trigger's exception message.
    messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(SaveInMemo(big));
    EXPECT_TRUE(messages.port.shown.value(0).text.contains("planted failure"));
    // None of the 79 lines, the payable, the order's filled quantity or the catalogue fill remain
    // after the failure.
    EXPECT_EQ(written(db), withOrder);

    // A modify that would log its change.
    InMemoBill change = first;
    change.EditMode = 'E';
    change.InWare_No = "RK080305001";
    change.OldIn_Date = "2008-03-05";
    // Only the first bill's line is stored at this point, because the big bill rolled back, so
    // this single List_No belongs to it.
    change.lines[0].List_No = db.scalar("select List_No from aAuditor");
    change.lines[0].OldIn_Num = "1";
    change.lines[0].OldIn_Price = "4";
    change.lines[0].In_Num = "2";
    change.lines += manyLines(99, "1").mid(1);
    messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(SaveInMemo(change));
    // The failed change logs nothing either: the sLog count is unchanged.
    EXPECT_EQ(written(db), withOrder);

    db.exec("drop trigger T_PLANTED");
    ASSERT_TRUE(SaveInMemo(big));
    // The retried bill gets 002, right after the first bill's 001, so neither failed save used up
    // a number.
    EXPECT_EQ(TCodeResult.crNewNo, "RK080305002");
    change.lines = change.lines.mid(0, 1);
    ASSERT_TRUE(SaveInMemo(change));
    // Two log rows in LogID order: the quantity going from 1 to 2, and the price, which is logged
    // even though it stays 4.
    EXPECT_EQ(db.scalar("select list(Opr_Text, '|') from (select Opr_Text from sLog order by LogID)"),
              "入库单号:RK080305001 药G210片数量1->2 电脑|入库单号:RK080305001 药G210片单价4->4 电脑");
    EXPECT_NE(before, written(db));
}

// Both workstations return the lot's last 3 units. The other one, on its own connection, takes the
// lot first, so this save must be refused.
TEST(InMemoSaveConcurrency, TwoReturnsOfALotsLast3SaveOneWhenNegativeStockIsRefused) {
    InMemoDatabase db;
    ScriptedMessagesScope messages;
    db.addLot(1, "G1", 3);
    InMemoBill bill = newBill({inLine(1, "G1", "-3")});
    bill.InBillType = "2";
    OtherWorkstation other(db.database.path(), purchasing::BuildInMemoSaveRequest(bill, 'I'));
    // Blocks until the other workstation releases the semaphore, so this save starts only while
    // the other save is under way.
    other.lockHeld.acquire();
    messages.port.answer(ui::AnswerOk);
    TDBVar::BillSaveRefusal refusal;
    EXPECT_FALSE(SaveInMemo(bill, &refusal));
    other.join();
    EXPECT_TRUE(other.result.saved) << other.result.error.toStdString();
    // The other save took all 3 units, so the refusal sees 0 left.
    EXPECT_EQ(refusal.text, "药G110片剩余数量0，不能退3");
    // Only the other workstation's return (RK080305001) is stored, and the lot's Back_Num is 3;
    // the refused save left no line.
    EXPECT_EQ(db.scalar("select list(trim(InWare_No) || ' ' || cast(In_Num as integer) || ' ' || "
                        "cast(Back_Num as integer), '; ') from (select * from aAuditor order by List_No)"),
              "RK1 3 3; RK080305001 -3 0");
}

// A linked 3-line bill with a payable and a catalogue fill.
InMemoBill linkedThreeLines() {
    // Totals of 60/60 and a link to order DD1 give the child's save lines, a payable, a catalogue
    // fill and an order update to leave uncommitted.
    InMemoBill bill = newBill({inLine(1, "G1", "2"), inLine(2, "G2", "3"), inLine(3, "G3", "1")}, "60", "60");
    bill.PaperKind = InMemoPaper::Order;
    bill.Paper_No = "DD1";
    return bill;
}

// The child of the test below: with every statement of the bill run but
// nothing committed, says "ready" and waits to be killed.
TEST(InMemoSaveCrash, ChildSavesAndWaitsToBeKilled) {
    // The parent test sets this variable; when run on its own, this test skips.
    const QString path = qEnvironmentVariable("ZQ_IN_MEMO_CHILD_DB");
    if (path.isEmpty())
        GTEST_SKIP() << "run by InMemoSaveCrash.AKilledSaveLeavesNothing";
    QSqlDatabase connection =
        db::firebirdConnection("crash-child", {{}, path, TempDatabase::user, TempDatabase::password});
    ASSERT_TRUE(connection.open());
    // Sets the globals that a save reads, since this separate process has no fixture to set them.
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    TDBVar::state().CurComUnit_ID = "U1";
    TMVars::state().Connection = connection;
    TMVars::state().ServerDateText = "2008-03-05";
    TDBVar::BillSaveRequest request = purchasing::BuildInMemoSaveRequest(linkedThreeLines(), 'I');
    // The check hook is called once the bill's statements have run but before commit. It never
    // returns, so SaveBill never reaches its commit.
    request.check = [](const QString&) -> TDBVar::BillSaveRefusal { SayReadyAndWaitToBeKilled(); };
    TDBVar::SaveBill(request);
}

TEST(InMemoSaveCrash, AKilledSaveLeavesNothing) {
    InMemoDatabase db;
    db.exec("insert into aIndent (ComUnit_ID, List_No, RowNo, InDent_No, Material_ID, StorePos_ID, In_Num, "
            "InI_Num, Indent_State) values ('U1', 1, 1, 'DD1', 'G1', 1, 10, 0, 'N')");
    const QString before = written(db);
    QSqlDatabase connection = db.database.connection();
    connection.close(); // the embedded engine gives the file to one process
    const QByteArray output = RunChildUntilReadyAndKill("InMemoSaveCrash.ChildSavesAndWaitsToBeKilled",
                                                        "ZQ_IN_MEMO_CHILD_DB", db.database.path());
    // Without "ready", the child never reached the uncommitted point and the checks below would
    // prove nothing; the child's output is printed.
    ASSERT_TRUE(output.contains("ready\n")) << output.toStdString();

    ASSERT_TRUE(connection.open());
    // After the kill and reopen, none of the child's work is visible: the uncommitted transaction
    // is gone.
    EXPECT_EQ(written(db), before);
    EXPECT_EQ(db.scalar("select count(*) from aAuditor"), "0");
}

} // namespace
