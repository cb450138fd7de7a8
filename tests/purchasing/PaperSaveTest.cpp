// The saves of purchase orders and supplier receipts on Firebird: what rows
// a new and a modified paper leave, their RowNo, total and state, the
// number refusals of a modify, and the order a receipt answers.

#include "purchasing/PaperEntry/PaperBill.h"

#include "purchasing/PaperFixture.h"

#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"

#include <functional>

namespace {

using purchasing::PaperBill;
using purchasing::PaperKind;

const char* paperTable(PaperKind kind) {
    return kind == PaperKind::Order ? "aIndent" : "aReceipt";
}

const char* paperStateColumn(PaperKind kind) {
    return kind == PaperKind::Order ? "Indent_State" : "Receipt_State";
}

// Two lines worth 35: G1 2 x 10 and G2 3 x 5.
PaperBill twoPaperLines(PaperKind kind) {
    return newPaper(kind, {paperLine(1, "G1", "2"), paperLine(2, "G2", "3", "5")}, "35");
}

// The n-th number of the day: receipts are numbered in the month form.
QString paperNo(PaperKind kind, int n) {
    // For example, the order's first number of the day is DD080305001; n is zero-padded to three
    // digits.
    return (kind == PaperKind::Order ? "DD080305" : "DD080300") + QString::number(n).rightJustified(3, '0');
}

QString savedPaper(const PaperBill& bill) {
    QString number;
    // A failed save fails the test and returns an empty number.
    EXPECT_TRUE(purchasing::SavePaper(bill, &number));
    return number;
}

struct PaperSaveCase {
    const char* name;
    std::function<void(PaperDatabase&, PaperKind, ScriptedMessages&)> run;
};

TEST(PaperSave, EachSaveLeavesThePapersRowsStateAndTotal) {
    const QList<PaperSaveCase> cases = {
        {"a new paper with a blank grid row between two lines",
         [](PaperDatabase& db, PaperKind kind, ScriptedMessages&) {
             // The middle line is default-constructed, a blank grid row, given row 2.
             PaperBill bill =
                 newPaper(kind, {paperLine(1, "G1", "2"), {}, paperLine(3, "G2", "3", "5")}, "35");
             bill.lines[1].row = 2;
             EXPECT_EQ(savedPaper(bill), paperNo(kind, 1));
             // The procedure counts the lines; the total is on the first only.
             EXPECT_EQ(db.rows(paperTable(kind), paperNo(kind, 1)), "1 G1 2 35.00 N; 2 G2 3 0.00 N");
             // 11.30 and 5.65 are the prices 10 and 5 with 13% added.
             EXPECT_EQ(
                 db.scalar(
                     QString(
                         "select list(trim(Remark) || ' ' || cast(UnitPrice_Tax as "
                         "numeric(18,2)) || ' ' || trim(Input_Man) || ' ' || cast(Input_Date as date) || ' ' "
                         "|| cast(Deliver_Date as date) || ' ' || trim(Deliver_Addr) || ' ' || trim(Self_No) "
                         "|| ' ' || trim(Handle_Man) || ' ' || cast(InI_Num as integer), '; ') from %1")
                         .arg(paperTable(kind))),
                 "Tom's 11.30 op 2008-03-05 2008-03-10 仓库门口 ZS1 张三 0; "
                 "Tom's 5.65 op 2008-03-05 2008-03-10 仓库门口 ZS1 张三 0");
         }},
        {"continuous entry takes the next number",
         [](PaperDatabase&, PaperKind kind, ScriptedMessages&) {
             EXPECT_EQ(savedPaper(twoPaperLines(kind)), paperNo(kind, 1));
             EXPECT_EQ(savedPaper(twoPaperLines(kind)), paperNo(kind, 2));
         }},
        {"a modify with a changed number adds rows after the highest RowNo",
         [](PaperDatabase& db, PaperKind kind, ScriptedMessages&) {
             PaperBill three = twoPaperLines(kind);
             three.lines << paperLine(3, "G3", "1");
             // Saves rows 1 to 3; deleting RowNo 2 in the database leaves the loaded bill with
             // RowNos 1 and 3.
             savedPaper(three);
             db.exec(QString("delete from %1 where RowNo = 2").arg(paperTable(kind)));
             PaperBill bill = db.loaded(kind, paperNo(kind, 1));
             bill.Paper_No = paperNo(kind, 9);
             // Changes the second loaded line, the one saved with RowNo 3.
             bill.lines[1].In_Num = "4";
             bill.lines << paperLine(3, "G2", "1", "6");
             bill.Should_Amt = "66";
             EXPECT_EQ(savedPaper(bill), paperNo(kind, 9));
             // The appended line gets RowNo 4, one past the highest RowNo 3; the total 66 is on
             // row 1, and nothing is left under the old number.
             EXPECT_EQ(db.rows(paperTable(kind), paperNo(kind, 9)),
                       "1 G1 2 66.00 N; 3 G3 4 0.00 N; 4 G2 1 0.00 N");
             EXPECT_EQ(db.rows(paperTable(kind), paperNo(kind, 1)), "");
         }},
        {"a modify to a longer number is refused",
         [](PaperDatabase& db, PaperKind kind, ScriptedMessages& messages) {
             savedPaper(twoPaperLines(kind));
             PaperBill bill = db.loaded(kind, paperNo(kind, 1));
             // A 12-character number; the refusal names the number field for focus, and the rows
             // keep their old quantity, not 9.
             bill.Paper_No = paperNo(kind, 1) + "1";
             bill.lines[0].In_Num = "9";
             messages.answer(ui::AnswerOk);
             TDBVar::BillSaveRefusal refusal;
             EXPECT_FALSE(purchasing::SavePaper(bill, nullptr, &refusal));
             EXPECT_EQ(refusal.text,
                       kind == PaperKind::Order ? "采购订单号不能大于11位！" : "回执单号不能大于11位！");
             EXPECT_EQ(refusal.focus, kind == PaperKind::Order ? "eInDent_No" : "eReceipt_No");
             EXPECT_EQ(db.rows(paperTable(kind), paperNo(kind, 1)), "1 G1 2 35.00 N; 2 G2 3 0.00 N");
         }},
        {"a modify to another paper's number is refused",
         [](PaperDatabase& db, PaperKind kind, ScriptedMessages& messages) {
             savedPaper(twoPaperLines(kind));
             savedPaper(twoPaperLines(kind));
             PaperBill bill = db.loaded(kind, paperNo(kind, 1));
             // Collides with the second saved paper.
             bill.Paper_No = paperNo(kind, 2);
             messages.answer(ui::AnswerOk);
             TDBVar::BillSaveRefusal refusal;
             EXPECT_FALSE(purchasing::SavePaper(bill, nullptr, &refusal));
             EXPECT_EQ(refusal.text,
                       kind == PaperKind::Order ? "此采购订单号已存在！" : "此回执单号已存在！");
             EXPECT_EQ(db.rows(paperTable(kind), paperNo(kind, 1)), "1 G1 2 35.00 N; 2 G2 3 0.00 N");
         }},
        {"a modify of a paper no stock-in bill names is open whatever it received",
         [](PaperDatabase& db, PaperKind kind, ScriptedMessages&) {
             savedPaper(twoPaperLines(kind));
             // Fully received and in state E, yet with no stock-in bill naming the paper the save
             // writes N.
             db.exec(QString("update %1 set InI_Num = In_Num, %2 = 'E'")
                         .arg(paperTable(kind), paperStateColumn(kind)));
             PaperBill bill = db.loaded(kind, paperNo(kind, 1));
             EXPECT_EQ(savedPaper(bill), paperNo(kind, 1));
             EXPECT_EQ(db.rows(paperTable(kind), paperNo(kind, 1)), "1 G1 2 35.00 N; 2 G2 3 0.00 N");
         }},
        {"a modify of a paper a stock-in bill names takes its received state",
         [](PaperDatabase& db, PaperKind kind, ScriptedMessages&) {
             savedPaper(twoPaperLines(kind));
             db.exec(QString("update %1 set InI_Num = 1").arg(paperTable(kind)));
             // A stock-in line in aAuditor naming the paper through Indent_No or Receipt_No makes
             // the save write G.
             db.exec(QString("insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, "
                             "In_Num, %1) values ('U1', 1, 'RK1', 1, 'G1', 1, '%2')")
                         .arg(kind == PaperKind::Order ? "Indent_No" : "Receipt_No", paperNo(kind, 1)));
             EXPECT_EQ(savedPaper(db.loaded(kind, paperNo(kind, 1))), paperNo(kind, 1));
             EXPECT_EQ(db.rows(paperTable(kind), paperNo(kind, 1)), "1 G1 2 35.00 G; 2 G2 3 0.00 G");
         }},
    };
    for (const PaperKind kind : {PaperKind::Order, PaperKind::Receipt})
        for (const PaperSaveCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (kind == PaperKind::Order ? " (order)" : " (receipt)"));
            // Each case runs for both kinds on a fresh database with its own message queue.
            PaperDatabase db;
            ScriptedMessagesScope messages;
            c.run(db, kind, messages.port);
        }
}

