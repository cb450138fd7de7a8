// Two tills saving whole outbound bills at once, each on its own connection:
// both passed the checks before the save on a stock or card money the other
// has not yet spent. The first holds its transaction until the second is
// seen waiting for the unit's lock; the second then writes its rows, reads
// the stock and the card again inside its transaction and is told why,
// keeping nothing.

#include "../../purchasing/OtherWorkstation.h"
#include "OutMemoReopened.h"
#include "OutMemoSaveCheckFixture.h"
#include "sales/OutMemo/OutMemoChecks.h"
#include "sales/OutMemo/OutMemoSave.h"

#include "core/services/OperationLog.h"
#include "support/KilledChild.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace two_tills_test {

using namespace outmemo;

// A sale as the form's save fills it in: the lines, the header and what the
// check inside the transaction reads again, for the checks' action (A new,
// E modify).
OutMemoSaveInput tillSale(const QList<CheckLine>& lines, const QString& amtModeId = "1",
                          const QString& realAmt = "10", QChar action = 'A') {
    OutMemoSaveInput input;
    SaveLinesBill& bill = input.bill;
    bill.unitId = "U1";
    bill.byBatch = TSysPara.OutArith == "B";
    bill.auditLetter = 'D';
    bill.outDate = "2024-03-05";
    bill.clientTypeId = "01";
    bill.clientId = "C1";
    bill.outName = "张三";
    bill.operatorName = "op";
    bill.serverDate = "2024-03-05";
    bill.hour = "10";
    bill.lines = lines;
    for (CheckLine& line : bill.lines)
        line.iOut_UnitPrice = line.iRetail_Price = "10";
    bill.amtModeId = amtModeId;
    bill.realAmt = realAmt;
    OutHeadValues& head = input.head;
    head.unit = "U1";
    head.clientId = "C1";
    head.billDate = "2024-03-05";
    head.amtModeId = amtModeId;
    head.billTypeId = "1";
    head.shouldAmt = realAmt;
    head.realAmt = realAmt;
    head.handler = "张三";
    head.operatorName = "op";
    head.serverDate = "2024-03-05";
    head.saveTime = "2024-03-05 10:00:00";
    StockLookups lookups;
    input.check.stock = SaveStockKeys(bill.lines, action, lookups);
    input.check.leaguerCard = "K1";
    return input;
}

class OutMemoTwoTills : public save_check_fixture::OutMemoSaveCheckFixture {
  protected:
    OutMemoTwoTills() {
        // M4 holds 2 for a saved bill of 1 and a sale of 1; M5 holds 10
        // for card sales.
        lot(4, "M4", "", 2, 0);
        lot(5, "M5", "", 10, 0);
    }

    // The second till: the request built on its runner, saved while the
    // first holds the unit's lock.
    struct Tills {
        TDBVar::BillSaveResult first, second;
        bool secondSeenWaiting = false;
    };
    Tills saveTogether(const OutMemoSaveInput& first, const OutMemoSaveInput& second) {
        return saveTogether(OtherWorkstation(database.database.path(),
                                             [first](TDBVar::BillSaveRunner& runner) {
                                                 return BuildOutMemoSaveRequest(first, runner);
                                             }),
                            second);
    }
    Tills saveTogether(OtherWorkstation&& till, const OutMemoSaveInput& second) {
        till.lockHeld.acquire();
        Tills tills;
        TDBVar::ConnectionBillSaveRunner runner(TMVars::state().Connection);
        const std::optional<TDBVar::BillSaveRequest> request = BuildOutMemoSaveRequest(second, runner);
        if (request)
            tills.second = TDBVar::RunBillSave(*request, runner);
        till.join();
        tills.first = till.result;
        tills.secondSeenWaiting = till.sawWaiter;
        return tills;
    }

