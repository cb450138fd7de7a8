// The order and receipt saves at their limits: a 120-line paper in several
// blocks that fails deep inside leaves nothing, not even the answered
// order's mark, and uses up no number.

#include "purchasing/PaperEntry/PaperBill.h"

#include "purchasing/PaperFixture.h"

#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"

namespace {

using purchasing::PaperBill;
using purchasing::PaperKind;

// Line n has quantity 1 and price n, so the total is 1 + ... + n = n(n + 1) / 2, 7260 for 120
// lines.
PaperBill longPaper(PaperKind kind, int count) {
    QList<purchasing::PaperLine> lines;
    for (int row = 1; row <= count; ++row)
        lines << paperLine(row, "G1", "1", QString::number(row));
    return newPaper(kind, lines, QString::number(count * (count + 1) / 2));
}

TEST(PaperSaveLimits, AFailureAtRow60LeavesNothingAndTheNumberIsUsedAgain) {
    for (const PaperKind kind : {PaperKind::Order, PaperKind::Receipt}) {
        SCOPED_TRACE(kind == PaperKind::Order ? "order" : "receipt");
        PaperDatabase db;
        ScriptedMessagesScope messages;
        const QString table = kind == PaperKind::Order ? "aIndent" : "aReceipt";
        // The order a receipt answers, open.
        db.exec(
            "insert into aIndent (ComUnit_ID, List_No, RowNo, InDent_No, Material_ID, StorePos_ID, In_Num, "
            "InI_Num, Indent_State) values ('U1', 1, 1, 'DD080301001', 'G1', 1, 10, 0, 'N')");
        db.exec("create exception E_PLANTED 'planted failure'");
        // Fails only on RowNo 60, halfway through the lines.
        db.exec("create trigger T_PLANTED for " + table +
                " before insert as begin if (new.RowNo = 60) then exception E_PLANTED; end");
        // Row counts of both tables and the order states, captured before the save for comparison
        // after the failure.
        const QString before =
            db.scalar("select (select count(*) from aIndent) || ' ' || (select count(*) from "
                      "aReceipt) || ' ' || (select list(Indent_State) from aIndent) from "
                      "rdb$database");
        PaperBill bill = longPaper(kind, 120);
        // The receipt answers the open order, whose state a successful save turns to R.
        if (kind == PaperKind::Receipt)
            bill.InDent_No = "DD080301001";

        messages.port.answer(ui::AnswerOk);
        EXPECT_FALSE(purchasing::SavePaper(bill));
        EXPECT_TRUE(messages.port.shown.value(0).text.contains("planted failure"));
        // Same counts and the order still N: nothing from the failed save remains.
        EXPECT_EQ(
            db.scalar("select (select count(*) from aIndent) || ' ' || (select count(*) from aReceipt) || ' "
                      "' || (select list(Indent_State) from aIndent) from rdb$database"),
            before);

        db.exec("drop trigger T_PLANTED");
        QString number;
        ASSERT_TRUE(purchasing::SavePaper(bill, &number));
        // The first number of the day, so the failed save took no number.
        EXPECT_EQ(number, kind == PaperKind::Order ? "DD080305001" : "DD080300001");
        // 120 rows numbered 1 to 120; the sum is 7260 because the total sits on one row only.
        EXPECT_EQ(db.scalar("select count(*) || ' ' || min(RowNo) || ' ' || max(RowNo) || ' ' || "
                            "cast(sum(Should_Amt) as integer) from " +
                            table + " where ComUnit_ID = 'U1' and RowNo > 0 and " +
                            (kind == PaperKind::Order ? "InDent_No" : "Receipt_No") + " = '" + number + "'"),
                  "120 1 120 7260");
        // The receipt's save marks the order it answers R; an order save leaves that order at N.
        EXPECT_EQ(db.scalar("select Indent_State from aIndent where InDent_No = 'DD080301001'"),
                  kind == PaperKind::Order ? "N" : "R");
    }
}

} // namespace
