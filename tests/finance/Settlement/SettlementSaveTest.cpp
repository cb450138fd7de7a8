// A receipt's save on an embedded database, run as the window runs it:
// head, lines, each bill's anchoring, received total and state, and the
// advance, all in one transaction; the check that refuses a bill or an
// advance another save changed meanwhile; modify; exact cents.

#include "core/records/CodeResult.h"
#include "finance/Settlement/SettlementFixture.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace settlement_save_test {

using finance::ClientSide;
using finance::SupplierSide;

// "bill paid state" of each outbound bill, in bill order.
QString bills(SettlementDatabase& db) {
    return db.scalar(
        "select list(b, '; ') from (select trim(OutBase_No) || ' ' || cast(OReal_Amt as "
        "numeric(18,2)) || ' ' || AmtMode_ID as b from aOutMemo where RowNo=1 order by OutBase_No)");
}

// "number kind bill due received set-off mark" of each ledger row.
QString ledger(SettlementDatabase& db) {
    return db.scalar(
        "select list(r, '; ') from (select coalesce(ComeNo, '') || ' ' || EarnType_ID || ' ' || "
        "trim(OutListNo) "
        "|| ' ' || cast(sGet_Amt as numeric(18,2)) || ' ' || cast(sReal_Amt as numeric(18,2)) || ' ' || "
        "cast(Rid_Amt as numeric(18,2)) || ' ' || coalesce(trim(RidMark), '') as r from aShouldGet order by "
        "GetOrder_ID)");
}

QString heads(SettlementDatabase& db) {
    return db.scalar(
        "select list(h, '; ') from (select ComeNo || ' ' || cast(Come_Amt as numeric(18,2)) || ' ' || "
        "Come_Type as h from aComeAmt order by ComeNo)");
}

TEST(SettlementSave, AReceiptOverThreeBillsWritesEverythingOnce) {
    SettlementDatabase db;
    db.outBill("XS1", "100", "40");
    db.outBill("XS2", "60");
    db.outBill("XS3", "30");
    // A bill received in part already has a second receivable row.
    db.receivable("XS1", "0", "40");
    finance::SettlementSave s = newSettlement(ClientSide(), "200", {"XS1", "XS2", "XS3"});
    s.settlement.lines[0].remark = "第一";
    // Typed into the grid beyond what the column holds: cut, not failed.
    s.settlement.lines[1].invoice = "FP0001,FP0002,FP0003";
    const TDBVar::BillSaveResult result = db.save(s);
    ASSERT_TRUE(result.saved) << result.error.toStdString() << result.refusal.text.toStdString();
    EXPECT_EQ(result.number, "1");

    EXPECT_EQ(heads(db), "1 200.00 A");
    EXPECT_EQ(bills(db), "XS1 100.00 1; XS2 60.00 1; XS3 30.00 1");
    // Each bill's first kind-1 row carries its due, the others 0; only the
    // last line's bill loses its row with nothing received; the rest becomes
    // an advance.
    EXPECT_EQ(ledger(db), " 1 XS1 100.00 0.00 0.00 ;  1 XS2 60.00 0.00 0.00 ;  1 XS1 0.00 40.00 0.00 ; "
                          "1 1 XS1 0.00 60.00 0.00 ; 1 1 XS2 0.00 60.00 0.00 ; 1 1 XS3 30.00 30.00 0.00 ; "
                          "1 4 -1 0.00 50.00 0.00 N");
    EXPECT_EQ(
        db.scalar("select list(trim(GetRemark) || '/' || trim(HandleMan) || '/' || trim(Cs_Seller) || '/' || "
                  "trim(GetCheQue_No)) from aShouldGet where ComeNo=1 and OutListNo='XS1'"),
        "第一/op/李四/");
    EXPECT_EQ(db.scalar("select count(*) from (" + finance::OpenBillsSql(ClientSide(), "U1", "C1") + ")"),
              "0");
}

TEST(SettlementSave, WithNoBillMarkedTheWholeAmountIsAnAdvance) {
    const struct {
        const char* amount;
        const char* heads;
        const char* ledger;
    } cases[] = {
        {"80", "1 80.00 A", " 1 XS1 50.00 0.00 0.00 ; 1 4 -1 0.00 80.00 0.00 N"},
        // A receipt of 0 still writes its head.
        {"0", "1 0.00 A", " 1 XS1 50.00 0.00 0.00 "},
    };
    for (const auto& c : cases) {
        SettlementDatabase db;
        db.outBill("XS1", "50");
        const TDBVar::BillSaveResult result = db.save(newSettlement(ClientSide(), c.amount, {}));
        ASSERT_TRUE(result.saved) << result.error.toStdString();
        EXPECT_EQ(heads(db), c.heads) << c.amount;
        EXPECT_EQ(ledger(db), c.ledger) << c.amount;
        EXPECT_EQ(bills(db), "XS1 0.00 5") << c.amount;
    }
}

