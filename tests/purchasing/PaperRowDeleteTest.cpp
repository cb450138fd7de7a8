// "删除一行&R" on a saved row of an order or receipt being modified: the
// refusals, the question, and the delete with the paper's state and total
// rewritten in one save, or nothing.

#include "purchasing/PaperEntry/PaperBill.h"

#include "purchasing/OtherWorkstation.h"
#include "purchasing/PaperFixture.h"

#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"

#include <functional>

namespace {

using purchasing::PaperBill;
using purchasing::PaperKind;
using purchasing::PaperRowDelete;

// change edits the loaded bill or the database before the delete; answers feed the message boxes
// in order; by default row 2 is deleted and the expected result is a refusal.
struct PaperRowDeleteCase {
    const char* name;
    std::function<void(PaperDatabase&, PaperBill&)> change;
    int row = 2;
    QList<int> answers = {};
    PaperRowDelete result = PaperRowDelete::Refused;
    // The box shown last; empty for none.
    QString message = {};
    // The paper's rows afterwards; empty: as saved.
    QString rows = {};
};

TEST(PaperRowDelete, ASavedRowGoesWithTheStateAndTotalOrNothingGoes) {
    // Each entry is RowNo, material, quantity, amount and state; the paper total is on row 1 only,
    // and the state is E because of the update below.
    const QString saved = "1 G1 2 50.00 E; 2 G2 3 0.00 E; 3 G3 1 0.00 E";
    const QList<PaperRowDeleteCase> cases = {
        {"a row received into is refused",
         [](PaperDatabase&, PaperBill& b) { b.lines[1].InI_Num = "1"; },
         2,
         {ui::AnswerOk},
         PaperRowDelete::Refused,
         "已入过库，不能删除！"},
        {"row 1 is refused", {}, 1, {ui::AnswerOk}, PaperRowDelete::Refused, "不能删除第一行！"},
        {"the question answered No",
         {},
         2,
         {ui::AnswerNo},
         PaperRowDelete::Kept,
         "警告！第2行将被直接删除，继续吗？"},
        {"a row added now is the grid's alone",
         [](PaperDatabase&, PaperBill& b) { b.lines[1].List_No.clear(); },
         2,
         {},
         PaperRowDelete::Shared},
        {"a row of a paper not being modified is the grid's alone",
         [](PaperDatabase&, PaperBill& b) { b.EditMode = 'A'; },
         2,
         {},
         PaperRowDelete::Shared},
        {"the row goes; the state and the total are rewritten",
         {},
         2,
         {ui::AnswerYes},
         PaperRowDelete::Deleted,
         "警告！第2行将被直接删除，继续吗？",
         "1 G1 2 30.00 N; 3 G3 1 0.00 N"},
        {"a delete that fails leaves the row",
         [](PaperDatabase& db, PaperBill& b) {
             // An exception raised in a before-delete trigger makes the delete statement fail, so
             // unchanged rows show the state and total updates were rolled back with it.
             const QString table = b.isOrder() ? "aIndent" : "aReceipt";
             db.exec("create exception E_PLANTED 'planted failure'");
             db.exec("create trigger T_PLANTED for " + table +
                     " before delete as begin exception E_PLANTED; end");
         },
         2,
         {ui::AnswerYes, ui::AnswerOk},
         PaperRowDelete::Refused,
         "planted failure"},
        {"a row received into since it was loaded stays",
         [](PaperDatabase& db, PaperBill& b) {
             // Written to the database only, so the loaded bill still shows row 2 unreceived; only
             // a re-read at delete time can see the change.
             db.exec(QString("update %1 set InI_Num = 1 where RowNo = 2")
                         .arg(b.isOrder() ? "aIndent" : "aReceipt"));
         },
         2,
         {ui::AnswerYes, ui::AnswerOk},
         PaperRowDelete::Refused,
         "已入过库，不能删除！"},
    };
    for (const PaperKind kind : {PaperKind::Order, PaperKind::Receipt})
        for (const PaperRowDeleteCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (kind == PaperKind::Order ? " (order)" : " (receipt)"));
            PaperDatabase db;
            ScriptedMessagesScope messages;
            // After the delete, row 1's rewritten total is 30.00, the sum of the remaining lines
            // (2 x 10 + 1 x 10), not the saved 50 less row 2.
            PaperBill paper = newPaper(
                kind, {paperLine(1, "G1", "2"), paperLine(2, "G2", "3", "5"), paperLine(3, "G3", "1", "10")},
                "50");
            QString number;
            ASSERT_TRUE(purchasing::SavePaper(paper, &number));
            const QString table = kind == PaperKind::Order ? "aIndent" : "aReceipt";
            // Every row is set to state E so the delete's rewrite to N can be seen.
            db.exec(QString("update %1 set %2 = 'E'")
                        .arg(table, kind == PaperKind::Order ? "Indent_State" : "Receipt_State"));
            PaperBill bill = db.loaded(kind, number);
            if (c.change)
                c.change(db, bill);
            for (int answer : c.answers)
                messages.port.answer(answer);
            EXPECT_EQ(purchasing::DeletePaperRow(bill, c.row), c.result);
            // Cases that expect no message check that nothing at all was shown.
            const QString last = messages.port.shown.isEmpty() ? QString() : messages.port.shown.last().text;
            if (c.message.isEmpty())
                EXPECT_EQ(last, QString());
            else
                EXPECT_TRUE(last.contains(c.message)) << last.toStdString();
            // An empty rows string means the saved rows must be untouched.
            EXPECT_EQ(db.rows(table, number), c.rows.isEmpty() ? saved : c.rows);
        }
}

