// An order or receipt received straight into stock from its '1' face, on
// Firebird: one bill per store with a quantity, its rows, total and payable,
// the paper's received quantities and state, the refusals before and inside
// the save, and nothing at all when any bill fails.

#include "purchasing/PaperEntry/PaperToStockIn.h"

#include "purchasing/OtherWorkstation.h"
#include "purchasing/PaperFixture.h"

#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"

#include <functional>

namespace {

using purchasing::PaperBill;
using purchasing::PaperKind;

const QString yes = QStringLiteral("确实要将");

// A saved paper (G1 5 x 10 and G2 4 x 5 into store 1, G3 2 x 8 into store
// 2) as the '1' face holds it, nothing received now yet.
PaperBill facedPaper(PaperDatabase& db, PaperKind kind, QList<purchasing::PaperLine> lines = {}) {
    if (lines.isEmpty()) {
        lines = {paperLine(1, "G1", "5"), paperLine(2, "G2", "4", "5"), paperLine(3, "G3", "2", "8")};
        lines[2].StorePos_ID = "2";
        lines[2].StorePos_Name = "分仓";
    }
    QString number;
    EXPECT_TRUE(purchasing::SavePaper(newPaper(kind, lines, "56"), &number));
    return db.faced(kind, number);
}

struct StockInCase {
    const char* name;
    // Makes the paper ready; the run follows unless it returns false.
    std::function<void(PaperDatabase&, PaperBill&)> prepare;
    QList<int> answers;
    bool stored;
    // The last box; the stock-in rows "bill row goods store quantity price
    // total"; the payables "bill amount date"; the paper "row received
    // state".
    QString box;
    QString bills;
    QString payables;
    QString paper;
};

TEST(PaperToStockIn, EachStoreWithAQuantityBecomesOneBillOrNothingIsStored) {
    const QString untouched = "1 0 N; 2 0 N; 3 0 N";
    const QList<StockInCase> cases = {
        {"quantities in one store: one bill, one payable, the other store untouched",
         [](PaperDatabase&, PaperBill& b) {
             b.lines[0].This_Num = "5";
             b.lines[1].This_Num = "1";
         },
         {ui::AnswerYes, ui::AnswerOk},
         true,
         "直接入库成功！",
         "080305001 1 G1 1 5 10.00 55.00; 080305001 2 G2 1 1 5.00 0.00",
         "080305001 55.00 2008-03-05",
         "1 5 G; 2 1 G; 3 0 G"},
        {"quantities in both stores: two consecutive bills, each with its total and payable",
         [](PaperDatabase&, PaperBill& b) {
             b.lines[0].This_Num = "5";
             b.lines[1].This_Num = "4";
             b.lines[2].This_Num = "2";
         },
         {ui::AnswerYes, ui::AnswerOk},
         true,
         "直接入库成功！",
         "080305001 1 G1 1 5 10.00 70.00; 080305001 2 G2 1 4 5.00 0.00; 080305002 1 G3 2 2 8.00 16.00",
         "080305001 70.00 2008-03-05; 080305002 16.00 2008-03-05",
         "1 5 E; 2 4 E; 3 2 E"},
        {"a quantity above the remainder is refused before anything is written",
         [](PaperDatabase&, PaperBill& b) {
             b.lines[0].This_Num = "5";
             b.lines[2].This_Num = "3";
         },
         {ui::AnswerOk},
         false,
         "入库数量不能大于剩余数量！",
         "",
         "",
         untouched},
        {"no quantity at all asks for one",
         {},
         {ui::AnswerOk},
         false,
         "请输入本次入库数量！",
         "",
         "",
         untouched},
        {"the question answered No writes nothing",
         [](PaperDatabase&, PaperBill& b) { b.lines[0].This_Num = "1"; },
         {ui::AnswerNo},
         false,
         "",
         "",
         "",
         untouched},
        {"a failure in the second store's bill leaves no bill, payable or received quantity",
         [](PaperDatabase& db, PaperBill& b) {
             db.exec("create exception E_PLANTED 'planted failure'");
             db.exec("create trigger T_PLANTED for aAuditor before insert as begin if (new.StorePos_ID = 2) "
                     "then exception E_PLANTED; end");
             b.lines[0].This_Num = "5";
             b.lines[2].This_Num = "2";
         },
         {ui::AnswerYes, ui::AnswerOk},
         false,
         "planted failure",
         "",
         "",
         untouched},
        {"a row received into by another bill since the paper was loaded is refused inside the save",
         [](PaperDatabase& db, PaperBill& b) {
             db.exec(QString("update %1 set InI_Num = 3 where RowNo = 3")
                         .arg(b.isOrder() ? "aIndent" : "aReceipt"));
             b.lines[0].This_Num = "1";
             b.lines[2].This_Num = "2";
         },
         {ui::AnswerYes, ui::AnswerOk},
         false,
         "入库数量不能大于剩余数量！",
         "",
         "",
         "1 0 N; 2 0 N; 3 3 N"},
    };
    for (const PaperKind kind : {PaperKind::Order, PaperKind::Receipt})
        for (const StockInCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (kind == PaperKind::Order ? " (order)" : " (receipt)"));
            PaperDatabase db;
            ScriptedMessagesScope messages;
            PaperBill bill = facedPaper(db, kind);
            if (c.prepare)
                c.prepare(db, bill);
            for (int answer : c.answers)
                messages.port.answer(answer);
            TDBVar::BillSaveRefusal refusal;
            EXPECT_EQ(purchasing::PaperToStockIn(bill, &refusal), c.stored);
            const QString last = messages.port.shown.isEmpty() ? QString() : messages.port.shown.last().text;
            if (c.box.isEmpty())
                EXPECT_TRUE(last.startsWith(yes)) << last.toStdString();
            else
                EXPECT_TRUE(last.contains(c.box)) << last.toStdString();
            if (c.box == purchasing::ReceivedBeyondRemainText) {
                EXPECT_EQ(refusal.focus, "StringGrid1:3:colThis_Num");
            }
            EXPECT_EQ(db.stockIns(), c.bills);
            EXPECT_EQ(db.payables(), c.payables);
            EXPECT_EQ(db.received(kind, bill.Paper_No), c.paper);
        }
}