TEST(SettlementSave, OneHundredTwentyBillsInOneTransaction) {
    SettlementDatabase db;
    QStringList marked;
    for (int i = 1; i <= 120; ++i) {
        const QString no = QString("XS%1").arg(i, 3, 10, QChar('0'));
        db.outBill(no, QString::number(i) + ".25");
        marked << no;
    }
    finance::SettlementSave s = newSettlement(ClientSide(), "100000", marked);
    ASSERT_EQ(s.settlement.bills.size(), 120);
    const TDBVar::BillSaveResult result = db.save(s);
    ASSERT_TRUE(result.saved) << result.error.toStdString() << result.refusal.text.toStdString();
    EXPECT_EQ(db.scalar("select count(*) from aShouldGet where ComeNo=1 and EarnType_ID=1"), "120");
    EXPECT_EQ(
        db.scalar("select count(*) from aOutMemo where RowNo=1 and AmtMode_ID=1 and OShould_Amt=OReal_Amt"),
        "120");
    // 1.25 + … + 120.25 = 7260 + 30; the rest is the advance.
    EXPECT_EQ(db.scalar("select cast(sReal_Amt as numeric(18,2)) from aShouldGet where EarnType_ID=4"),
              "92710");
}

// A modify sends the opener's statements that take every old part back,
// one a saved line: as many as a receipt of 260 bills gives still go in the
// one transaction (a Firebird block holds a bounded number of them).
TEST(SettlementSave, AModifySendsALongReversal) {
    SettlementDatabase db;
    db.outBill("XS1", "10");
    db.outBill("XS2", "10");
    ASSERT_TRUE(db.save(newSettlement(ClientSide(), "20", {"XS1", "XS2"})).saved);
    finance::SettlementSave s = openedForModify(ClientSide(), "1");
    for (int i = 0; i < 258; ++i)
        s.modified->reverseSql += " update aOutMemo set OReal_Amt=OReal_Amt-(0) where OutBase_No ='XS2' and "
                                  "ComUnit_ID='U1' and RowNo=1 ;";
    toggle(s, 0); // the first bill unmarked
    const TDBVar::BillSaveResult result = db.save(s);
    ASSERT_TRUE(result.saved) << result.error.toStdString() << result.refusal.text.toStdString();
    EXPECT_EQ(bills(db), "XS1 0.00 5; XS2 10.00 1");
}

TEST(SettlementSave, PartsOfACentExactlyCloseABill) {
    SettlementDatabase db;
    db.outBill("XS1", "100");
    for (const char* part : {"33.33", "33.33", "33.34"}) {
        const TDBVar::BillSaveResult result = db.save(newSettlement(ClientSide(), part, {"XS1"}));
        ASSERT_TRUE(result.saved) << part << result.error.toStdString() << result.refusal.text.toStdString();
    }
    EXPECT_EQ(bills(db), "XS1 100.00 1");
    EXPECT_TRUE(listOpenBills(ClientSide(), "C1").isEmpty());
    EXPECT_EQ(db.scalar("select count(*) from aShouldGet where EarnType_ID=4"), "0");
}

// A failing line leaves nothing, and the next save draws the same number.
TEST(SettlementSave, AFailureLeavesNothingAndUsesNoNumber) {
    SettlementDatabase db;
    db.outBill("XS1", "100", "40");
    db.outBill("XS2", "60");
    db.exec("create exception E_PLANTED 'planted failure'");
    db.exec("create trigger T_PLANTED for aShouldGet before insert as begin "
            "if (new.GetRemark = 'FAIL') then exception E_PLANTED; end");
    const QString before = ledger(db);
    finance::SettlementSave s = newSettlement(ClientSide(), "150", {"XS1", "XS2"});
    s.settlement.lines[1].remark = "FAIL";
    const TDBVar::BillSaveResult failed = db.save(s);
    EXPECT_FALSE(failed.saved);
    EXPECT_FALSE(failed.refused);
    EXPECT_TRUE(failed.error.contains("planted failure")) << failed.error.toStdString();
    EXPECT_EQ(heads(db), "");
    EXPECT_EQ(ledger(db), before);
    EXPECT_EQ(bills(db), "XS1 40.00 0; XS2 0.00 5");

    s.settlement.lines[1].remark.clear();
    const TDBVar::BillSaveResult saved = db.save(s);
    ASSERT_TRUE(saved.saved) << saved.error.toStdString();
    EXPECT_EQ(saved.number, "1");
    EXPECT_EQ(bills(db), "XS1 100.00 1; XS2 60.00 1");
}

