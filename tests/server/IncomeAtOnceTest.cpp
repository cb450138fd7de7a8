// Two workstations record one client's money at once, the income grid of
// the second read before the first saved: a receipt on the same bill stays
// counted in the bill's total; a saved row or an advance the first changed
// makes the second refuse and keep nothing.

#include "server/ClientReceipt.h"
#include "server/SharedDatabase.h"

#include "core/records/DBVarState.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "finance/Settlement/SettlementSql.h"
#include "finance/SupplierGet/SupplierGetSql.h"

#include <gtest/gtest.h>

namespace income_at_once_test {

using finance::IncomeSave;
using TMVars::Money;

// Client C1 of unit U1: bill XS1 (100 due) with its first row received 40,
// bill XS2 (80 due, nothing received) and an advance of 50.
void fill(SharedDatabase& db) {
    db.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U1', '一店')");
    db.exec("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, PerOut_Date, Client_ID2, "
            "OShould_Amt, OReal_Amt, AmtMode_ID) values ('U1', 1, 'XS1', 1, '2024-05-01', 'C1', 100, 40, 0)");
    db.exec("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, PerOut_Date, Client_ID2, "
            "OShould_Amt, OReal_Amt, AmtMode_ID) values ('U1', 2, 'XS2', 1, '2024-05-01', 'C1', 80, 0, 5)");
    db.exec(
        "insert into aShouldGet (ComUnit_ID, GetOrder_ID, Get_ComName, sGet_Date, sGet_Amt, EarnType_ID, "
        "sReal_Amt, OutListNo, Rid_Amt, RidMark) values ('U1', 1, 'C1', '2024-05-01', 100, 1, 40, 'XS1', 0, "
        "'')");
    db.exec(
        "insert into aShouldGet (ComUnit_ID, GetOrder_ID, Get_ComName, sGet_Date, sGet_Amt, EarnType_ID, "
        "sReal_Amt, OutListNo, Rid_Amt, RidMark) values ('U1', 2, 'C1', '2024-05-01', 80, 1, 0, 'XS2', 0, "
        "'')");
    db.exec("insert into aShouldGet (ComUnit_ID, GetOrder_ID, Get_ComName, sGet_Date, sGet_Amt, EarnType_ID, "
            "sReal_Amt, OutListNo, Rid_Amt, RidMark) values ('U1', 3, 'C1', '2024-05-01', 0, 4, 50, '-1', 0, "
            "'N')");
}

// The income entry of kind 1 on `bill` as the window reads it now through
// the test's connection; `add` a new row received, offset from the
// advances when asked.
IncomeSave income(SharedDatabase& db, const QString& bill, const char* due, const char* add, bool offset) {
    const finance::SettlementReader reader = finance::ConnectionReader(db.connection().connectionName());
    IncomeSave s;
    s.unit = "U1";
    s.clientId = "C1";
    s.kindId = "1";
    s.kindName = "经营收入";
    s.billNo = bill;
    s.billDue = Money::fromText(due);
    s.operatorName = "op";
    s.entryDate = "2024-06-01";
    s.rows = finance::ReadIncomeRows(
                 finance::LoadReceiptRowsSql("U1", "C1", "1", finance::BillOfIncomeCondition(bill)),
                 "2024-06-01", reader)
                 .value_or(QList<finance::IncomeRow>());
    s.advances = finance::ReadAdvanceRows("U1", "C1", reader).value_or(QList<finance::AdvanceRow>());
    finance::IncomeRow row;
    row.date = "2024-06-01";
    row.received = Money::fromText(add);
    s.rows << row;
    if (offset)
        finance::OffsetFromAdvances(s.rows.last(), s.advances);
    return s;
}

SaveBuilder incomeOn(const QString& connection, const IncomeSave& save) {
    return [connection, save](TDBVar::BillSaveRunner&) {
        return finance::BuildIncomeSaveRequest(save, finance::ConnectionReader(connection));
    };
}

SaveBuilder receiptOn(const QString& connection, const finance::SettlementSave& save) {
    return [connection, save](TDBVar::BillSaveRunner&) {
        return finance::BuildSettlementSaveRequest(save, finance::ConnectionReader(connection));
    };
}

QString bills(SharedDatabase& db) {
    return db.scalar("select list(trim(OutBase_No) || ' ' || cast(OReal_Amt as numeric(18,2)) || ' ' || "
                     "AmtMode_ID) from (select * from aOutMemo order by OutBase_No)");
}

TEST(IncomeAtOnce, TheBillsTotalKeepsAReceiptSavedMeanwhile) {
    SharedDatabase db;
    ASSERT_EQ(db.error, QString());
    UnitU1Scope state;
    fill(db);
    const IncomeSave second = income(db, "XS1", "100", "20", false);
    const finance::SettlementSave first =
        ClientReceipt("XS1", "30", false, finance::ConnectionReader(db.connection().connectionName()));
    const SavedAtOnce run =
        saveTwoAtOnce(db, receiptOn("at-once-one", first), incomeOn("at-once-two", second));
    EXPECT_TRUE(run.held);
    EXPECT_TRUE(run.waited);
    ASSERT_TRUE(run.results[0].saved) << run.results[0].error.toStdString();
    ASSERT_TRUE(run.results[1].saved)
        << run.results[1].error.toStdString() << run.results[1].refusal.text.toStdString();
    EXPECT_EQ(bills(db), "XS1 90.00 0,XS2 0.00 5");
    EXPECT_EQ(db.scalar("select cast(sum(sReal_Amt) as integer) from aShouldGet where EarnType_ID=1 "
                        "and OutListNo='XS1'"),
              "90");
}

TEST(IncomeAtOnce, ARowOrAnAdvanceChangedMeanwhileRefusesTheSecondSave) {
    const struct {
        const char* name;
        const char* firstBill;
        const char* secondBill;
        bool offset;
        QString refusal;
        const char* bills;
        const char* advanceUsed;
    } cases[] = {
        // Both change the received amount of XS1's saved row.
        {"one row", "XS1", "XS1", false, finance::IncomeChangedText, "XS1 45.00 0,XS2 0.00 5", "0"},
        // Both pay 40 out of the one advance of 50.
        {"one advance", "XS2", "XS1", true, finance::IncomeAdvanceShortText, "XS1 40.00 0,XS2 40.00 0", "40"},
    };
    for (const auto& c : cases) {
        SharedDatabase db;
        ASSERT_EQ(db.error, QString());
        UnitU1Scope state;
        fill(db);
        IncomeSave first =
            income(db, c.firstBill, c.firstBill == QString("XS1") ? "100" : "80", "40", c.offset);
        IncomeSave second = income(db, c.secondBill, "100", "40", c.offset);
        if (!c.offset) {
            first.rows.removeLast();
            second.rows.removeLast();
            first.rows[0].received = Money::fromText("45");
            second.rows[0].received = Money::fromText("50");
        }
        const SavedAtOnce run =
            saveTwoAtOnce(db, incomeOn("at-once-one", first), incomeOn("at-once-two", second));
        EXPECT_TRUE(run.held) << c.name;
        EXPECT_TRUE(run.waited) << c.name;
        EXPECT_TRUE(run.results[0].saved) << c.name << run.results[0].error.toStdString();
        EXPECT_TRUE(run.results[1].refused) << c.name << run.results[1].error.toStdString();
        EXPECT_EQ(run.results[1].refusal.text, c.refusal) << c.name;
        EXPECT_EQ(bills(db), c.bills) << c.name;
        EXPECT_EQ(db.scalar("select cast(Rid_Amt as integer) from aShouldGet where EarnType_ID=4"),
                  c.advanceUsed)
            << c.name;
    }
}

} // namespace income_at_once_test