// What every row of the run carries: the bill type of its paper, payment
// mode 5, not audited, the paper's number, the working date, the operator,
// the batch and dates typed, and on Firebird payment due in 15 days.
TEST(PaperToStockIn, TheRowsCarryThePapersLinkAndFifteenDaysOnFirebird) {
    for (const PaperKind kind : {PaperKind::Order, PaperKind::Receipt}) {
        SCOPED_TRACE(kind == PaperKind::Order ? "order" : "receipt");
        PaperDatabase db;
        ScriptedMessagesScope messages;
        PaperBill bill = facedPaper(db, kind);
        bill.lines[0].This_Num = "2";
        bill.lines[0].Batch_No = "B1";
        bill.lines[0].Valid_Date = "20100101";
        bill.lines[0].Create_Date = "2008-01-01";
        messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
        ASSERT_TRUE(purchasing::PaperToStockIn(bill));
        EXPECT_EQ(
            db.scalar("select iBillType_ID || ' ' || AmtMode_ID || ' ' || Audit_State || ' [' || "
                      "trim(coalesce(Indent_No, '')) || '] [' || trim(coalesce(Receipt_No, '')) || '] ' || "
                      "cast(In_Date as date) || ' ' || sPay_EndDays || ' ' || cast(ShouldPay_Date as date) "
                      "|| ' ' || trim(Input_Man) || ' ' || trim(In_Name) || ' ' || trim(Supplier_Com) || ' ' "
                      "|| trim(Batch_No) || ' ' || trim(Valid_Date) || ' ' || cast(Create_Date as date) || "
                      "' ' || cast(UnitPrice_Tax as numeric(18, 2)) from aAuditor"),
            kind == PaperKind::Order
                ? "5 5 I [DD080305001] [] 2008-03-05 15 2008-03-20 op 张三 S1 B1 20100101 2008-01-01 11.30"
                : "6 5 I [] [DD080300001] 2008-03-05 15 2008-03-20 op 张三 S1 B1 20100101 2008-01-01 11.30");
    }
}

