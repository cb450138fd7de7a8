// The income save on an embedded database, its rows read as the window
// reads them: the rows, the bill's received total and state, the advances'
// used parts, all or nothing; and the refusals of rows or advances another
// save changed since they were read.

#include "finance/Settlement/SettlementFixture.h"
#include "finance/SupplierGet/SupplierGetSql.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace supplier_get_save_test {

using finance::IncomeSave;
using TMVars::Money;

Money m(const char* text) {
    return Money::fromText(text);
}

// Extends the settlement fixture's database with an entry builder, a save runner and text readers
// of the ledger and the bill.
struct IncomeDatabase : SettlementDatabase {
    // The entry as the window holds it after picking client C1, the kind
    // and (kind 1) the bill: the rows and advances read now.
    IncomeSave entry(const QString& kind, const QString& kindName, const QString& bill = {},
                     const char* due = "0") {
        // The seller is set only when a bill is given. A failed read of rows or advances leaves an
        // empty list, and advances are read for kind 1 only.
        IncomeSave s;
        s.unit = "U1";
        s.clientId = "C1";
        s.kindId = kind;
        s.kindName = kindName;
        s.billNo = bill;
        s.billDue = m(due);
        s.seller = bill.isEmpty() ? QString() : QStringLiteral("李四");
        s.operatorName = "op";
        s.entryDate = "2024-06-01";
        // The bill's condition narrows the rows read to those on that bill.
        const QString extra = bill.isEmpty() ? QString() : finance::BillOfIncomeCondition(bill);
        s.rows = finance::ReadIncomeRows(finance::LoadReceiptRowsSql("U1", "C1", kind, extra), "2024-06-01")
                     .value_or(QList<finance::IncomeRow>());
        if (kind == "1")
            s.advances = finance::ReadAdvanceRows("U1", "C1").value_or(QList<finance::AdvanceRow>());
        return s;
    }

    TDBVar::BillSaveResult saveIncome(const IncomeSave& s) {
        // The request runs on the fixture's own connection. The result carries the saved flag, an
        // error text and a refusal text.
        TDBVar::ConnectionBillSaveRunner runner(database.connection());
        return TDBVar::RunBillSave(finance::BuildIncomeSaveRequest(s), runner);
    }

    // "kind bill due received set-off mark" of each ledger row.
    QString ledger() {
        // Amounts show two decimals, and an empty mark leaves a trailing space. That is why
        // several expected ledgers end in a space.
        return scalar("select list(r, '; ') from (select EarnType_ID || ' ' || trim(OutListNo) || ' ' || "
                      "cast(sGet_Amt as numeric(18,2)) || ' ' || cast(sReal_Amt as numeric(18,2)) || ' ' || "
                      "cast(Rid_Amt as numeric(18,2)) || ' ' || coalesce(trim(RidMark), '') as r from "
                      "aShouldGet order by GetOrder_ID)");
    }
    QString bill(const QString& no) {
        // Reads row 1 of the bill: its received total and AmtMode_ID. In these tests a fully paid
        // bill shows 1 and a partly paid one shows 0.
        return scalar("select cast(OReal_Amt as numeric(18,2)) || ' ' || AmtMode_ID from aOutMemo where "
                      "RowNo=1 and OutBase_No=" +
                      db::quote(no));
    }
};

finance::IncomeRow newRow(const char* received, const char* remark = "") {
    finance::IncomeRow r;
    r.date = "2024-06-01";
    r.received = m(received);
    r.handler = "op";
    r.remark = remark;
    return r;
}

// The bill is 100 with 40 already received, and its two rows are read in. The new 60 brings the
// total to 100. The blank row adds no ledger line, so the ledger holds three rows.
TEST(SupplierGetSave, AReceiptOnABillSetsItsTotalFromAllItsRows) {
    IncomeDatabase db;
    db.outBill("XS1", "100", "40");
    db.receivable("XS1", "0", "40");
    IncomeSave s = db.entry("1", "经营收入", "XS1", "100");
    ASSERT_EQ(s.rows.size(), 2);
    s.rows << newRow("60") << finance::IncomeRow(); // the blank row is left out
    const TDBVar::BillSaveResult result = db.saveIncome(s);
    ASSERT_TRUE(result.saved) << result.error.toStdString() << result.refusal.text.toStdString();
    EXPECT_EQ(result.number, "");
    EXPECT_EQ(db.ledger(), "1 XS1 100.00 0.00 0.00 ; 1 XS1 0.00 40.00 0.00 ; 1 XS1 0.00 60.00 0.00 ");
    EXPECT_EQ(db.bill("XS1"), "100.00 1");
    // The new row, found as GetOrder_ID 103, carries the entry's seller, ComeNo -1 and the
    // operator as its input man.
    EXPECT_EQ(db.scalar("select trim(Cs_Seller) || ' ' || ComeNo || ' ' || trim(Input_Man) from aShouldGet "
                        "where GetOrder_ID=103"),
              "李四 -1 op");
}

// Kind 0 writes the row's due, 80.50, into sGet_Amt and leaves the typed 25 unwritten. With no
// bill, OutListNo is -1.
TEST(SupplierGetSave, AReceivableKindWritesItsOwnColumnAndNothingReceived) {
    IncomeDatabase db;
    IncomeSave s = db.entry("0", "期初应收款");
    finance::IncomeRow r = newRow("25");
    r.due = m("80.5");
    s.rows << r;
    ASSERT_TRUE(db.saveIncome(s).saved);
    EXPECT_EQ(db.ledger(), "0 -1 80.50 0.00 0.00 ");
}