// Another workstation receives into the row while this one's delete waits
// for the unit's lock: the row stays, and the delete says why once the lock
// is released.
TEST(PaperRowDeleteConcurrency, ARowReceivedWhileTheDeleteWaitsStays) {
    for (const PaperKind kind : {PaperKind::Order, PaperKind::Receipt}) {
        SCOPED_TRACE(kind == PaperKind::Order ? "order" : "receipt");
        PaperDatabase db;
        ScriptedMessagesScope messages;
        QString number;
        ASSERT_TRUE(purchasing::SavePaper(
            newPaper(kind, {paperLine(1, "G1", "2"), paperLine(2, "G2", "3", "5")}, "35"), &number));
        const PaperBill bill = db.loaded(kind, number);
        const QString table = kind == PaperKind::Order ? "aIndent" : "aReceipt";
        // The other workstation's save for unit U1 marks row 2 (by its List_No) as received 1.
        TDBVar::BillSaveRequest receive;
        receive.unitId = "U1";
        receive.modifyNumber = "RK1";
        receive.statements = [table, listNo = bill.lines[1].List_No](const QString&) {
            return QStringList{"update " + table + " set InI_Num = 1 where List_No = " + listNo};
        };
        OtherWorkstation other(db.database.path(), receive);
        // Blocks until the other workstation holds the unit's lock, so the delete below has to
        // wait for it.
        other.lockHeld.acquire();
        // Yes to the delete question, then OK to the refusal shown once the lock is released.
        messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
        EXPECT_EQ(purchasing::DeletePaperRow(bill, 2), PaperRowDelete::Refused);
        // sawWaiter confirms the other save saw this delete waiting on the lock while it held it.
        other.join();
        EXPECT_TRUE(other.result.saved) << other.result.error.toStdString();
        EXPECT_TRUE(other.sawWaiter);
        // Message 0 is the question; message 1 is the refusal given after re-reading the row.
        EXPECT_EQ(messages.port.shown.value(1).text, "已入过库，不能删除！");
        // Row 2 is still there, carrying the other workstation's received quantity.
        EXPECT_EQ(
            db.scalar("select list(RowNo || ' ' || cast(InI_Num as integer), '; ') from (select * from " +
                      table + " order by RowNo)"),
            "1 0; 2 1");
    }
}

} // namespace
