// The check an outbound bill's save runs in its transaction: the bill's
// writes stood in for by updates of the lots and the card, run through the
// save on a real database, so a refusal is seen to keep nothing.

#include "sales/OutMemo/OutMemoSaveCheck.h"
#include "../../purchasing/OtherWorkstation.h"
#include "OutMemoSaveCheckFixture.h"
#include "documents/BillSave.h"
#include "sales/OutMemo/OutMemoChecks.h"
#include "sales/OutMemo/OutMemoSaveCheckSql.h"
#include "support/GoldenFiles.h"

#include <gtest/gtest.h>

namespace save_check_test {

using namespace outmemo;
using save_check_fixture::saleLine;

// One row of the save-check table; the defaults are a new bill ('A') with OutArith "F", no
// shortage permitted, reservations not read, no lines, no writes and no card, and an empty refusal
// means the case expects the bill saved.
struct SaveCheckCase {
    const char* name;
    // Copied into TSysPara.OutArith, PermitOut and ViewHold before each case runs.
    QString outArith = "F", permitOut = "N", viewHold = "N";
    QChar action = 'A';
    QList<CheckLine> lines = {};
    // What the bill's rows take from the lots and the card.
    QStringList writes = {};
    // The client whose card is checked; the card number is derived from it as "K" plus the id
    // after its first character, so "C2" gives "K2", matching the fixture's cards.
    QString card = {};
    // Kept equal by hand to the amount in the case's card update, e.g. 160 with
    // CardRemain_Amt-160, so the check and the write spend the same sum.
    double cardDebit = 0;
    QString refusal = {}; // empty: saved
};

class OutMemoSaveCheckTest : public save_check_fixture::OutMemoSaveCheckFixture {};

// Each case runs a real bill save whose statements are the case's writes and whose check is
// CheckOutMemoSave, then compares the ledger with the one read before.
TEST_F(OutMemoSaveCheckTest, StockAndCardAreCheckedWhereTheSaveSpendsThem) {
    // The lot's List_No is appended; take2 + "1" takes 2 from M1's lot, which holds In 1 and Out
    // 0, so it would leave -1 if saved.
    const QString take1 = "update aAuditor set Out_Num=Out_Num+1 where List_No=";
    const QString take2 = "update aAuditor set Out_Num=Out_Num+2 where List_No=";
    // The fixture's line name "甲" and pattern "10片" appear in the text, with the row number
    // counted from 1.
    const QString short1 = "第1行，甲 10片 库存不足，不能出库！";
    const SaveCheckCase cases[] = {
        {.name = "the last unit sold", .lines = {saleLine("M1", "1")}, .writes = {take1 + "1"}},
        {.name = "beyond the stock",
         .lines = {saleLine("M1", "2")},
         .writes = {take2 + "1"},
         .refusal = short1},
        {.name = "shortage allowed",
         .permitOut = "Y",
         .lines = {saleLine("M1", "2")},
         .writes = {take2 + "1"}},
        {.name = "by batch, shortage allowed all the same",
         .outArith = "B",
         .permitOut = "Y",
         .lines = {saleLine("M1", "2", {}, "B1")},
         .writes = {take2 + "1"},
         .refusal = short1},
        {.name = "the second line named",
         .lines = {saleLine("M2", "0"), saleLine("M1", "2")},
         .writes = {take2 + "1"},
         .refusal = "第2行，甲 10片 库存不足，不能出库！"},
        {.name = "a modification raising a stock of 0 or more",
         .action = 'E',
         .lines = {saleLine("M1", "3", "1")},
         .writes = {take2 + "1"},
         .refusal = short1},
        {.name = "a modification where the stock was below 0",
         .action = 'E',
         .lines = {saleLine("M2", "2", "1")},
         .writes = {take1 + "2"}},
        {.name = "held for a reservation",
         .viewHold = "Y",
         .lines = {saleLine("M3", "1")},
         .writes = {take1 + "3"},
         .refusal = short1},
        {.name = "card money left",
         .writes = {"update aClient set CardRemain_Amt=CardRemain_Amt-80 where Client_ID='C1'"},
         .card = "C1",
         .cardDebit = 80},
        {.name = "card overdrawn",
         .writes = {"update aClient set CardRemain_Amt=CardRemain_Amt-160 where Client_ID='C1'"},
         .card = "C1",
         .cardDebit = 160,
         .refusal = "卡内余额不足！还剩100元"},
        {.name = "card disabled",
         .writes = {"update aClient set CardRemain_Amt=CardRemain_Amt-10 where Client_ID='C2'"},
         .card = "C2",
         .cardDebit = 10,
         .refusal = CardDisabledText},
        {.name = "card without a status",
         .writes = {"update aClient set CardRemain_Amt=CardRemain_Amt-10 where Client_ID='C3'"},
         .card = "C3",
         .cardDebit = 10},
    };
    for (const SaveCheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        TSysPara.OutArith = c.outArith;
        TSysPara.PermitOut = c.permitOut;
        TSysPara.ViewHold = c.viewHold;
        // Read before the save so both the refused and the undone outcomes can be held to the same
        // state.
        const QString before = ledger();
        StockLookups lookups;
        OutMemoSaveCheckInput input;
        input.stock = SaveStockKeys(c.lines, c.action, lookups);
        input.clientId = c.card;
        input.leaguerCard = c.card.isEmpty() ? QString() : "K" + c.card.mid(1);
        input.cardDebit = c.cardDebit;
        // The same runner carries the save and the check's reads, so the check reads inside the
        // save's transaction and sees its writes.
        TDBVar::ConnectionBillSaveRunner runner(TMVars::state().Connection);
        TDBVar::BillSaveRequest request;
        request.unitId = "U1";
        request.modifyNumber = "XS001";
        request.statements = [&c](const QString&) { return c.writes; };
        request.check = [&](const QString&) { return CheckOutMemoSave(input, runner); };
        const TDBVar::BillSaveResult result = TDBVar::RunBillSave(request, runner);
        // A refusal is reported through refusal and refused, never through error, so error stays
        // empty in every case.
        EXPECT_EQ(result.error, "");
        EXPECT_EQ(result.refusal.text, c.refusal);
        EXPECT_EQ(result.saved, c.refusal.isEmpty());
        // An unchanged ledger after a refusal shows the writes were rolled back with it.
        if (result.refused) {
            EXPECT_EQ(ledger(), before) << "nothing kept";
        } else {
            // Undo what was saved, for the next case.
            for (QString write : c.writes)
                database.exec(
                    write.replace("Out_Num+", "Out_Num-").replace("CardRemain_Amt-", "CardRemain_Amt+"));
            // Each write is reversed by flipping its sign, Out_Num+2 to Out_Num-2 or
            // CardRemain_Amt-80 to CardRemain_Amt+80, so the next case starts from the fixture's
            // stock and cards.
            EXPECT_EQ(ledger(), before);
        }
    }
}

// Two tills, each passing the checks before its save on what the other has
// not yet saved: the second, waiting for the unit's lock while the first
// saves, reads the stock or the card again once it holds the lock and is
// told why, keeping nothing. The cases share the database, each on its own
// goods or card.
TEST_F(OutMemoSaveCheckTest, OfTwoTillsSpendingTheSameStockOrCardMoneyTheSecondIsRefused) {
    const struct {
        const char* name;
        QList<CheckLine> lines;
        QString write;
        double cardDebit;
        QString refusal;
        // The state after both tills; it carries over between cases, which is why the card case
        // still shows M1:0 left by the first case, and C1:20 is 100 less the one debit of 80 that
        // was kept.
        QString ledger;
    } cases[] = {
        {"the store's last unit",
         {saleLine("M1", "1")},
         "update aAuditor set Out_Num=Out_Num+1 where List_No=1",
         0,
         "第1行，甲 10片 库存不足，不能出库！",
         "M1:0 M2:-2 M3:1 | C1:100 C2:500 C3:100"},
        {"two card sales of 80 from 100",
         {},
         "update aClient set CardRemain_Amt=CardRemain_Amt-80 where Client_ID='C1'",
         80,
         "卡内余额不足！还剩20元",
         "M1:0 M2:-2 M3:1 | C1:20 C2:500 C3:100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TDBVar::BillSaveRequest request;
        request.unitId = "U1";
        request.modifyNumber = "XS001";
        request.statements = [&c](const QString&) { return QStringList{c.write}; };
        // Both tills pass the checks before either saves.
        StockLookups lookups;
        OutMemoSaveCheckInput input;
        // Built before the other till saves, so the input reflects the stock and card as they were
        // before either save.
        input.stock = SaveStockKeys(c.lines, 'A', lookups);
        input.clientId = "C1";
        input.leaguerCard = "K1";
        input.cardDebit = c.cardDebit;
        // Runs the same request on its own connection to the database file.
        OtherWorkstation first(database.database.path(), request);
        // Waits until the first till holds the unit's lock, so the second save below starts while
        // the first is still saving and has to wait for it.
        first.lockHeld.acquire();
        TDBVar::ConnectionBillSaveRunner runner(TMVars::state().Connection);
        request.check = [&](const QString&) { return CheckOutMemoSave(input, runner); };
        const TDBVar::BillSaveResult second = TDBVar::RunBillSave(request, runner);
        // Joined only after the second save returns, since that save waits for the first to
        // release the lock.
        first.join();
        EXPECT_TRUE(first.result.saved) << first.result.error.toStdString();
        // Confirms the second till really waited on the lock rather than running after the first
        // had finished.
        EXPECT_TRUE(first.sawWaiter);
        EXPECT_TRUE(second.refused) << second.error.toStdString();
        EXPECT_EQ(second.refusal.text, c.refusal);
        EXPECT_EQ(ledger(), c.ledger);
    }
}

TEST(OutMemoSaveCheckSql, OnSqlServerTheReadsAreTheSame) {
    SqlServerTexts texts;
    // Every argument carries a single quote, so the stored texts also pin how each value is quoted
    // in the SQL Server reads.
    ExpectGoldenFiles("sales/outmemo-savecheck",
                      {{"stock-of-store", BuildSavedStockSql("M'1", "1'", {})},
                       {"stock-of-batch", BuildSavedStockSql("M'1", "1'", "B'1")},
                       {"stock-held", BuildSavedHeldSql("M'1", "1'", "YL'1", "预留单号")},
                       {"card-status", BuildSavedCardStatusSql("C'1", "K'1")},
                       {"card-balance", BuildSavedCardBalanceSql("C'1", "K'1")}});
}

} // namespace save_check_test
