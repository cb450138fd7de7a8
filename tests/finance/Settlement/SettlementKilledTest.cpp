// A workstation killed while its receipt's save waits in the check, with
// every statement run but nothing committed, leaves nothing behind.

#include "finance/Settlement/SettlementFixture.h"

#include "platform/db/Connection.h"
#include "support/KilledChild.h"
#include "support/QtPrinters.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

namespace settlement_killed_test {

// The name of the environment variable through which the parent passes the database path to the
// child.
const char* const childDatabase = "ZQ_SETTLEMENT_CHILD_DB";

// The child of the test below.
TEST(SettlementCrash, ChildSavesAndWaitsToBeKilled) {
    const QString path = qEnvironmentVariable(childDatabase);
    // Run on its own, without the parent setting the path, the child test is skipped.
    if (path.isEmpty())
        GTEST_SKIP() << "run by SettlementCrash.AKilledSaveLeavesNothing";
    QSqlDatabase connection =
        db::firebirdConnection("settlement-child", {{}, path, TempDatabase::user, TempDatabase::password});
    ASSERT_TRUE(connection.open());
    // These are the globals the save reads: the FB SQL dialect, the current unit and the
    // connection it writes on.
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    TDBVar::state().CurComUnit_ID = "U1";
    TMVars::state().Connection = connection;
    TDBVar::BillSaveRequest request =
        finance::BuildSettlementSaveRequest(newSettlement(finance::ClientSide(), "150", {"XS1", "XS2"}));
    // The check never returns. The child reports that it is ready and blocks, so the parent kills
    // it after every statement has run and before the commit.
    request.check = [](const QString&) -> TDBVar::BillSaveRefusal { SayReadyAndWaitToBeKilled(); };
    TDBVar::SaveBill(request);
}

TEST(SettlementCrash, AKilledSaveLeavesNothing) {
    SettlementDatabase db;
    // XS1 is due 100 with 40 received; XS2 is due 60 with nothing received.
    db.outBill("XS1", "100", "40");
    db.outBill("XS2", "60");
    // Snapshot of the receivable count and total and of each bill's first-row received amount and
    // mode, to compare after the kill.
    const QString before =
        db.scalar("select count(*) || ' ' || sum(sReal_Amt) from aShouldGet") + " " +
        db.scalar("select list(OReal_Amt || '/' || AmtMode_ID) from aOutMemo where RowNo=1");
    QSqlDatabase connection = db.database.connection();
    connection.close(); // the embedded engine gives the file to one process
    const QByteArray output = RunChildUntilReadyAndKill("SettlementCrash.ChildSavesAndWaitsToBeKilled",
                                                        childDatabase, db.database.path());
    ASSERT_TRUE(output.contains("ready\n")) << output.toStdString();

    ASSERT_TRUE(connection.open());
    // The killed save left no receipt head.
    EXPECT_EQ(db.scalar("select count(*) from aComeAmt"), "0");
    EXPECT_EQ(db.scalar("select count(*) || ' ' || sum(sReal_Amt) from aShouldGet") + " " +
                  db.scalar("select list(OReal_Amt || '/' || AmtMode_ID) from aOutMemo where RowNo=1"),
              before);
    // The same receipt now saves and takes number 1, as though the killed save had never run.
    const TDBVar::BillSaveResult saved = db.save(newSettlement(finance::ClientSide(), "150", {"XS1", "XS2"}));
    ASSERT_TRUE(saved.saved) << saved.error.toStdString() << saved.refusal.text.toStdString();
    EXPECT_EQ(saved.number, "1");
}

} // namespace settlement_killed_test