// Another workstation settled a bill, or spent the advance, after this one
// listed it: the save is refused and keeps nothing.
TEST(SettlementSave, AChangeSinceListingIsRefused) {
    const struct {
        const char* name;
        const char* meanwhile;
        bool advanceMode;
        const char* refusal;
    } cases[] = {
        {"bill paid meanwhile",
         "update aOutMemo set OReal_Amt=OReal_Amt+10 where OutBase_No='XS2' and RowNo=1", false,
         "单据XS2的欠款已被其他操作改变，请重新标记！"},
        {"bill raised meanwhile", "update aOutMemo set OShould_Amt=70 where OutBase_No='XS1' and RowNo=1",
         false, "单据XS1的欠款已被其他操作改变，请重新标记！"},
        {"bill deleted meanwhile", "delete from aOutMemo where OutBase_No='XS2'", false,
         "单据XS2的欠款已被其他操作改变，请重新标记！"},
        {"advance spent meanwhile", "update aShouldGet set Rid_Amt=30 where EarnType_ID=4", true,
         "预收款余额不足，请重新读取！"},
    };
    for (const auto& c : cases) {
        SettlementDatabase db;
        db.outBill("XS1", "60");
        db.outBill("XS2", "40");
        db.advance("100");
        finance::SettlementSave s =
            newSettlement(ClientSide(), c.advanceMode ? "100" : "90", {"XS1", "XS2"}, c.advanceMode);
        db.exec(c.meanwhile);
        const QString before = ledger(db) + " | " + bills(db);
        const TDBVar::BillSaveResult result = db.save(s);
        EXPECT_FALSE(result.saved) << c.name;
        EXPECT_TRUE(result.refused) << c.name << result.error.toStdString();
        EXPECT_EQ(result.refusal.text, c.refusal) << c.name;
        EXPECT_EQ(heads(db), "") << c.name;
        EXPECT_EQ(ledger(db) + " | " + bills(db), before) << c.name;
    }
}

TEST(SettlementSave, ASetOffUsesTheAdvanceOldestFirst) {
    SettlementDatabase db;
    db.outBill("XS1", "30");
    db.outBill("XS2", "40");
    db.advance("20", "15");
    db.advance("35");
    db.advance("50");
    // The balance is 5 + 35 + 50.
    EXPECT_EQ(db.scalar(finance::AdvanceBalanceSql(ClientSide(), "U1", "C1")), "90");
    finance::SettlementSave s = newSettlement(ClientSide(), "90", {"XS1", "XS2"}, true);
    EXPECT_EQ(s.settlement.remain(), TMVars::Money::fromText("20"));
    const TDBVar::BillSaveResult result = db.save(s);
    ASSERT_TRUE(result.saved) << result.error.toStdString() << result.refusal.text.toStdString();
    EXPECT_EQ(heads(db), "1 90.00 B");
    EXPECT_EQ(bills(db), "XS1 30.00 1; XS2 40.00 1");
    // No advance row for what the set-off left; the advance rows used
    // oldest first: 5 of the first, all of the second, 30 of the third.
    EXPECT_EQ(
        db.scalar("select list(r, '; ') from (select cast(Rid_Amt as numeric(18,2)) as r from aShouldGet "
                  "where EarnType_ID=4 order by GetOrder_ID)"),
        "20.00; 35.00; 30.00");
    EXPECT_EQ(
        db.scalar("select list(trim(OutListNo) || ' ' || cast(Rid_Amt as numeric(18,2)) || ' ' || RidMark) "
                  "from aShouldGet where ComeNo=1"),
        "XS1 30.00 Y,XS2 40.00 Y");
}

