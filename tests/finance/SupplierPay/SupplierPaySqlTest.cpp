// The expense window's saves on an embedded database: a corrected bill
// payment keeps the bill's other payments, and a cheque is paid once per
// supplier even when two rows are saved with it.

#include "finance/SupplierPay/SupplierPaySql.h"

#include "../Settlement/SettlementFixture.h"
#include "support/GoldenFiles.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace supplier_pay_sql_test {

using finance::SupplierPayRow;
using TMVars::Money;

struct PayDatabase : SettlementDatabase {
    // A payment row of S1 with the given list number.
    void payment(int listNo, const QString& kind, const QString& paid, const QString& bill = "-1",
                 const QString& cheque = "") {
        exec("insert into aSupplierPay (ComUnit_ID, ListNo, Supplier_Com, CheQue_No, sPay_Date, sPay_Amt, "
             "PayType_ID, pReal_Amt, InListNo, Rid_Amt2) values ('U1', " +
             QString::number(listNo) + ", 'S1', " + db::quote(cheque) + ", '2024-05-01', 0, " + kind + ", " +
             paid + ", " + db::quote(bill) + ", 0)");
    }
    TDBVar::BillSaveResult save(char mode, const SupplierPayRow& row) {
        TDBVar::ConnectionBillSaveRunner runner(database.connection());
        return TDBVar::RunBillSave(finance::BuildSupplierPaySaveRequest(mode, row), runner);
    }
};

SupplierPayRow row(const QString& kind, const char* paid) {
    SupplierPayRow r;
    r.unit = "U1";
    r.supplier = "S1";
    r.date = "2024-06-01";
    r.kind = kind;
    r.paid = Money::fromText(paid);
    r.handler = "张三";
    r.operatorName = "op";
    r.entryDate = "2024-06-01";
    r.remark = "it's";
    return r;
}

