// The stock-in save on embedded Firebird: a bill is stored whole with its
// lots, back quantities, payable, paper quantities and catalogue values, or
// nothing at all.

#include "purchasing/InMemo/InMemoSave.h"

#include "core/records/CodeResult.h"
#include "core/records/SysPara.h"
#include "purchasing/InMemoFixture.h"

#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"

#include <functional>

namespace {

// Each lot: bill/line goods quantity, back quantity, audit state, totals.
const QString lots =
    "select list(trim(InWare_No) || '/' || aOrder_ID || ' ' || trim(Material_ID) || ' ' || "
    "cast(In_Num as integer) || ' b' || cast(Back_Num as integer) || ' ' || Audit_State || ' ' || "
    "cast(coalesce(Should_Amt, 0) as integer) || '/' || cast(coalesce(Real_Amt, 0) as integer), '; ') "
    "from (select * from "
    "aAuditor order by List_No)";
// Each payable: bill number, supplier and amount due / amount paid, in ListNo order. The result is
// empty when there is no payable.
const QString payables =
    "select list(trim(InListNo) || ' ' || trim(Supplier_Com) || ' ' || cast(sPay_Amt as "
    "integer) || '/' || cast(pReal_Amt as integer), '; ') from (select * from aSupplierPay "
    "order by ListNo)";
// Each order row: goods, quantity filled so far and state, in RowNo order.
const QString order =
    "select list(trim(Material_ID) || ' ' || cast(InI_Num as integer) || ' ' || Indent_State, "
    "'; ') from (select * from aIndent order by RowNo)";
// Each bill number with its linked order. An unlinked bill shows nothing after the colon.
const QString links = "select list(trim(InWare_No) || ':' || coalesce(trim(Indent_No), ''), '; ') from "
                      "(select distinct InWare_No, Indent_No from aAuditor order by 1)";
// Each catalogue goods with cost, first price and Valid_Year; nulls read as 0.
const QString catalogue =
    "select list(trim(Material_ID) || ' ' || cast(coalesce(Cost_Price, 0) as integer) || "
    "' ' || cast(coalesce(First_Price, 0) as integer) || ' ' || cast(coalesce(Valid_Year, 0) as integer), "
    "'; ') from (select * from aMaterial order by Material_ID)";
// Each line's price, old price (blank when null) and Head_No, in List_No order.
const QString prices =
    "select list(trim(InWare_No) || ' ' || cast(Unit_Price as integer) || ' ' || "
    "coalesce(cast(OldIn_Price as integer), '') || ' ' || coalesce(trim(Head_No), ''), '; ') "
    "from (select * from aAuditor order by List_No)";
// Each issued row's number, price and batch. It has no ordering, which is enough because the cases
// here write at most one row.
const QString issued = "select list(trim(OutBase_No) || ' ' || cast(Unit_Price as integer) || ' ' || "
                       "coalesce(trim(Batch_No), ''), '; ') from aOutMemo";

// The bill as the opener loads it back for a change in mode.
InMemoBill reopened(InMemoDatabase& db, InMemoBill bill, const QString& number, QChar mode = 'E') {
    // 'E' is used for a change; savedAndAudited passes 'V' to audit.
    bill.EditMode = mode;
    bill.InWare_No = number;
    bill.OldIn_Date = bill.In_Date.toString("yyyy-MM-dd");
    // Collects the saved lines' List_No in aOrder_ID order, joined by spaces and then split. A
    // number with no lines gives an empty list.
    const QStringList saved = db.scalar("select list(List_No, ' ') from (select List_No from aAuditor where "
                                        "InWare_No = " +
                                        db::quote(number) + " order by aOrder_ID)")
                                  .split(' ', Qt::SkipEmptyParts);
    // Pairs saved lines with bill lines by position. Lines beyond the saved ones, such as a line
    // added in a change, keep no List_No and no old values. Old quantity and price are copied from
    // the current ones, so the save sees no difference until the caller edits a line.
    for (qsizetype i = 0; i < bill.lines.size() && i < saved.size(); ++i) {
        bill.lines[i].List_No = saved[i];
        bill.lines[i].OldIn_Num = bill.lines[i].In_Num;
        bill.lines[i].OldIn_Price = bill.lines[i].Unit_Price;
    }
    return bill;
}

InMemoBill returnBill(const QList<InMemoLine>& lines) {
    InMemoBill bill = newBill(lines);
    // InBillType "2" marks the bill as a return, with negative quantities drawn from existing
    // lots.
    bill.InBillType = "2";
    return bill;
}

InMemoBill linked(InMemoBill bill) {
    bill.PaperKind = InMemoPaper::Order;
    bill.Paper_No = "DD1";
    return bill;
}

void auditing(InMemoDatabase&) {
    // With Need_InAudit "Y", the cases below show that payables and order quantities wait for a
    // passed audit.
    TSysPara.Need_InAudit = "Y";
}

void orderOf10And5(InMemoDatabase& db) {
    // Order DD1 has row 1 for G1 with 10 units and row 2 for G2 with 5 units. Both rows are
    // unfilled and in state N.
    for (const auto& [row, goods, quantity] : {std::tuple{1, "G1", 10}, std::tuple{2, "G2", 5}})
        db.exec(
            QString("insert into aIndent (ComUnit_ID, List_No, RowNo, InDent_No, Material_ID, StorePos_ID, "
                    "In_Num, InI_Num, Indent_State) values ('U1', %1, %1, 'DD1', '%2', 1, %3, 0, 'N')")
                .arg(row)
                .arg(goods)
                .arg(quantity));
}

// name labels the trace and setUp (may be empty) prepares the database. expected pairs each query
// with the single value it must return.
struct SaveCase {
    const char* name;
    std::function<void(InMemoDatabase&)> setUp;
    // Saves the bills, checking each save's outcome.
    std::function<void(InMemoDatabase&, ScriptedMessages&)> save;
    QList<std::pair<QString, QString>> expected;
};

void saved(const InMemoBill& bill) {
    TDBVar::BillSaveRefusal refusal;
    // When a save is refused, its refusal text is printed with the failure.
    EXPECT_TRUE(SaveInMemo(bill, &refusal)) << refusal.text.toStdString();
}

// Saves the bill, then audits it with the audit combo at that item (0
// passed, 1 not passed); passing is confirmed.
void savedAndAudited(InMemoDatabase& db, ScriptedMessages& messages, const InMemoBill& bill, int item) {
    // The audit reopens RK080305001, so the bill must be the first one in a fresh database. Only a
    // pass (item 0) asks for confirmation, and that question is answered Yes.
    saved(bill);
    InMemoBill audit = reopened(db, bill, "RK080305001", 'V');
    audit.Caption = "审核入库单";
    audit.shown.auditMan = true;
    audit.Audit_StateIndex = item;
    audit.Audit_Man = "审核员";
    audit.Audit_Date = "2008-03-06";
    if (item == 0)
        messages.answer(ui::AnswerYes);
    saved(audit);
}

TEST(InMemoSave, OnFirebirdEachBillIsStoredWithItsLotsPayablePaperAndCatalogue) {
    const InMemoBill threeLines =
        newBill({inLine(1, "G1", "2"), inLine(2, "G2", "3"), inLine(3, "G3", "1")}, "60", "50");
    const QList<SaveCase> cases = {
        {"a 3-line bill: totals on line 1, one payable",
         {},
         [&](InMemoDatabase&, ScriptedMessages&) { saved(threeLines); },
         {{lots, "RK080305001/1 G1 2 b0 I 60/50; RK080305001/2 G2 3 b0 I 0/0; RK080305001/3 G3 1 b0 I 0/0"},
          {payables, "RK080305001 S1 60/50"}}},
        {"opening stock owes nothing",
         {},
         [&](InMemoDatabase&, ScriptedMessages&) {
             InMemoBill bill = threeLines;
             // The bill is saved with supplier qch001, and no payable row is written for it.
             bill.Supplier_Com = "qch001";
             saved(bill);
         },
         {{lots, "RK080305001/1 G1 2 b0 I 60/50; RK080305001/2 G2 3 b0 I 0/0; RK080305001/3 G3 1 b0 I 0/0"},
          {payables, ""}}},
        {"auditing: no payable until passed",
         auditing,
         [&](InMemoDatabase&, ScriptedMessages&) { saved(threeLines); },
         {{lots, "RK080305001/1 G1 2 b0 I 60/50; RK080305001/2 G2 3 b0 I 0/0; RK080305001/3 G3 1 b0 I 0/0"},
          {payables, ""}}},
        {"auditing: passing makes the payable",
         auditing,
         [&](InMemoDatabase& db, ScriptedMessages& messages) {
             // A pass moves every line to V and only then writes the 60/50 payable.
             savedAndAudited(db, messages, threeLines, 0);
         },
         {{lots, "RK080305001/1 G1 2 b0 V 60/50; RK080305001/2 G2 3 b0 V 0/0; RK080305001/3 G3 1 b0 V 0/0"},
          {payables, "RK080305001 S1 60/50"}}},
        {"auditing: not passed leaves no payable",
         auditing,
         [&](InMemoDatabase& db, ScriptedMessages& messages) {
             // Not passing moves the lines to U and writes no payable.
             savedAndAudited(db, messages, threeLines, 1);
         },
         {{lots, "RK080305001/1 G1 2 b0 U 60/50; RK080305001/2 G2 3 b0 U 0/0; RK080305001/3 G3 1 b0 U 0/0"},
          {payables, ""}}},
        {"paid amounts left to finance",
         [](InMemoDatabase& db) {
             db.exec("insert into sPaEx (Para_ID, Para_Name) values ('AccDefAmt', 'Y')");
             TSysPara.AccDefAmt = "Y";
         },
         [&](InMemoDatabase&, ScriptedMessages&) { saved(threeLines); },
         {{lots, "RK080305001/1 G1 2 b0 I 60/0; RK080305001/2 G2 3 b0 I 0/0; RK080305001/3 G3 1 b0 I 0/0"},
          {payables, ""}}},
        {"a return of 3 against lots of 2 and 5",
         [](InMemoDatabase& db) {
             // The return of 3 takes all 2 units of RK1 and then 1 unit of RK2, which gives
             // Back_Num 2 and 1.
             db.addLot(1, "G1", 2);
             db.addLot(2, "G1", 5, 0, {}, "2008-03-02");
         },
         [&](InMemoDatabase&, ScriptedMessages&) { saved(returnBill({inLine(1, "G1", "-3")})); },
         {{lots, "RK1/1 G1 2 b2 V 0/0; RK2/1 G1 5 b1 V 0/0; RK080305001/1 G1 -3 b0 I 0/0"}}},
        {"a saved return from -5 to -8 books 3 more back",
         [](InMemoDatabase& db) { db.addLot(1, "G1", 10); },
         [&](InMemoDatabase& db, ScriptedMessages&) {
             // Changing -5 to -8 raises the lot's Back_Num from 5 to 8; only the difference of 3
             // is added.
             const InMemoBill bill = returnBill({inLine(1, "G1", "-5")});
             saved(bill);
             InMemoBill change = reopened(db, bill, "RK080305001");
             change.lines[0].In_Num = "-8";
             saved(change);
         },
         {{lots, "RK1/1 G1 10 b8 V 0/0; RK080305001/1 G1 -8 b0 I 0/0"}}},
        {"a saved return from -5 to -2 takes 3 back",
         [](InMemoDatabase& db) { db.addLot(1, "G1", 10); },
         [&](InMemoDatabase& db, ScriptedMessages&) {
             // Changing -5 to -2 lowers the lot's Back_Num from 5 to 2.
             const InMemoBill bill = returnBill({inLine(1, "G1", "-5")});
             saved(bill);
             InMemoBill change = reopened(db, bill, "RK080305001");
             change.lines[0].In_Num = "-2";
             saved(change);
         },
         {{lots, "RK1/1 G1 10 b2 V 0/0; RK080305001/1 G1 -2 b0 I 0/0"}}},
        {"a return beyond the stock is refused",
         [](InMemoDatabase& db) { db.addLot(1, "G1", 2); },
         [&](InMemoDatabase&, ScriptedMessages& messages) {
             // The refusal carries its text, the cell to focus (grid row 1, column In_Num) and the
             // same text in the box shown. The lot keeps b0.
             TDBVar::BillSaveRefusal refusal;
             messages.answer(ui::AnswerOk);
             EXPECT_FALSE(SaveInMemo(returnBill({inLine(1, "G1", "-3")}), &refusal));
             EXPECT_EQ(refusal.text, "药G110片剩余数量2，不能退3");
             EXPECT_EQ(refusal.focus, "StringGrid1:1:colIn_Num");
             EXPECT_EQ(messages.shown.value(0).text, refusal.text);
         },
         {{lots, "RK1/1 G1 2 b0 V 0/0"}}},
        {"a return beyond the stock with negative stock allowed",
         [](InMemoDatabase& db) {
             // With PermitOut "Y", the return of 3 is saved, but the lot books back only the 2
             // units it holds.
             db.addLot(1, "G1", 2);
             TSysPara.PermitOut = "Y";
         },
         [&](InMemoDatabase&, ScriptedMessages&) { saved(returnBill({inLine(1, "G1", "-3")})); },
         {{lots, "RK1/1 G1 2 b2 V 0/0; RK080305001/1 G1 -3 b0 I 0/0"}}},
        {"a line added to a saved bill",
         {},
         [&](InMemoDatabase& db, ScriptedMessages&) {
             const InMemoBill bill = newBill({inLine(1, "G1", "2")}, "20", "20");
             saved(bill);
             InMemoBill change = reopened(db, bill, "RK080305001");
             change.lines << inLine(2, "G2", "3");
             change.Should_Amt = "50";
             saved(change);
         },
         {{lots, "RK080305001/1 G1 2 b0 I 50/20; RK080305001/2 G2 3 b0 I 0/0"},
          {payables, "RK080305001 S1 50/20"}}},
        {"a quantity below the issued one is refused",
         {},
         [&](InMemoDatabase& db, ScriptedMessages& messages) {
             const InMemoBill bill = newBill({inLine(1, "G1", "5")});
             saved(bill);
             // Marks 3 units of the line as already issued, so a change down to 2 must be refused
             // and the line must stay at 5.
             db.exec("update aAuditor set Out_Num = 3");
             messages.answer(ui::AnswerOk);
             InMemoBill change = reopened(db, bill, "RK080305001");
             change.lines[0].In_Num = "2";
             TDBVar::BillSaveRefusal refusal;
             EXPECT_FALSE(SaveInMemo(change, &refusal));
             EXPECT_EQ(refusal.text,
                       "药G110片的入库数量 2 小于已出库数量 3 ，会产生负库存,请修改数量后再保存！");
         },
         {{lots, "RK080305001/1 G1 5 b0 I 0/0"}}},
        {"a price adjustment re-prices the issued line",
         {},
         [&](InMemoDatabase& db, ScriptedMessages&) {
             // After the first save, the issued row copies the lot's price. reopened then keeps
             // that price, 10, as OldIn_Price. The adjustment sets 12 and batch B7, and the issued
             // row follows with price 12 and batch B7.
             const InMemoBill bill = newBill({inLine(1, "G1", "5")});
             saved(bill);
             db.exec(
                 "insert into aOutMemo (ComUnit_ID, OutBase_No, Order_ID, Material_ID, OutList_No, "
                 "OutInWare_No, PerOut_Num, Unit_Price) select 'U1', 'XS1', 1, 'G1', List_No, InWare_No, 2, "
                 "Unit_Price from aAuditor");
             InMemoBill change = reopened(db, bill, "RK080305001");
             change.Caption = "入库调价";
             change.shown.oldInPrice = true;
             change.lines[0].Unit_Price = "12";
             change.lines[0].Batch_No = "B7";
             saved(change);
         },
         {{prices, "RK080305001 12 10 TJRK080305001"}, {issued, "XS1 12 B7"}}},
        {"a linked order takes the bill's quantities",
         orderOf10And5,
         [&](InMemoDatabase&, ScriptedMessages&) {
             // G1 fills 4 of its 10 and G2 fills its 5. Both order rows end in state G, and the
             // bill is linked to DD1.
             saved(linked(newBill({inLine(1, "G1", "4"), inLine(2, "G2", "5")})));
         },
         {{order, "G1 4 G; G2 5 G"}, {links, "RK080305001:DD1"}}},
        {"two bills on one order, the second changed from 3 to 5",
         orderOf10And5,
         [&](InMemoDatabase& db, ScriptedMessages&) {
             // G1 ends at 4 + 5 = 9, so changing the second bill replaces its 3 instead of adding
             // to it.
             saved(linked(newBill({inLine(1, "G1", "4")})));
             const InMemoBill second = linked(newBill({inLine(1, "G1", "3")}));
             saved(second);
             InMemoBill change = reopened(db, second, "RK080305002");
             change.lines[0].In_Num = "5";
             saved(change);
         },
         {{order, "G1 9 G; G2 0 G"}}},
        {"two batches of one goods count once",
         orderOf10And5,
         [&](InMemoDatabase& db, ScriptedMessages&) {
             // Two batches of G1 give 2 + 3 = 5, and changing the second to 4 gives 2 + 4 = 6 on
             // G1's single order row.
             InMemoLine a = inLine(1, "G1", "2");
             a.Batch_No = "A";
             InMemoLine b = inLine(2, "G1", "3");
             b.Batch_No = "B";
             const InMemoBill bill = linked(newBill({a, b}));
             saved(bill);
             InMemoBill change = reopened(db, bill, "RK080305001");
             change.lines[1].In_Num = "4";
             saved(change);
         },
         {{order, "G1 6 G; G2 0 G"}}},
        {"an order back to 0 is open again and the bill loses its link",
         orderOf10And5,
         [&](InMemoDatabase& db, ScriptedMessages&) {
             // With the only bill at 0, G1 returns to 0, both rows go back to N and the bill loses
             // its order link.
             const InMemoBill bill = linked(newBill({inLine(1, "G1", "4")}));
             saved(bill);
             InMemoBill change = reopened(db, bill, "RK080305001");
             change.lines[0].In_Num = "0";
             saved(change);
         },
         {{order, "G1 0 N; G2 0 N"}, {links, "RK080305001:"}}},
        {"auditing: a linked bill not passed leaves the order",
         [](InMemoDatabase& db) {
             // The linked bill is saved but not audited, so the order stays at 0 and in state N.
             orderOf10And5(db);
             auditing(db);
         },
         [&](InMemoDatabase&, ScriptedMessages&) { saved(linked(newBill({inLine(1, "G1", "4")}))); },
         {{order, "G1 0 N; G2 0 N"}}},
        {"auditing: passing a linked bill adds its quantities",
         [](InMemoDatabase& db) {
             orderOf10And5(db);
             auditing(db);
         },
         [&](InMemoDatabase& db, ScriptedMessages& messages) {
             // Only the passed audit adds G1's 4 units to the order.
             savedAndAudited(db, messages, linked(newBill({inLine(1, "G1", "4")})), 0);
         },
         {{order, "G1 4 G; G2 0 G"}}},
        {"the catalogue's empty values are filled",
         [](InMemoDatabase& db) {
             // G2's preset cost of 7 must survive. ViewValid_Date "Y" lets the dates of the line
             // below fill Valid_Year.
             db.exec("update aMaterial set Cost_Price = 7 where Material_ID = 'G2'");
             TSysPara.ViewValid_Date = "Y";
         },
         [&](InMemoDatabase&, ScriptedMessages&) {
             InMemoLine dated = inLine(1, "G1", "2", "10");
             dated.Create_Date = "2008-01-01";
             dated.Valid_Date = "20091231";
             // G1's 10 fills its empty cost, and the dates fill Valid_Year. G2's 9 fills only
             // First_Price, since its cost is already 7. G3's price of 0 fills nothing.
             InMemoBill bill = newBill({dated, inLine(2, "G2", "3", "9"), inLine(3, "G3", "1", "0")});
             bill.shown.createDate = true;
             saved(bill);
         },
         {{catalogue, "G1 10 10 23; G2 7 9 0; G3 0 0 0"}}},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh database and fresh scripted messages for each case, so bill numbers start again
        // at RK080305001 and no state leaks between cases.
        InMemoDatabase db;
        ScriptedMessagesScope messages;
        if (c.setUp)
            c.setUp(db);
        c.save(db, messages.port);
        // Each query's single value is compared, and the query is printed when it differs.
        for (const auto& [query, expected] : c.expected)
            EXPECT_EQ(db.scalar(query), expected) << query.toStdString();
    }
}

} // namespace