TEST(SettlementSave, ModifyGivesBackWhatTheReceiptTook) {
    SettlementDatabase db;
    db.outBill("XS1", "60");
    db.outBill("XS2", "40");
    ASSERT_TRUE(db.save(newSettlement(ClientSide(), "100", {"XS1", "XS2"})).saved);
    ASSERT_EQ(bills(db), "XS1 60.00 1; XS2 40.00 1");

    // Unmarking the second bill: its part comes back and it owes again.
    finance::SettlementSave s = openedForModify(ClientSide(), "1");
    toggle(s, 1);
    const TDBVar::BillSaveResult result = db.save(s);
    ASSERT_TRUE(result.saved) << result.error.toStdString() << result.refusal.text.toStdString();
    EXPECT_EQ(result.number, "1");
    EXPECT_EQ(heads(db), "1 100.00 A");
    EXPECT_EQ(bills(db), "XS1 60.00 1; XS2 0.00 5");
    EXPECT_EQ(
        db.scalar("select list(trim(OutListNo) || ' ' || cast(sReal_Amt as numeric(18,2))) from aShouldGet "
                  "where ComeNo=1"),
        "XS1 60.00,-1 40.00");
    EXPECT_EQ(listOpenBills(ClientSide(), "C1").size(), 1);
}

TEST(SettlementSave, ModifyOfASetOffKeepsItsKindAndNumber) {
    SettlementDatabase db;
    db.outBill("XS1", "100");
    db.advance("25");
    db.advance("25");
    finance::SettlementSave first = newSettlement(ClientSide(), "50", {"XS1"}, true);
    first.settlement.lines[0].paid = first.settlement.lines[0].setOff = TMVars::Money::fromText("40");
    finance::CacuHaveSum(first.settlement);
    ASSERT_TRUE(db.save(first).saved);
    ASSERT_EQ(heads(db), "1 50.00 B");
    ASSERT_EQ(db.scalar("select list(cast(Rid_Amt as numeric(18,2))) from aShouldGet where EarnType_ID=4"),
              "25.00,15.00");

    // 40 set off becomes 30: the old set-off is given back newest first and
    // the new one taken oldest first.
    finance::SettlementSave s = openedForModify(ClientSide(), "1");
    ASSERT_EQ(s.modified->kind, 'B');
    s.settlement.lines[0].paid = TMVars::Money::fromText("30");
    finance::CacuHaveSum(s.settlement);
    const TDBVar::BillSaveResult result = db.save(s);
    ASSERT_TRUE(result.saved) << result.error.toStdString() << result.refusal.text.toStdString();
    EXPECT_EQ(heads(db), "1 50.00 B");
    EXPECT_EQ(db.scalar("select list(cast(Rid_Amt as numeric(18,2))) from aShouldGet where EarnType_ID=4"),
              "25.00,5.00");
    EXPECT_EQ(bills(db), "XS1 30.00 0");
    EXPECT_EQ(
        db.scalar("select list(trim(OutListNo) || ' ' || cast(Rid_Amt as numeric(18,2)) || ' ' || RidMark) "
                  "from aShouldGet where ComeNo=1"),
        "XS1 30.00 Y");
}

// An advance of a receipt half set off since: a modify keeps the used part
// with it and may not leave it less than that.
TEST(SettlementSave, ModifyKeepsTheUsedPartOfItsAdvance) {
    const struct {
        const char* amount;
        bool saved;
        const char* advance; // "received used" of the receipt's advance row
    } cases[] = {
        {"30", false, "100.00 50.00"},
        {"60", true, "60.00 50.00"},
    };
    for (const auto& c : cases) {
        SettlementDatabase db;
        ASSERT_TRUE(db.save(newSettlement(ClientSide(), "100", {})).saved);
        db.exec("update aShouldGet set Rid_Amt=50 where ComeNo=1"); // a set-off used half of it
        finance::SettlementSave s = openedForModify(ClientSide(), "1");
        s.settlement.amount = TMVars::Money::fromText(c.amount);
        toggle(s, 0); // the advance row unmarked and marked again: what is left of the amount
        toggle(s, 0);
        const TDBVar::BillSaveResult result = db.save(s);
        EXPECT_EQ(result.saved, c.saved) << c.amount << result.error.toStdString();
        if (!c.saved) {
            EXPECT_EQ(result.refusal.text, "预收款余额不足，请重新读取！");
        }
        EXPECT_EQ(db.scalar("select list(cast(sReal_Amt as numeric(18,2)) || ' ' || cast(Rid_Amt as "
                            "numeric(18,2))) from aShouldGet where EarnType_ID=4"),
                  c.advance)
            << c.amount;
    }
}

