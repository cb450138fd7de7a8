// The delete of a stock-in bill or line from the query windows, on embedded
// Firebird: every guard refuses with its box and leaves the bill; a delete
// takes the rows, their payable, the return's back quantities and the
// paper's received quantities in one transaction under the unit's lock; and
// a sale saved from the bill's lot while the delete waits makes it refuse.

#include "purchasing/InboundDelete/InboundDelete.h"
#include "purchasing/InboundDelete/InboundDeleteSql.h"

#include "core/ports/Bindings.h"
#include "core/records/SysPara.h"
#include "purchasing/InMemo/InMemoSave.h"
#include "purchasing/InMemoFixture.h"
#include "purchasing/OtherWorkstation.h"

#include "support/GoldenFiles.h"
#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"

#include <functional>
#include <map>

// Named: the folder's tests are built as one unit.
namespace inbound_delete {

using purchasing::InboundDeleteTarget;

// Each lot: bill/line goods quantity, back quantity, totals.
const QString lots =
    "select list(trim(InWare_No) || '/' || aOrder_ID || ' ' || trim(Material_ID) || ' ' || "
    "cast(In_Num as integer) || ' b' || cast(Back_Num as integer) || ' ' || "
    "cast(coalesce(Should_Amt, 0) as integer) || '/' || cast(coalesce(Real_Amt, 0) as integer), "
    "'; ') from (select * from aAuditor order by List_No)";
// Each payable as its stock-in bill number and payable/paid amounts, cast to integers. The tests
// expect "" once no payable row is left.
const QString payables =
    "select list(trim(InListNo) || ' ' || cast(sPay_Amt as integer) || '/' || "
    "cast(pReal_Amt as integer), '; ') from (select * from aSupplierPay order by ListNo)";
// Each order line as its goods, received quantity and state, in row order.
const QString order =
    "select list(trim(Material_ID) || ' ' || cast(InI_Num as integer) || ' ' || Indent_State, "
    "'; ') from (select * from aIndent order by RowNo)";
// The same for receipt lines, read from aReceipt.
const QString receipt = "select list(trim(Material_ID) || ' ' || cast(InI_Num as integer) || ' ' || "
                        "Receipt_State, '; ') from (select * from aReceipt order by RowNo)";
// The operation log's texts in log order. A refused delete must leave it empty.
const QString logged = "select list(Opr_Text, '|') from (select Opr_Text from sLog order by LogID)";

// The numbers the first and second bills saved in a test are expected to get.
const QString first = "RK080305001";
const QString second = "RK080305002";

// Saves the bill and fails with the refusal's text if the save is refused.
void saved(const InMemoBill& bill) {
    TDBVar::BillSaveRefusal refusal;
    ASSERT_TRUE(SaveInMemo(bill, &refusal)) << refusal.text.toStdString();
}

// Takes the bill by value and links it to order DD1 or receipt HZ1, the papers paperOf10And5
// writes.
InMemoBill linkedTo(InMemoBill bill, InMemoPaper kind = InMemoPaper::Order) {
    bill.PaperKind = kind;
    bill.Paper_No = kind == InMemoPaper::Order ? "DD1" : "HZ1";
    return bill;
}

// An order DD1 (or receipt HZ1) of 10 G1 and 5 G2 into store 1.
void paperOf10And5(InMemoDatabase& db, InMemoPaper kind = InMemoPaper::Order) {
    // Orders and receipts differ only in their table, number column and state column. Both start
    // with nothing received (InI_Num 0) and state 'N'.
    const bool isOrder = kind == InMemoPaper::Order;
    // List_No and RowNo both take the line's row number.
    for (const auto& [row, goods, quantity] : {std::tuple{1, "G1", 10}, std::tuple{2, "G2", 5}})
        db.exec(QString("insert into %1 (ComUnit_ID, List_No, RowNo, %2, Material_ID, StorePos_ID, In_Num, "
                        "InI_Num, %3) values ('U1', %4, %4, '%5', '%6', 1, %7, 0, 'N')")
                    .arg(isOrder ? "aIndent" : "aReceipt", isOrder ? "InDent_No" : "Receipt_No",
                         isOrder ? "Indent_State" : "Receipt_State")
                    .arg(row)
                    .arg(isOrder ? "DD1" : "HZ1", goods)
                    .arg(quantity));
}

// Bill RK080305001: G1 2, G2 3, G3 1 at 10, 60 payable, 50 paid.
void threeLines(InMemoDatabase&) {
    // At a price of 10 the lines are worth 20, 30 and 10, which makes up the 60 payable.
    saved(newBill({inLine(1, "G1", "2"), inLine(2, "G2", "3"), inLine(3, "G3", "1")}, "60", "50"));
}

// The List_No of the bill's line at the given row. Deleting a single line targets that number.
QString listNo(InMemoDatabase& db, const QString& bill, int row) {
    return db.scalar("select List_No from aAuditor where InWare_No = " + db::quote(bill) +
                     " and aOrder_ID = " + QString::number(row));
}

// An empty list number targets the whole bill.
InboundDeleteTarget wholeBill(const QString& bill = first) {
    return {bill, {}, 'A'};
}

struct Refusal {
    const char* name;
    std::function<void(InMemoDatabase&)> setUp;
    // The line's row in the bill; 0 deletes the bill.
    int row;
    // The box shown, "" for none (the rights check shows its own).
    QString kind;
    // The text is compared only when a box is expected.
    QString text;
};

TEST(InboundDelete, EachGuardRefusesWithItsBoxAndLeavesTheBill) {
    // Every case below must refuse, show at most one box and change nothing.
    const QList<Refusal> cases = {
        {"a clerk while stock is reserved and negative stock refused",
         [](InMemoDatabase&) { TSysPara.ViewHold = "Y"; }, 0, "Info", "只有超级管理员才能执行此功能"},
        {"without the right to delete",
         [](InMemoDatabase&) { bindings().rightCheck = [](const QString& code) { return code != "W0"; }; }, 0,
         "", ""},
        {"a transfer-in bill", [](InMemoDatabase& db) { db.exec("update aAuditor set iBillType_ID = 3"); }, 0,
         "Warning", "单据种类为[调拨入库单]的不能删除"},
        {"a line of a transfer-in bill",
         [](InMemoDatabase& db) { db.exec("update aAuditor set iBillType_ID = 3"); }, 2, "Warning",
         "单据种类为[调拨入库单]的不能删除"},
        {"a bill one of whose lines was issued",
         [](InMemoDatabase& db) { db.exec("update aAuditor set Out_Num = 1 where aOrder_ID = 3"); }, 0,
         "Warning", "此药品已出库，不能删除入库信息！\r\n提示：清除其相关出库信息后方可删除"},
        {"an issued line",
         [](InMemoDatabase& db) { db.exec("update aAuditor set Out_Num = 1 where aOrder_ID = 2"); }, 2,
         "Warning", "此药品已出库，不能删除入库信息！\r\n提示：清除其相关出库信息后方可删除"},
        {"a bill paid while finance enters the paid amounts",
         [](InMemoDatabase&) { TSysPara.AccDefAmt = "Y"; }, 0, "Warning", "此单据已被财务结算，不能删除"},
        {"a line of it", [](InMemoDatabase&) { TSysPara.AccDefAmt = "Y"; }, 3, "Warning",
         "此单据已被财务结算，不能删除"},
        {"a line of an unpaid bill without line 1 while finance enters the paid amounts",
         [](InMemoDatabase& db) {
             TSysPara.AccDefAmt = "Y";
             db.exec("update aAuditor set Real_Amt = 0, aOrder_ID = 4 where aOrder_ID = 1");
         },
         2, "Warning", "此单据已被财务结算，不能删除"},
        {"the question answered No",
         {},
         0,
         "YesNo",
         "确实要删除本单据吗？严重警告！删除的数据将永久丢失，不能恢复！"},
        {"the line's question answered No",
         {},
         2,
         "YesNo",
         "确实要删除当前行吗？警告！删除的数据将永久丢失！"},
        {"an administrator while stock is reserved is asked",
         [](InMemoDatabase&) {
             TSysPara.ViewHold = "Y";
             // An ADMIN operator gets the delete question where a clerk was refused under the same
             // ViewHold.
             TsOperator.Operator_ID = "ADMIN";
         },
         0, "YesNo", "确实要删除本单据吗？严重警告！删除的数据将永久丢失，不能恢复！"},
        {"a clerk while negative stock is allowed is asked",
         [](InMemoDatabase&) {
             TSysPara.ViewHold = "Y";
             // With PermitOut "Y" a clerk is asked too.
             TSysPara.PermitOut = "Y";
         },
         0, "YesNo", "确实要删除本单据吗？严重警告！删除的数据将永久丢失，不能恢复！"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // A new database and message script for each case.
        InMemoDatabase db;
        ScriptedMessagesScope messages;
        threeLines(db);
        // The issued refusal's text embeds this goods word, so it is fixed to match the expected
        // texts.
        TSysPara.GoodsWord = "药品";
        if (c.setUp)
            c.setUp(db);
        // Snapshot of the bill's lots, taken after setup, to prove the refused delete wrote
        // nothing.
        const QString before = db.scalar(lots);
        if (!c.kind.isEmpty())
            messages.port.answer(c.kind == "YesNo" ? ui::AnswerNo : ui::AnswerOk);
        // Row 0 leaves the list number empty, which targets the whole bill.
        const InboundDeleteTarget target{first, c.row ? listNo(db, first, c.row) : QString(), 'A'};
        EXPECT_FALSE(purchasing::DeleteInboundRows(target, nullptr));
        ASSERT_EQ(messages.port.shown.size(), c.kind.isEmpty() ? 0 : 1);
        if (!c.kind.isEmpty()) {
            EXPECT_EQ(messages.port.shown[0].kind, c.kind);
            EXPECT_EQ(messages.port.shown[0].text, c.text);
        }
        EXPECT_EQ(db.scalar(lots), before);
        // The payable keeps its 60 payable and 50 paid.
        EXPECT_EQ(db.scalar(payables), "RK080305001 60/50");
        EXPECT_EQ(db.scalar(logged), "");
        // bindings() is shared, so a rights check left in place would refuse the following cases.
        bindings().rightCheck = nullptr;
    }
}

struct Deletion {
    const char* name;
    std::function<void(InMemoDatabase&)> setUp;
    // The bill, and the line's row in it (0: the whole bill).
    QString bill;
    int row;
    // Each query paired with the text it must return after the delete.
    QList<std::pair<QString, QString>> expected;
    // The operation log's row, without the computer's name.
    QString log;
};

TEST(InboundDelete, ADeleteTakesTheRowsPayableBackQuantitiesAndPaperQuantities) {
    const QList<Deletion> cases = {
        {"a bill: its rows and payable go",
         threeLines,
         first,
         0,
         {{lots, ""}, {payables, ""}},
         "删除单据 入库单号:RK080305001 应付金额60 实付金额50"},
        {"a line: the bill keeps the others, its total and payable follow",
         threeLines,
         first,
         2,
         {{lots, "RK080305001/1 G1 2 b0 30/20; RK080305001/3 G3 1 b0 0/0"}, {payables, "RK080305001 30/20"}},
         "删除行 入库单号:RK080305001 数量：3 单价：10"},
        {"line 1: the next line takes the totals",
         threeLines,
         first,
         1,
         {{lots, "RK080305001/1 G2 3 b0 40/30; RK080305001/3 G3 1 b0 0/0"}, {payables, "RK080305001 40/30"}},
         "删除行 入库单号:RK080305001 数量：2 单价：10"},
        {"the last line: the bill and its payable go",
         [](InMemoDatabase&) { saved(newBill({inLine(1, "G1", "2")}, "20", "20")); },
         first,
         1,
         {{lots, ""}, {payables, ""}},
         "删除行 入库单号:RK080305001 数量：2 单价：10"},
        {"a line next to an issued one",
         [](InMemoDatabase& db) {
             threeLines(db);
             db.exec("update aAuditor set Out_Num = 1 where aOrder_ID = 1");
         },
         first,
         3,
         {{lots, "RK080305001/1 G1 2 b0 50/40; RK080305001/2 G2 3 b0 0/0"}},
         "删除行 入库单号:RK080305001 数量：1 单价：10"},
        {"a return: the lots it was returned from get their quantities back",
         [](InMemoDatabase& db) {
             db.addLot(1, "G1", 2);
             db.addLot(2, "G1", 5, 0, {}, "2008-03-02");
             db.addLot(3, "G2", 5);
             InMemoBill back = newBill({inLine(1, "G1", "-3"), inLine(2, "G2", "-1")});
             back.InBillType = "2";
             // A bill type of "2" makes the save a return that books -3 G1 and -1 G2 as back
             // quantities on the earlier lots. Deleting it must set every back quantity to 0.
             saved(back);
         },
         first,
         0,
         {{lots, "RK1/1 G1 2 b0 0/0; RK2/1 G1 5 b0 0/0; RK3/1 G2 5 b0 0/0"}},
         "删除单据 入库单号:RK080305001 应付金额0 实付金额0"},
        {"a return's line: only its own quantity goes back",
         [](InMemoDatabase& db) {
             db.addLot(1, "G1", 5);
             db.addLot(3, "G2", 5);
             InMemoBill back = newBill({inLine(1, "G1", "-3"), inLine(2, "G2", "-1")});
             back.InBillType = "2";
             saved(back);
         },
         first,
         2,
         {{lots, "RK1/1 G1 5 b3 0/0; RK3/1 G2 5 b0 0/0; RK080305001/1 G1 -3 b0 -30/10"}},
         "删除行 入库单号:RK080305001 数量：-1 单价：10"},
        {"the second bill of an order received in full: partly received again",
         [](InMemoDatabase& db) {
             paperOf10And5(db);
             saved(linkedTo(newBill({inLine(1, "G1", "4"), inLine(2, "G2", "5")})));
             saved(linkedTo(newBill({inLine(1, "G1", "6")})));
             // Bills of 4 + 6 G1 and 5 G2 fill the order. Deleting the 6 takes G1 back to the
             // first bill's 4.
             ASSERT_EQ(db.scalar(order), "G1 10 E; G2 5 E");
         },
         second,
         0,
         {{order, "G1 4 G; G2 5 G"}},
         "删除单据 入库单号:RK080305002 应付金额0 实付金额0"},
        {"the order's only bill: not received again",
         [](InMemoDatabase& db) {
             paperOf10And5(db);
             InMemoLine a = inLine(1, "G1", "2");
             a.Batch_No = "A";
             InMemoLine b = inLine(2, "G1", "3");
             b.Batch_No = "B";
             // G1 arrives in two batches, 2 + 3. Deleting the bill takes both lines off the order,
             // so G1 drops to 0.
             saved(linkedTo(newBill({a, b, inLine(3, "G2", "5")})));
         },
         first,
         0,
         {{order, "G1 0 N; G2 0 N"}},
         "删除单据 入库单号:RK080305001 应付金额0 实付金额0"},
        {"a line of a linked bill: the order loses that line only",
         [](InMemoDatabase& db) {
             paperOf10And5(db);
             saved(linkedTo(newBill({inLine(1, "G1", "10"), inLine(2, "G2", "5")})));
         },
         first,
         2,
         {{order, "G1 10 G; G2 0 G"}},
         "删除行 入库单号:RK080305001 数量：5 单价：10"},
        {"a line of a linked receipt",
         [](InMemoDatabase& db) {
             paperOf10And5(db, InMemoPaper::Receipt);
             saved(linkedTo(newBill({inLine(1, "G1", "4"), inLine(2, "G2", "5")}), InMemoPaper::Receipt));
         },
         first,
         1,
         {{receipt, "G1 0 G; G2 5 G"}},
         "删除行 入库单号:RK080305001 数量：4 单价：10"},
        {"auditing: a bill not passed had added nothing to its order",
         [](InMemoDatabase& db) {
             // With auditing on, a bill that was never passed added nothing to the order.
             TSysPara.Need_InAudit = "Y";
             paperOf10And5(db);
             saved(linkedTo(newBill({inLine(1, "G1", "6")})));
             // Another bill, passed, had received 4.
             db.exec("update aIndent set InI_Num = 4 where Material_ID = 'G1'");
             // Deleting the unpassed bill must leave G1's 4 from the other bill unchanged.
             db.exec("update aIndent set Indent_State = 'G'");
         },
         first,
         0,
         {{order, "G1 4 G; G2 0 G"}},
         "删除单据 入库单号:RK080305001 应付金额0 实付金额0"},
        {"auditing: a passed bill gives its quantities back",
         [](InMemoDatabase& db) {
             // Here the bill is marked passed, so deleting it must subtract its 6.
             TSysPara.Need_InAudit = "Y";
             paperOf10And5(db);
             saved(linkedTo(newBill({inLine(1, "G1", "6")})));
             // As its passing left them.
             db.exec("update aAuditor set Audit_State = 'V'");
             // Together with the Audit_State update, these statements leave the order as the
             // bill's passing would.
             db.exec("update aIndent set InI_Num = 6 where Material_ID = 'G1'");
             db.exec("update aIndent set Indent_State = 'G'");
         },
         first,
         0,
         {{order, "G1 0 N; G2 0 N"}},
         "删除单据 入库单号:RK080305001 应付金额0 实付金额0"},
    };
    for (const Deletion& c : cases) {
        SCOPED_TRACE(c.name);
        InMemoDatabase db;
        ScriptedMessagesScope messages;
        c.setUp(db);
        // Yes answers the only box a successful delete shows, its question.
        messages.port.answer(ui::AnswerYes);
        const InboundDeleteTarget target{c.bill, c.row ? listNo(db, c.bill, c.row) : QString(), 'A'};
        EXPECT_TRUE(purchasing::DeleteInboundRows(target, nullptr));
        EXPECT_EQ(messages.port.shown.size(), 1);
        for (const auto& [query, expected] : c.expected)
            EXPECT_EQ(db.scalar(query), expected) << query.toStdString();
        // The log text goes on with the computer's name after a space, so only its start is
        // compared.
        EXPECT_TRUE(db.scalar(logged).startsWith(c.log + " ")) << db.scalar(logged).toStdString();
    }
}

// A sale of 1 from the lot: the outbound row naming it, and the lot's issued
// quantity.
TDBVar::BillSaveRequest saleFromLot(const QString& bill, const QString& lot) {
    // Builds a save request for sale XS1 in unit U1. Its statements insert an outbound row naming
    // the lot and bill and add 1 to the lot's Out_Num.
    TDBVar::BillSaveRequest sale;
    sale.unitId = "U1";
    sale.modifyNumber = "XS1";
    // The statements do not use the number argument.
    sale.statements = [bill, lot](const QString&) {
        return QStringList{
            "insert into aOutMemo (ComUnit_ID, OutBase_No, Order_ID, Material_ID, OutList_No, OutInWare_No, "
            "PerOut_Num, Unit_Price) values ('U1', 'XS1', 1, 'G1', " +
                db::quote(lot) + ", " + db::quote(bill) + ", 1, 10)",
            "update aAuditor set Out_Num = Out_Num + 1 where ComUnit_ID = 'U1' and List_No = " +
                db::quote(lot) + " and InWare_No = " + db::quote(bill)};
    };
    return sale;
}

TEST(InboundDeleteConcurrency, ASaleFromTheLotWhileTheDeleteWaitsMakesItRefuse) {
    for (const int row : {0, 1}) {
        SCOPED_TRACE(row ? "a line" : "a bill");
        InMemoDatabase db;
        ScriptedMessagesScope messages;
        TSysPara.GoodsWord = "药品";
        saved(newBill({inLine(1, "G1", "5"), inLine(2, "G2", "1")}, "60", "0"));
        const QString lot = listNo(db, first, 1);
        OtherWorkstation other(db.database.path(), saleFromLot(first, lot));
        // Blocks until the other workstation's check holds the unit's lock, so the delete below
        // starts only while the sale holds it.
        other.lockHeld.acquire();
        // Yes answers the question and Ok answers the refusal that follows once the lock is freed.
        messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
        EXPECT_FALSE(purchasing::DeleteInboundRows({first, row ? lot : QString(), 'A'}, nullptr));
        // Waits for the sale's thread to finish before its result is read.
        other.join();
        EXPECT_TRUE(other.result.saved) << other.result.error.toStdString();
        // The delete had passed its guards and was waiting for the lock.
        EXPECT_TRUE(other.sawWaiter);
        // Two boxes: the question, then the issued refusal.
        EXPECT_EQ(messages.port.shown.size(), 2);
        EXPECT_EQ(messages.port.shown.value(1).text, purchasing::InboundIssuedText());
        EXPECT_EQ(db.scalar("select list(aOrder_ID || ' ' || cast(Out_Num as integer), '; ') from "
                            "(select * from aAuditor order by aOrder_ID)"),
                  "1 1; 2 0");
        EXPECT_EQ(db.scalar(logged), "");
    }
}

// The SQL batch text of a delete request for unit U1, ending in a newline to match its golden
// file.
QString sent(const InboundDeleteTarget& target, bool returnKind = false) {
    return TDBVar::BillSaveBatchSql(purchasing::BuildInboundDeleteRequest("U1", target, returnKind), false) +
           "\n";
}

TEST(InboundDeleteGoldenText, EveryDeleteBatchEqualsItsGoldenFile) {
    // Keeps texts in the SQL Server dialect while in scope, as the opening-stock supplier's
    // SqlServerText test shows.
    SqlServerTexts sqlServer;
    std::map<QString, QString> texts;
    texts["stock-in-delete-bill"] = sent(wholeBill());
    texts["stock-in-delete-line"] = sent({first, "7", 'A'});
    // A quote in the bill number shows how the return's batch escapes it.
    texts["stock-in-delete-return"] = sent({"RK'1", {}, 'Y'}, true);
    texts["stock-in-delete-return-line"] = sent({"RK'1", "7", 'Y'}, true);
    // The text of the issued-lots query for a line target.
    texts["stock-in-delete-check"] = purchasing::InboundLotsIssuedSql("U1", {first, "7", 'A'}) + "\n";
    // Set after the other texts are built, so only this last batch sees auditing on.
    TSysPara.Need_InAudit = "Y";
    texts["stock-in-delete-auditing"] = sent(wholeBill());
    ExpectGoldenFiles("purchasing/delete", texts);
}

} // namespace inbound_delete