// The bill keeps what its other rows paid; its state follows the sum.
TEST(SupplierPaySql, ACorrectedBillPaymentRowKeepsTheBillsOtherPayments) {
    struct Case {
        const char* corrected;
        QString billPaid; // Real_Amt and AmtMode_ID after the save
    };
    const Case cases[] = {{"150", "450.00 0"}, {"200", "500.00 1"}, {"0.1", "300.10 0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corrected);
        PayDatabase db;
        db.inBill("RK1", "500", "500");
        db.exec("update aAuditor set AmtMode_ID = 5");
        db.payment(1, "1", "200", "RK1");
        db.payment(2, "1", "300", "RK1");
        db.payment(3, "3", "999"); // another kind, not the bill's
        SupplierPayRow r = row("1", c.corrected);
        r.listNo = "1";
        r.inListNo = "RK1";
        const TDBVar::BillSaveResult result = db.save('E', r);
        ASSERT_TRUE(result.saved) << result.error.toStdString() << result.failedSql.toStdString();
        EXPECT_EQ(db.scalar("select cast(Real_Amt as numeric(18,2)) || ' ' || AmtMode_ID from aAuditor"),
                  c.billPaid);
        EXPECT_EQ(db.scalar("select SupRemark from aSupplierPay where ListNo = 1"), "it's");
    }
}

TEST(SupplierPaySql, AChequeIsPaidOncePerSupplierAnEmptyOneIsNeverTested) {
    struct Case {
        const char* name;
        QString earlierCheque; // on a row of S1 in another unit
        QString cheque;
        bool saved;
    };
    const Case cases[] = {
        {"a cheque used in another unit", "ZP1", "ZP1", false},
        {"another cheque", "ZP1", "ZP2", true},
        {"no cheque", "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PayDatabase db;
        db.exec(
            "insert into aSupplierPay (ComUnit_ID, ListNo, Supplier_Com, CheQue_No, PayType_ID, pReal_Amt, "
            "InListNo) values ('U2', 1, 'S1', " +
            db::quote(c.earlierCheque) + ", 3, 10, '-1')");
        SupplierPayRow r = row("3", "20");
        r.cheque = c.cheque;
        const TDBVar::BillSaveResult result = db.save('A', r);
        EXPECT_EQ(result.saved, c.saved) << result.error.toStdString();
        EXPECT_EQ(result.refusal.text, c.saved ? QString() : finance::DuplicateChequeText);
        EXPECT_EQ(db.scalar("select count(*) from aSupplierPay where ComUnit_ID = 'U1'"),
                  c.saved ? "1" : "0");
    }
}

// A row corrected or deleted is saved only while it is as the window read
// it: another workstation's change or deletion meanwhile refuses the save
// and nothing of it is kept.
TEST(SupplierPaySql, ARowChangedSinceItWasReadIsNeitherCorrectedNorDeleted) {
    // Row 1 pays 200 of bill RK1 (500 due, 300 paid by row 2); row 3 is an
    // expense of 20.
    const struct {
        const char* name;
        char mode;
        int listNo;
        const char* meanwhile; // run after the read; empty for nothing
        bool saved;
        QString after; // the row's pReal_Amt ("-" when gone) and the bill's Real_Amt
    } cases[] = {
        {"a correction of a row as read", 'E', 1, "", true, "150 450"},
        {"a correction of a row paid again", 'E', 1, "update aSupplierPay set pReal_Amt=250 where ListNo=1",
         false, "250 500"},
        {"a correction of a row redated", 'E', 1,
         "update aSupplierPay set sPay_Date='2024-05-02' where ListNo=1", false, "200 500"},
        {"a correction of a row set off", 'E', 1, "update aSupplierPay set Rid_Amt2=10 where ListNo=1", false,
         "200 500"},
        {"a correction of a deleted row", 'E', 1, "delete from aSupplierPay where ListNo=1", false, "- 500"},
        {"a deletion of a row paid again", 'D', 3, "update aSupplierPay set pReal_Amt=25 where ListNo=3",
         false, "25 500"},
        {"a deletion of a row as read", 'D', 3, "", true, "- 500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PayDatabase db;
        db.inBill("RK1", "500", "500");
        db.payment(1, "1", "200", "RK1");
        db.payment(2, "1", "300", "RK1");
        db.payment(3, "3", "20");
        const QString listNo = QString::number(c.listNo);
        const std::optional<SupplierPayRow> read = finance::ReadPaymentRow("U1", listNo);
        ASSERT_TRUE(read.has_value());
        if (*c.meanwhile)
            db.exec(c.meanwhile);
        SupplierPayRow r = *read;
        r.paid = Money::fromText("150");
        const TDBVar::BillSaveResult result = db.save(c.mode, r);
        EXPECT_EQ(result.saved, c.saved) << result.error.toStdString();
        EXPECT_EQ(result.refusal.text, c.saved ? QString() : finance::PaymentChangedText);
        EXPECT_EQ(
            db.scalar("select coalesce((select cast(pReal_Amt as integer) || '' from aSupplierPay where "
                      "ListNo=" +
                      listNo + "), '-') || ' ' || cast(Real_Amt as integer) from aAuditor"),
            c.after);
    }
}

// The SQL Server batches no database here runs, and the borrower made a
// client.
TEST(SupplierPaySql, SqlServerTextsOfTheExpenseSaves) {
    SqlServerTexts texts;
    SupplierPayRow fresh = row("3", "20.5");
    fresh.cheque = "ZP1";
    fresh.payable = Money::fromText("30");
    SupplierPayRow corrected = row("1", "150");
    corrected.listNo = "7";
    corrected.inListNo = "RK1";
    corrected.cheque = "ZP2";
    corrected.asRead = SupplierPayRow::AsRead{Money(), Money::fromText("200"), Money(), "2024-05-01", ""};
    SupplierPayRow gone = row("3", "0");
    gone.listNo = "8";
    gone.asRead = SupplierPayRow::AsRead{Money::fromText("20"), Money::fromText("20"), Money(), "", "N"};
    const auto batch = [](char mode, const SupplierPayRow& r) {
        return TDBVar::BillSaveBatchSql(finance::BuildSupplierPaySaveRequest(mode, r), false);
    };
    ExpectGoldenFiles("finance/expense",
                      {{"new-payment", batch('A', fresh)},
                       {"bill-payment-corrected", batch('E', corrected)},
                       {"delete", batch('D', gone)},
                       {"borrower", finance::BorrowerClientSql("U1", "S1", "供方", "2024-06-01")}});
}

} // namespace supplier_pay_sql_test