// Received quantities go to the row they were typed on: a price the grid
// shows rounded, and two rows of one goods and store whose prices differ in
// their text alone.
TEST(PaperToStockIn, AReceivedQuantityRaisesTheRowItWasTypedOn) {
    for (const PaperKind kind : {PaperKind::Order, PaperKind::Receipt}) {
        SCOPED_TRACE(kind == PaperKind::Order ? "order" : "receipt");
        PaperDatabase db;
        ScriptedMessagesScope messages;
        PaperBill bill = facedPaper(db, kind,
                                    {paperLine(1, "G1", "4", "10.125"), paperLine(2, "G2", "5", "10"),
                                     paperLine(3, "G2", "5", "10.00")});
        // The opener shows prices in the money format.
        bill.lines[0].Unit_Price = "10.13";
        bill.lines[0].This_Num = "4";
        bill.lines[1].This_Num = "2";
        bill.lines[2].This_Num = "3";
        messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
        ASSERT_TRUE(purchasing::PaperToStockIn(bill));
        EXPECT_EQ(db.received(kind, bill.Paper_No), "1 4 G; 2 2 G; 3 3 G");
        EXPECT_EQ(db.stockIns(), "080305001 1 G1 1 4 10.13 90.52; 080305001 2 G2 1 2 10.00 0.00; "
                                 "080305001 3 G2 1 3 10.00 0.00");
    }
}

// A receipt of 10 received as 7, then 3: open, part received, all received.
TEST(PaperToStockIn, AReceiptReceivedInTwoRunsGoesFromOpenToPartToAll) {
    PaperDatabase db;
    ScriptedMessagesScope messages;
    PaperBill bill = facedPaper(db, PaperKind::Receipt, {paperLine(1, "G1", "10")});
    EXPECT_EQ(db.received(PaperKind::Receipt, bill.Paper_No), "1 0 N");
    for (const auto& [now, after] : {std::pair{"7", "1 7 G"}, std::pair{"3", "1 10 E"}}) {
        bill = db.faced(PaperKind::Receipt, bill.Paper_No);
        bill.lines[0].This_Num = now;
        messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
        ASSERT_TRUE(purchasing::PaperToStockIn(bill));
        EXPECT_EQ(db.received(PaperKind::Receipt, bill.Paper_No), after);
    }
    EXPECT_EQ(db.stockIns(), "080305001 1 G1 1 7 10.00 70.00; 080305002 1 G1 1 3 10.00 30.00");
}

// Two workstations receive the same remaining 5 at once: the one that gets
// the unit's lock first stores its bill; the other is refused once it gets
// the lock, and stores nothing.
TEST(PaperToStockInConcurrency, TheSameRemainderIsReceivedOnce) {
    for (const PaperKind kind : {PaperKind::Order, PaperKind::Receipt}) {
        SCOPED_TRACE(kind == PaperKind::Order ? "order" : "receipt");
        PaperDatabase db;
        ScriptedMessagesScope messages;
        PaperBill bill = facedPaper(db, kind, {paperLine(1, "G1", "5")});
        bill.lines[0].This_Num = "5";
        const QStringList stores = purchasing::PaperStores(bill);
        OtherWorkstation other(db.database.path(), purchasing::BuildPaperStockInRequest(
                                                       bill, stores, purchasing::CurrentPaperStockInStamp()));
        other.lockHeld.acquire();
        messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
        TDBVar::BillSaveRefusal refusal;
        EXPECT_FALSE(purchasing::PaperToStockIn(bill, &refusal));
        other.join();
        EXPECT_TRUE(other.result.saved) << other.result.error.toStdString();
        EXPECT_TRUE(other.sawWaiter);
        EXPECT_EQ(messages.port.shown.last().text, purchasing::ReceivedBeyondRemainText);
        EXPECT_EQ(refusal.focus, "StringGrid1:1:colThis_Num");
        EXPECT_EQ(db.received(kind, bill.Paper_No), "1 5 E");
        EXPECT_EQ(db.stockIns(), "080305001 1 G1 1 5 10.00 50.00");
    }
}

} // namespace
