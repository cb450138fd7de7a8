// The cash book's booking on a real database: the row, its number and its
// running balance taken under the unit's lock, a failure that leaves
// nothing, and the SQL Server batch.

#include "sales/CashFlow/CashFlow.h"
#include "../../documents/DocumentsFixture.h"
#include "core/records/CodeResult.h"
#include "documents/BillSave.h"
#include "sales/CashFlow/CashFlowSql.h"
#include "support/FixedClock.h"
#include "support/GoldenFiles.h"

#include <gtest/gtest.h>

namespace {

class CashFlowBooking : public testing::Test {
  protected:
    CashFlowBooking() {
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U1', '总店')");
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U2', '分店')");
    }

    // The unit's rows as "List_No Biz_Type Biz_Time Add_Amt Rid_Amt HoldAmt Input_Man Remark", in order,
    // the amounts to four places.
    QString rows(const QString& unit = "U1") {
        return database.scalar(
            "select list(r, ' | ') from (select List_No || ' ' || coalesce(Biz_Type, '') || ' ' || "
            "coalesce(Biz_Time, '') || ' ' || cast(Add_Amt as numeric(18,4)) || ' ' || cast(Rid_Amt as "
            "numeric(18,4)) || ' ' || cast(HoldAmt as numeric(18,4)) || ' ' || coalesce(Input_Man, '') || ' "
            "' "
            "|| coalesce(Remark, '') as r from aCashFlow where ComUnit_ID='" +
            unit + "' order by List_No)");
    }

    DocumentsDatabase database;
    FixedClock clock{QDateTime(QDate(2024, 6, 1), QTime(18, 30, 5))};
};

TEST_F(CashFlowBooking, TheFirstRowOfAUnitIsNumberOneWithItsOwnAmountAsBalance) {
    database.exec(
        "insert into aCashFlow (ComUnit_ID, List_No, Add_Amt, Rid_Amt, HoldAmt) values ('U2', 7, 1000, "
        "0, 1000)");
    ASSERT_TRUE(TZwVar::BookCashFlow({"金额调整", "", "80.5", "O'Neil", "支付货款"}));
    EXPECT_EQ(TCodeResult.crNewNo, "1");
    EXPECT_EQ(rows(), "1 金额调整 2024-06-01 18:30:05.0000 0.0000 80.5000 -80.5000 O'Neil 支付货款");
    EXPECT_EQ(rows("U2"), "7   1000.0000 0.0000 1000.0000  ");
}

// The rows hold doubles: 0.1 + 0.2 summed as such is not 0.3, and a balance
// kept in doubles drifts from the cent. The earlier rows' stored balances
// play no part.
TEST_F(CashFlowBooking, TheBalanceSumsTheUnitsEarlierRowsExactlyAndRoundsToTheCent) {
    database.exec(
        "insert into aCashFlow (ComUnit_ID, List_No, Add_Amt, Rid_Amt, HoldAmt) values ('U1', 1, 0.1, 0, "
        "99)");
    database.exec(
        "insert into aCashFlow (ComUnit_ID, List_No, Add_Amt, Rid_Amt, HoldAmt) values ('U1', 2, 0.2, "
        "null, 99)");
    database.exec(
        "insert into aCashFlow (ComUnit_ID, List_No, Add_Amt, Rid_Amt, HoldAmt) values ('U1', 5, 1000, "
        "0.004, 99)");
    ASSERT_TRUE(TZwVar::BookCashFlow({"零售营业额", "450", "0", "op", "交班前钱箱金额500元"}));
    EXPECT_EQ(TCodeResult.crNewNo, "6");
    EXPECT_EQ(rows().section(" | ", -1),
              "6 零售营业额 2024-06-01 18:30:05.0000 450.0000 0.0000 1450.3000 op 交班前钱箱金额500元");
}

TEST_F(CashFlowBooking, AFailedBookingLeavesNothingAndUsesUpNoNumber) {
    database.exec(
        "insert into aCashFlow (ComUnit_ID, List_No, Add_Amt, Rid_Amt, HoldAmt) values ('U1', 1, 10, 0, "
        "10)");
    database.messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(TZwVar::BookCashFlow({"零售营业额", "4,50", "0", "op", "交班"}));
    EXPECT_EQ(database.messages.port.shown.size(), 1);
    EXPECT_EQ(database.scalar("select count(*) from aCashFlow"), "1");

    ASSERT_TRUE(TZwVar::BookCashFlow({"零售营业额", "4.50", "0", "op", "交班"}));
    EXPECT_EQ(rows().section(" | ", 1),
              "2 零售营业额 2024-06-01 18:30:05.0000 4.5000 0.0000 14.5000 op 交班");
}

TEST(CashFlowSql, OnSqlServerTheRowTakesTheNumberAndBalanceInsideTheLockedBatch) {
    TempWorkstation ws;
    SqlServerTexts texts;
    const QDateTime at(QDate(2024, 6, 1), QTime(18, 30, 5));
    const TDBVar::BillSaveRequest request =
        TZwVar::CashFlowSaveRequest("U1", {"零售营业额", "450", "", "O'Neil", "交班前钱箱金额500元"}, at);
    ExpectGoldenFiles("sales/cashflow", {{"booking", TDBVar::BillSaveBatchSql(request, true)}});
}

} // namespace