    TDBVar::BillSaveResult saveAlone(const OutMemoSaveInput& input) {
        TDBVar::ConnectionBillSaveRunner runner(TMVars::state().Connection);
        const std::optional<TDBVar::BillSaveRequest> request = BuildOutMemoSaveRequest(input, runner);
        return request ? TDBVar::RunBillSave(*request, runner) : TDBVar::BillSaveResult{};
    }

    // A saved bill's rows, each line changed to quantity.
    QList<CheckLine> reopened(const QString& number, const QString& quantity) {
        QList<CheckLine> lines = ReopenedOutLines(database, number, [](const QString& goods, const QString&) {
            return save_check_fixture::saleLine(goods, {});
        });
        for (CheckLine& line : lines)
            line.iNum = quantity;
        return lines;
    }

    // The bills stored, as "number:goods quantity, …".
    QString bills() {
        return database.scalar("select list(trim(OutBase_No) || ':' || trim(Material_ID) || ' ' || "
                               "cast(PerOut_Num as integer), ', ') from (select * from aOutMemo order by "
                               "OutBase_No, RowNo)");
    }
};

TEST_F(OutMemoTwoTills, OfTwoSalesOfAStoresLastUnitOneIsSavedAndTheOtherRefusedWhereNoShortageIsAllowed) {
    const QString short1 = "第1行，甲 10片 库存不足，不能出库！";
    const struct {
        const char* name;
        QString outArith, permitOut, batch;
        QString refusal; // empty: both saved
        QString ledger, bills;
    } cases[] = {
        {"first in first out", "F", "N", {}, short1, "M1:0", "XS240305001:M1 1"},
        {"by batch", "B", "N", "B1", short1, "M1:0", "XS240305001:M1 1"},
        {"by batch, shortage allowed all the same", "B", "Y", "B1", short1, "M1:0", "XS240305001:M1 1"},
        {"shortage allowed", "F", "Y", {}, {}, "M1:-1", "XS240305001:M1 1, XS240305002:M1 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSysPara.OutArith = c.outArith;
        TSysPara.PermitOut = c.permitOut;
        const QList<CheckLine> lines = {save_check_fixture::saleLine("M1", "1", {}, c.batch)};
        const Tills tills = saveTogether(tillSale(lines), tillSale(lines));
        EXPECT_TRUE(tills.first.saved) << tills.first.error.toStdString();
        EXPECT_TRUE(tills.secondSeenWaiting);
        EXPECT_EQ(tills.second.refusal.text, c.refusal) << tills.second.error.toStdString();
        EXPECT_EQ(tills.second.saved, c.refusal.isEmpty());
        EXPECT_EQ(ledger(), c.ledger + " M2:-2 M3:1 M4:2 M5:10 | C1:100 C2:500 C3:100");
        EXPECT_EQ(bills(), c.bills);
        database.exec("delete from aOutMemo");
        database.exec("update aAuditor set Out_Num = 0 where List_No = 1");
    }
}

// A saved bill of 1 of M4 (which holds 2, so 1 is left) raised to 2 while a
// sale of 1 takes the rest: whichever comes second is refused.
TEST_F(OutMemoTwoTills, AModificationRaisingALineAndASaleTakingTheStockAreNotBothSaved) {
    const QString short1 = "第1行，甲 10片 库存不足，不能出库！";
    for (const bool modificationFirst : {false, true}) {
        SCOPED_TRACE(modificationFirst ? "the modification first" : "the sale first");
        const TDBVar::BillSaveResult saved = saveAlone(tillSale({save_check_fixture::saleLine("M4", "1")}));
        ASSERT_TRUE(saved.saved) << saved.error.toStdString();
        OutMemoSaveInput raised = tillSale(reopened(saved.number, "2"), "1", "20", 'E');
        raised.bill.number = saved.number;
        const OutMemoSaveInput sale = tillSale({save_check_fixture::saleLine("M4", "1")});
        const Tills tills = modificationFirst ? saveTogether(raised, sale) : saveTogether(sale, raised);
        EXPECT_TRUE(tills.first.saved) << tills.first.error.toStdString();
        EXPECT_TRUE(tills.secondSeenWaiting);
        EXPECT_EQ(tills.second.refusal.text, short1) << tills.second.error.toStdString();
        EXPECT_EQ(ledger(), "M1:1 M2:-2 M3:1 M4:0 M5:10 | C1:100 C2:500 C3:100");
        EXPECT_EQ(bills(), modificationFirst ? "XS240305001:M4 2" : "XS240305001:M4 1, XS240305002:M4 1");
        database.exec("delete from aOutMemo");
        database.exec("update aAuditor set Out_Num = 0 where List_No = 4");
    }
}

// Card C1 holds 100: of two card sales of 80 the second is refused, and a
// card sale is refused when the card was disabled while it waited.
TEST_F(OutMemoTwoTills, CardMoneyIsNotSpentTwiceNorOnACardDisabledMeanwhile) {
    const OutMemoSaveInput cardSale = tillSale({save_check_fixture::saleLine("M5", "1")}, "-1", "80");
    Tills tills = saveTogether(cardSale, cardSale);
    EXPECT_TRUE(tills.first.saved) << tills.first.error.toStdString();
    EXPECT_TRUE(tills.secondSeenWaiting);
    EXPECT_EQ(tills.second.refusal.text, "卡内余额不足！还剩20元") << tills.second.error.toStdString();
    EXPECT_EQ(ledger(), "M1:1 M2:-2 M3:1 M4:2 M5:9 | C1:20 C2:500 C3:100");
    EXPECT_EQ(bills(), "XS240305001:M5 1");

    database.exec("update aClient set CardRemain_Amt = 100 where Client_ID = 'C1'");
    TDBVar::BillSaveRequest disable;
    disable.unitId = "U1";
    disable.modifyNumber = "KP1";
    disable.statements = [](const QString&) {
        return QStringList{"update aClient set Card_Status = 'N' where Client_ID = 'C1'"};
    };
    tills = saveTogether(OtherWorkstation(database.database.path(), disable), cardSale);
    EXPECT_TRUE(tills.first.saved) << tills.first.error.toStdString();
    EXPECT_TRUE(tills.secondSeenWaiting);
    EXPECT_EQ(tills.second.refusal.text, CardDisabledText) << tills.second.error.toStdString();
    EXPECT_EQ(ledger(), "M1:1 M2:-2 M3:1 M4:2 M5:9 | C1:100 C2:500 C3:100");
    EXPECT_EQ(bills(), "XS240305001:M5 1");
}

// A save killed half-way, for real: a distribution of 10 lines to branch B1
// (not yet a unit: the save adds its records), paid from B1's card, with a
// log row.
OutMemoSaveInput killedDistribution() {
    QList<CheckLine> lines;
    for (int row = 1; row <= 10; ++row)
        lines << save_check_fixture::saleLine(QString("G%1").arg(row, 2, 10, QChar('0')), "2");
    OutMemoSaveInput input = tillSale(lines, "-1", "100");
    input.bill.clientId = input.head.clientId = "B1";
    input.bill.clientTypeId = "02";
    input.head.billTypeId = "5";
    input.check.leaguerCard = "K9";
    ReceivingBill receiving;
    receiving.billType = "5";
    receiving.unitId = "U1";
    receiving.unitName = "总店";
    receiving.outDate = "2024-03-05";
    receiving.amtModeId = "-1";
    receiving.shouldAmt = receiving.realAmt = "100";
    receiving.storeId = "1";
    receiving.clientId = "B1";
    receiving.clientName = "东区分店";
    receiving.clientType = "02";
    receiving.operatorName = "op";
    receiving.entryDate = "2024-03-05";
    receiving.hour = "10";
    receiving.lines = input.bill.lines;
    input.receiving = receiving;
    input.receivingSide = ReadReceivingSide(receiving);
    input.logStatements = TDBVar::BuildLogRowsSql("配送出库", {"东区分店 10行"}, "2024-03-05 10:00:00");
    return input;
}

class OutMemoKilledSave : public OutMemoTwoTills {
  protected:
    OutMemoKilledSave() {
        for (int row = 1; row <= 10; ++row)
            lot(10 + row, QString("G%1").arg(row, 2, 10, QChar('0')), "", 5, 0);
        database.exec("insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID,Leaguer_Card,"
                      "Card_Status,CardRemain_Amt) values('U1','B1','东区分店','02','K9','Y',1000)");
    }

    // Every table the distribution writes, counted, with the lots issued and
    // B1's card.
    QString written() {
        QString sql = "select ''";
        for (const char* table : {"aOutMemo", "aAuditor", "aSupplierPay", "aShouldGet", "sLog", "cComUnit",
                                  "cSupplierCom", "aClient", "aStorePos"})
            sql += QString(" || ' %1:' || (select count(*) from %1)").arg(table);
        return database.scalar(sql + " || ' issued:' || (select cast(sum(Out_Num) as integer) from aAuditor) "
                                     "|| ' card:' || (select cast(CardRemain_Amt as integer) from aClient "
                                     "where ComUnit_ID='U1' and Client_ID='B1') from rdb$database");
    }
};

// The child, on the parent's database; it is killed, so it leaves the
// process's state as it is.
TEST(OutMemoKilledSaveChild, SavesAndWaitsToBeKilled) {
    const QString path = qEnvironmentVariable("ZQ_OUT_MEMO_CHILD_DB");
    if (path.isEmpty())
        GTEST_SKIP() << "run by OutMemoKilledSave.AKilledDistributionLeavesNothing";
    QSqlDatabase connection =
        db::firebirdConnection("killed-child", {{}, path, TempDatabase::user, TempDatabase::password});
    ASSERT_TRUE(connection.open());
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    TDBVar::state().CurComUnit_ID = "U1";
    TMVars::state().Connection = connection;
    TDBVar::ConnectionBillSaveRunner runner(connection);
    std::optional<TDBVar::BillSaveRequest> request = BuildOutMemoSaveRequest(killedDistribution(), runner);
    ASSERT_TRUE(request);
    // Killed once its own check has read the stock and the card again.
    request->check = [own = request->check](const QString& number) -> TDBVar::BillSaveRefusal {
        const TDBVar::BillSaveRefusal refusal = own ? own(number) : TDBVar::BillSaveRefusal{};
        std::printf("number %s refusal %s\n", qPrintable(number), qPrintable(refusal.text));
        SayReadyAndWaitToBeKilled();
    };
    TDBVar::RunBillSave(*request, runner);
}

TEST_F(OutMemoKilledSave, AKilledDistributionLeavesNothing) {
    const QString before = written();
    QSqlDatabase connection = database.database.connection();
    connection.close(); // the embedded engine gives the file to one process
    const QByteArray output = RunChildUntilReadyAndKill("OutMemoKilledSaveChild.SavesAndWaitsToBeKilled",
                                                        "ZQ_OUT_MEMO_CHILD_DB", database.database.path());
    ASSERT_TRUE(output.contains("ready\n")) << output.toStdString();
    const qsizetype at = output.indexOf("number ");
    const QString drawn = QString::fromUtf8(output.mid(at + 7, output.indexOf(' ', at + 7) - at - 7));
    EXPECT_TRUE(output.contains(" refusal \n")) << "the check refused: " << output.toStdString();
    EXPECT_FALSE(drawn.isEmpty()) << output.toStdString();

    ASSERT_TRUE(connection.open());
    EXPECT_EQ(written(), before);
    const TDBVar::BillSaveResult next = saveAlone(killedDistribution());
    ASSERT_TRUE(next.saved) << next.error.toStdString();
    EXPECT_EQ(next.number, drawn);
    EXPECT_EQ(database.scalar("select count(*) from aOutMemo"), "10");
}

} // namespace two_tills_test