// The read due row takes 70 and is offset. The two kind-4 advance rows then show Rid_Amt 50 and
// 20, and the bill's total of 70 leaves it partly paid.
TEST(SupplierGetSave, AnOffsetUsesTheAdvancesInOrderAndAddsToWhatTheyUsed) {
    IncomeDatabase db;
    db.outBill("XS1", "100");
    db.advance("50");
    db.advance("50");
    IncomeSave s = db.entry("1", "经营收入", "XS1", "100");
    ASSERT_EQ(s.advances.size(), 2);
    s.rows[0].received = m("70");
    EXPECT_EQ(finance::OffsetFromAdvances(s.rows[0], s.advances), finance::OffsetOutcome::Offset);
    ASSERT_TRUE(db.saveIncome(s).saved);
    EXPECT_EQ(db.ledger(), "1 XS1 100.00 70.00 0.00 Y; 4 -1 0.00 50.00 50.00 N; 4 -1 0.00 50.00 20.00 N");
    EXPECT_EQ(db.bill("XS1"), "70.00 0");
}

// Between reading and saving another workstation records money: a receipt
// of 30 on the bill, a saved row changed, an advance used. The total keeps
// the other receipt; the other two are refused and nothing is written.
TEST(SupplierGetSave, ChangesMadeSinceTheRowsWereReadAreKeptOrRefused) {
    // Trace of "other receipt": the inserted 30 is kept, so the total is 40 + 30 + 20 = 90. For
    // "advance used", 50 - 40 leaves 10, which cannot cover the offset of 20, so the save is
    // refused.
    struct Case {
        const char* name;
        const char* meanwhile;
        const char* refusal; // empty: saved
        const char* bill;
    } cases[] = {
        {"other receipt",
         "insert into aShouldGet (ComUnit_ID, GetOrder_ID, Get_ComName, sGet_Date, sGet_Amt, EarnType_ID, "
         "sReal_Amt, OutListNo, Rid_Amt, RidMark) values ('U1', 200, 'C1', '2024-05-20', 0, 1, 30, 'XS1', 0, "
         "'N')",
         "", "90.00 0"},
        {"row changed", "update aShouldGet set sReal_Amt=45 where GetOrder_ID=102",
         "数据已被其他操作修改，请重新读取！", "40.00 0"},
        {"row marked", "update aShouldGet set RidMark='Y' where GetOrder_ID=102",
         "数据已被其他操作修改，请重新读取！", "40.00 0"},
        {"advance used", "update aShouldGet set Rid_Amt=40 where GetOrder_ID=103",
         "预收款余额不足，请重新读取！", "40.00 0"},
    };
    for (const Case& c : cases) {
        IncomeDatabase db;
        db.outBill("XS1", "100", "40");
        db.receivable("XS1", "0", "40");
        db.advance("50");
        IncomeSave s = db.entry("1", "经营收入", "XS1", "100");
        // A read row is edited, so the save carries a row to compare against what is stored.
        s.rows[1].remark = "改";
        s.rows << newRow("20");
        // The new row of 20 is offset from the single advance of 50 before the other workstation's
        // change runs.
        ASSERT_EQ(finance::OffsetFromAdvances(s.rows[2], s.advances), finance::OffsetOutcome::Offset);
        db.exec(c.meanwhile);
        // Snapshot taken after the change elsewhere, so a refusal can be checked to have written
        // nothing of its own.
        const QString before = db.ledger();
        const TDBVar::BillSaveResult result = db.saveIncome(s);
        EXPECT_EQ(result.refusal.text, c.refusal) << c.name << " " << result.error.toStdString();
        EXPECT_EQ(result.saved, QString(c.refusal).isEmpty()) << c.name;
        if (!result.saved) {
            EXPECT_EQ(db.ledger(), before) << c.name;
        }
        EXPECT_EQ(db.bill("XS1"), c.bill) << c.name;
    }
}

TEST(SupplierGetSave, AFailingRowLeavesNeitherRowsNorTheBillsTotal) {
    IncomeDatabase db;
    db.outBill("XS1", "100", "40");
    db.receivable("XS1", "0", "40");
    // The trigger raises on insert when the remark is FAIL. The last new row therefore fails after
    // the edit of rows[1] and the 20 row are already part of the same save, and all of them must
    // be rolled back, leaving the bill at 40.
    db.exec("create exception E_PLANTED 'planted failure'");
    db.exec("create trigger T_PLANTED for aShouldGet before insert as begin "
            "if (new.GetRemark = 'FAIL') then exception E_PLANTED; end");
    IncomeSave s = db.entry("1", "经营收入", "XS1", "100");
    s.rows[1].received = m("50");
    s.rows << newRow("20") << newRow("30", "FAIL");
    const QString before = db.ledger();
    const TDBVar::BillSaveResult result = db.saveIncome(s);
    EXPECT_FALSE(result.saved);
    EXPECT_TRUE(result.error.contains("planted failure")) << result.error.toStdString();
    EXPECT_EQ(db.ledger(), before);
    EXPECT_EQ(db.bill("XS1"), "40.00 0");
}

} // namespace supplier_get_save_test