TEST(PaperSave, AReceiptMarksItsOrderAnsweredAtEverySave) {
    PaperDatabase db;
    ScriptedMessagesScope messages;
    EXPECT_EQ(savedPaper(twoPaperLines(PaperKind::Order)), "DD080305001");
    PaperBill receipt = twoPaperLines(PaperKind::Receipt);
    receipt.InDent_No = "DD080305001";
    EXPECT_EQ(savedPaper(receipt), "DD080300001");
    // Both rows of the order are marked R.
    EXPECT_EQ(db.rows("aIndent", "DD080305001"), "1 G1 2 35.00 R; 2 G2 3 0.00 R");
    EXPECT_EQ(db.scalar("select list(distinct trim(InDent_No)) from aReceipt"), "DD080305001");

    // The order is reset to N, so the R after the modify below proves that save marks it again.
    db.exec("update aIndent set Indent_State = 'N'");
    PaperBill changed = db.loaded(PaperKind::Receipt, "DD080300001");
    changed.lines[0].In_Num = "1";
    // 1 x 10 + 3 x 5 = 25.
    changed.Should_Amt = "25";
    EXPECT_EQ(savedPaper(changed), "DD080300001");
    EXPECT_EQ(db.rows("aIndent", "DD080305001"), "1 G1 2 35.00 R; 2 G2 3 0.00 R");
    EXPECT_EQ(db.rows("aReceipt", "DD080300001"), "1 G1 1 25.00 N; 2 G2 3 0.00 N");

    // A receipt without its order leaves orders alone.
    db.exec("update aIndent set Indent_State = 'N'");
    // A receipt with no InDent_No.
    savedPaper(twoPaperLines(PaperKind::Receipt));
    EXPECT_EQ(db.scalar("select list(distinct trim(Indent_State)) from aIndent"), "N");
}

} // namespace
