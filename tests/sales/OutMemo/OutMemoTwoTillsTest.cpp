// Two tills saving whole outbound bills at once, each on its own connection:
// both passed the checks before the save on a stock or card money the other
// has not yet spent. The first holds its transaction until the second is
// seen waiting for the unit's lock; the second then writes its rows, reads
// the stock and the card again inside its transaction and is told why,
// keeping nothing.

#include "../../purchasing/OtherWorkstation.h"
#include "OutMemoSaveCheckFixture.h"
#include "sales/OutMemo/OutMemoChecks.h"
#include "sales/OutMemo/OutMemoSave.h"

#include <gtest/gtest.h>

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

    // Bill A's rows as the opener loads them back, each line changed to
    // quantity.
    QList<CheckLine> reopened(const QString& number, const QString& quantity) {
        QList<CheckLine> lines;
        const QString rows = database.scalar(
            "select list(Order_ID || ',' || trim(Material_ID) || ',' || OutList_No || ',' || "
            "trim(OutInWare_No) || ',' || cast(PerOut_Num as integer), ';') from (select * from aOutMemo "
            "where OutBase_No = " +
            db::quote(number) + " order by RowNo)");
        for (const QString& row : rows.split(';')) {
            const QStringList cells = row.split(',');
            CheckLine line = save_check_fixture::saleLine(cells[1], quantity, cells[4]);
            line.iOrder_ID = cells[0];
            line.iOutList_No = cells[2];
            line.iOutInWare_No = cells[3];
            lines << line;
        }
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

} // namespace two_tills_test