// The supplier side writes the same through its own tables: the handler
// before the amount in P_aSupplierPay, the head's invoice on each line, no
// salesperson, the stock-in bill's paid total and state.
TEST(SettlementSave, TheSupplierSideWritesItsOwnTables) {
    SettlementDatabase db;
    db.inBill("RK1", "500", "200");
    db.inBill("RK2", "80");
    finance::SettlementSave s = newSettlement(SupplierSide(), "400", {"RK1"});
    EXPECT_EQ(s.settlement.lines[0].invoice, "FP01");
    const TDBVar::BillSaveResult result = db.save(s);
    ASSERT_TRUE(result.saved) << result.error.toStdString() << result.refusal.text.toStdString();
    EXPECT_EQ(
        db.scalar("select list(GoNo || ' ' || cast(Go_Amt as numeric(18,2)) || ' ' || Go_Type) from aGoAmt"),
        "1 400.00 A");
    EXPECT_EQ(db.scalar("select list(trim(InWare_No) || ' ' || cast(Real_Amt as numeric(18,2)) || ' ' || "
                        "AmtMode_ID) from aAuditor"),
              "RK1 500.00 1,RK2 0.00 5");
    EXPECT_EQ(
        db.scalar("select list(r, '; ') from (select PayType_ID || ' ' || trim(InListNo) || ' ' || "
                  "cast(pReal_Amt as numeric(18,2)) || ' ' || trim(HandleMan) || ' ' || "
                  "coalesce(trim(CheQue_No), '') || ' ' || RidMark2 as r from aSupplierPay order by ListNo)"),
        "1 RK1 300.00 op FP01  ; 5 -1 100.00 op  N");
}

// The window's save on the shared connection: a refusal is shown once the
// lock is released and handed back, so the window can list the bills again;
// the next save of the listed bills goes through.
TEST(SettlementSave, TheWindowsSaveShowsARefusalAndHandsItBack) {
    SettlementDatabase db;
    db.outBill("XS1", "60");
    const finance::SettlementSave stale = newSettlement(ClientSide(), "60", {"XS1"});
    db.exec("update aOutMemo set OReal_Amt=10 where OutBase_No='XS1' and RowNo=1");
    db.messages.port.answer(ui::AnswerOk);
    TDBVar::BillSaveRefusal refusal;
    EXPECT_FALSE(finance::SaveSettlement(stale, &refusal));
    EXPECT_EQ(refusal.text, "单据XS1的欠款已被其他操作改变，请重新标记！");
    ASSERT_EQ(db.messages.port.shown.size(), 1);
    EXPECT_EQ(db.messages.port.shown[0].kind, "Warning");
    EXPECT_EQ(db.messages.port.shown[0].text, refusal.text);

    EXPECT_TRUE(finance::SaveSettlement(newSettlement(ClientSide(), "50", {"XS1"}), &refusal));
    EXPECT_TRUE(refusal.empty());
    EXPECT_EQ(TCodeResult.crNewNo, "1");
    EXPECT_EQ(bills(db), "XS1 60.00 1");
}

// The supplier's advance set off: its own columns and kind 5.
TEST(SettlementSave, ASupplierSetOffUsesItsAdvancePayments) {
    SettlementDatabase db;
    db.inBill("RK1", "50");
    db.exec("insert into aSupplierPay (ComUnit_ID, ListNo, Supplier_Com, sPay_Amt, PayType_ID, pReal_Amt, "
            "InListNo, "
            "Rid_Amt2, RidMark2) values ('U1', 1, 'S1', 0, 5, 80, '-1', 0, 'N')");
    EXPECT_EQ(db.scalar(finance::AdvanceBalanceSql(SupplierSide(), "U1", "S1")), "80");
    const TDBVar::BillSaveResult result = db.save(newSettlement(SupplierSide(), "80", {"RK1"}, true));
    ASSERT_TRUE(result.saved) << result.error.toStdString() << result.refusal.text.toStdString();
    EXPECT_EQ(db.scalar("select list(GoNo || ' ' || Go_Type) from aGoAmt"), "1 B");
    EXPECT_EQ(
        db.scalar("select list(r, '; ') from (select PayType_ID || ' ' || trim(InListNo) || ' ' || "
                  "cast(pReal_Amt as numeric(18,2)) || ' ' || cast(Rid_Amt2 as numeric(18,2)) || ' ' || "
                  "RidMark2 as r from aSupplierPay order by ListNo)"),
        "5 -1 80.00 50.00 N; 1 RK1 50.00 50.00 Y");
    EXPECT_EQ(db.scalar("select cast(Real_Amt as integer) || ' ' || AmtMode_ID from aAuditor"), "50 1");
}

} // namespace settlement_save_test
