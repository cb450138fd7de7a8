// The delete of an outbound bill or line from the query windows, on
// embedded Firebird: every refusal tells its box and leaves the bill; a
// delete gives the stock back, takes the rows and writes its log row in one
// transaction under the unit's lock; money or a settlement saved while the
// question is open refuses the delete after all; a failing procedure leaves
// no log row. The SQL Server texts as golden files; the conversion from the
// points rows all or nothing.

#include "sales/OutboundDelete/OutboundDelete.h"
#include "sales/OutboundDelete/OutboundDeleteSql.h"

#include "../../documents/DocumentsFixture.h"
#include "core/ports/Bindings.h"
#include "core/records/Operator.h"
#include "support/ActingMessages.h"
#include "support/AnsweringSaveRunner.h"
#include "support/FixedClock.h"
#include "support/GoldenFiles.h"

#include <functional>

// Named: the folder's tests are built as one unit.
namespace outbound_delete {

using outbound::OutboundDeleteTarget;

// Each lot "List_No:Out_Num".
const QString lots = "select list(List_No || ':' || cast(Out_Num as integer), ' ') from "
                     "(select * from aAuditor order by List_No)";
// Each outbound row "bill/RowNo Order_ID should/real".
const QString rows =
    "select list(trim(OutBase_No) || '/' || RowNo || ' ' || Order_ID || ' ' || "
    "cast(coalesce(OShould_Amt, 0) as integer) || '/' || cast(coalesce(OReal_Amt, 0) as integer), "
    "'; ') from (select * from aOutMemo order by OutBase_No, RowNo)";
// Each receivable and receipt line "bill ComeNo should/received".
const QString receivables = "select list(trim(OutListNo) || ' ' || coalesce(ComeNo, 0) || ' ' || "
                            "cast(sGet_Amt as integer) || '/' || cast(sReal_Amt as integer), '; ') from "
                            "(select * from aShouldGet order by GetOrder_ID)";
// sLog's texts in LogID order joined by '|', or "" when no log row was written.
const QString logged = "select list(Opr_Text, '|') from (select Opr_Text from sLog order by LogID)";

// The exact texts the delete must show; the cases compare them verbatim.
const char* const billQuestion = "确实要删除本单据吗？严重警告！删除的数据将永久丢失，不能恢复！";
const char* const lineQuestion = "确实要删除当前行吗？警告！删除的数据将永久丢失！";
const char* const receiptText = "此单据已有来款录入的收款，不能删除！请先修改来款录入";

// Lots 1 and 2 (RK1), each of 10; bill XS1: G1 2 at 10 and G2 3 at 20 and
// G1 1 at 10 (Order_ID 11, 12, 13), 90 owed, 50 received; bill XS2: G2 1 at
// 20 (Order_ID 21). Both sales out, cash.
struct OutboundDatabase : DocumentsDatabase {
    // The operator name, server date and computer PC1 set here reappear in the log row, as in
    // "电脑PC1".
    OutboundDatabase() {
        exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U1', '总店')");
        TsOperator = {};
        TsOperator.Operator_Name = "op";
        TMVars::state().ServerDateText = "2026-12-14";
        TrSetup.ComputerName = "PC1";
        TSysPara.ProductKind = '1';
        // Out_Num matches the lines: lot 1 issued 2+1=3 to XS1 rows 1 and 3, and lot 2 issued
        // 3+1=4 to XS1 row 2 and XS2.
        lot(1, "G1", 3);
        lot(2, "G2", 4);
        line("XS1", 1, 11, "G1", 2, 10, 1);
        line("XS1", 2, 12, "G2", 3, 20, 2);
        line("XS1", 3, 13, "G1", 1, 10, 1);
        line("XS2", 1, 21, "G2", 1, 20, 2);
        // The bill totals sit on row 1 only; the other rows keep null amounts, which read as 0/0.
        exec("update aOutMemo set OShould_Amt = 90, OReal_Amt = 50 where OutBase_No = 'XS1' and RowNo = 1");
        exec("update aOutMemo set OShould_Amt = 20, OReal_Amt = 0 where OutBase_No = 'XS2'");
        // XS1's receivable has no ComeNo, so it reads as "XS1 0 90/50".
        receivable(1, "XS1", {}, 90, 50);
    }
    // Resets the globals and bindings that the constructor and the cases set, so no case reaches
    // the next.
    ~OutboundDatabase() {
        TsOperator = {};
        TrSetup.ComputerName.clear();
        resetBindings();
    }

    // Each lot takes in 10; List_No also serves as aOrder_ID.
    void lot(int listNo, const QString& goods, int issued) {
        exec(QString(
                 "insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, StorePos_ID, "
                 "In_Num, Out_Num, Back_Num) values ('U1', %1, 'RK1', %1, '%2', 1, 10, %3, 0)")
                 .arg(listNo)
                 .arg(goods)
                 .arg(issued));
    }
    // Every line starts with oBillType_ID 1, AmtMode_ID 1 and the same date; the refusal cases
    // overwrite these columns.
    void line(const QString& bill, int rowNo, int orderId, const QString& goods, int quantity, int price,
              int listNo) {
        exec(QString(
                 "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Material_ID, PerOut_Num, "
                 "Out_UnitPrice, OutList_No, OutInWare_No, OStorePos_ID, oBillType_ID, AmtMode_ID, "
                 "PerOut_Date) values ('U1', %1, '%2', %3, '%4', %5, %6, %7, 'RK1', 1, 1, 1, '2026-12-14')")
                 .arg(orderId)
                 .arg(bill)
                 .arg(rowNo)
                 .arg(goods)
                 .arg(quantity)
                 .arg(price)
                 .arg(listNo));
    }
    // The bill's receivable (no ComeNo), or a client receipt's line for it.
    void receivable(int id, const QString& bill, std::optional<int> comeNo, int owed, int received) {
        // A missing comeNo is written as NULL.
        exec(QString(
                 "insert into aShouldGet (ComUnit_ID, GetOrder_ID, OutListNo, ComeNo, sGet_Amt, sReal_Amt) "
                 "values ('U1', %1, '%2', %3, %4, %5)")
                 .arg(id)
                 .arg(bill)
                 .arg(comeNo ? QString::number(*comeNo) : QStringLiteral("NULL"))
                 .arg(owed)
                 .arg(received));
    }
    // A client receipt's line against XS1: ComeNo 7, nothing owed, 30 received.
    void receiptLine() { receivable(2, "XS1", 7, 0, 30); }

    // Lots, rows and receivables in one string, so a single comparison shows that nothing changed.
    QString state() { return scalar(lots) + " | " + scalar(rows) + " | " + scalar(receivables); }
};

// Order_ID 0 gives an empty line id, which aims at the whole bill.
OutboundDeleteTarget target(int orderId) {
    return {"XS1", orderId ? QString::number(orderId) : QString()};
}

struct Refusal {
    const char* name;
    std::function<void(OutboundDatabase&)> setUp;
    // The line's Order_ID; 0 deletes the bill.
    int orderId;
    // The box shown, "" for none (the rights check shows its own).
    QString kind;
    QString text;
};

TEST(OutboundDelete, EachRefusalTellsItsBoxInOrderAndLeavesTheBill) {
    // Operator_ID "ADMIN" gets past the check that refuses a clerk while ViewHold is "Y".
    const auto admin = [](OutboundDatabase&) { TsOperator.Operator_ID = "ADMIN"; };
    const auto billType = [](int type) {
        return [type](OutboundDatabase& db) {
            db.exec(QString("update aOutMemo set oBillType_ID = %1").arg(type));
        };
    };
    const auto cardPaid = [](OutboundDatabase& db) { db.exec("update aOutMemo set AmtMode_ID = -1"); };
    const auto fromContract = [](OutboundDatabase& db) {
        TSysPara.ViewPact = "Y";
        db.exec("update aOutMemo set Pact_No = 'HT1' where OutBase_No = 'XS1'");
    };
    // With AccDefAmt "Y" the 50 received on XS1 refuses the delete; without it the same bill only
    // gets the question.
    const auto settledByFinance = [](OutboundDatabase&) { TSysPara.AccDefAmt = "Y"; };
    // ProductKind '4' together with CurState 'S' on XS1 makes the settled case.
    const auto repairSettled = [](OutboundDatabase& db) {
        TSysPara.ProductKind = '4';
        db.exec("update aOutMemo set CurState = 'S' where OutBase_No = 'XS1'");
    };
    // Where two checks apply, the order shows: the bill kind wins over the card, and the
    // settlement wins over the receipt's line; card and contract refuse only a line, so a whole
    // bill reaches the question.
    const QList<Refusal> cases = {
        {"a clerk while stock is reserved and negative stock refused",
         [](OutboundDatabase&) { TSysPara.ViewHold = "Y"; }, 0, "Info", "只有超级管理员才能执行此功能"},
        {"without the right to delete",
         [](OutboundDatabase&) { bindings().rightCheck = [](const QString& code) { return code != "W1"; }; },
         0, "", ""},
        {"a transfer bill", billType(2), 0, "Warning", "单据种类为[库间调拨单]的不能删除"},
        {"a line of a distribution bill", billType(5), 12, "Warning", "单据种类为[分店配货单]的不能删除"},
        {"the kind before the card",
         [&](OutboundDatabase& db) {
             billType(5)(db);
             cardPaid(db);
         },
         12, "Warning", "单据种类为[分店配货单]的不能删除"},
        {"a line paid by card", cardPaid, 12, "Warning", "付款方式为储值卡刷卡的不能按行删除！"},
        {"a bill made from a reservation",
         [&](OutboundDatabase& db) {
             admin(db);
             TSysPara.ViewHold = "Y";
             db.exec("update aOutMemo set Hold_No = 'YL1'");
         },
         0, "Warning", "此单据由预留单生成，不能删除"},
        {"a line made from a contract", fromContract, 13, "Warning", "此单据由合同生成，不能删除"},
        {"a bill received while finance enters the receipts", settledByFinance, 0, "Warning",
         "此单据已被财务结算，不能删除"},
        {"a line of it", settledByFinance, 13, "Warning", "此单据已被财务结算，不能删除"},
        {"a settled repair bill", repairSettled, 0, "Warning", "此单据已结算，不能删除"},
        {"the settlement before the receipt",
         [&](OutboundDatabase& db) {
             repairSettled(db);
             db.receiptLine();
         },
         12, "Warning", "此单据已结算，不能删除"},
        {"a bill with a client receipt's line", [](OutboundDatabase& db) { db.receiptLine(); }, 0, "Warning",
         receiptText},
        {"a line of it", [](OutboundDatabase& db) { db.receiptLine(); }, 11, "Warning", receiptText},
        {"the question answered No", {}, 0, "YesNo", billQuestion},
        {"the line's question answered No", {}, 12, "YesNo", lineQuestion},
        {"a whole bill paid by card is asked", cardPaid, 0, "YesNo", billQuestion},
        {"a whole bill made from a contract is asked", fromContract, 0, "YesNo", billQuestion},
        {"a bill received while the receipts come with the bill is asked", {}, 0, "YesNo", billQuestion},
        {"an administrator while stock is reserved is asked",
         [&](OutboundDatabase& db) {
             admin(db);
             TSysPara.ViewHold = "Y";
         },
         12, "YesNo", lineQuestion},
    };
    // A fresh database per case; the single box is answered No or Ok, the delete returns false,
    // and the state and log stay as they were.
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        OutboundDatabase db;
        if (c.setUp)
            c.setUp(db);
        const QString before = db.state();
        // Answers are queued only when a box is expected; the rights case gets none through this
        // port.
        if (!c.kind.isEmpty())
            db.messages.port.answer(c.kind == "YesNo" ? ui::AnswerNo : ui::AnswerOk);
        EXPECT_FALSE(outbound::DeleteOutboundRows(target(c.orderId), nullptr));
        ASSERT_EQ(db.messages.port.shown.size(), c.kind.isEmpty() ? 0 : 1);
        if (!c.kind.isEmpty()) {
            EXPECT_EQ(db.messages.port.shown[0].kind, c.kind);
            EXPECT_EQ(db.messages.port.shown[0].text, c.text);
        }
        EXPECT_EQ(db.state(), before);
        EXPECT_EQ(db.scalar(logged), "");
    }
}

struct Deletion {
    const char* name;
    OutboundDeleteTarget target;
    QString question;
    QString lots;
    QString rows;
    QString receivables;
    QString log;
};

TEST(OutboundDelete, ADeleteGivesTheStockBackTakesTheRowsAndLogsOnce) {
    const QList<Deletion> cases = {
        {"a bill: every lot gets its quantities back, rows and receivable go",
         {"XS1", {}},
         billQuestion,
         "1:0 2:1",
         "XS2/1 21 20/0",
         "",
         "删除单据 出库单号:XS1 应收金额90 实收金额50 电脑PC1"},
        {"a line: its lot only, the bill's totals and receivable follow",
         {"XS1", "12"},
         lineQuestion,
         "1:3 2:1",
         "XS1/1 11 30/0; XS1/3 13 0/0; XS2/1 21 20/0",
         "XS1 0 30/0",
         "删除行 出库单号:XS1 数量：3 单价：20 电脑PC1"},
        {"line 1: the next line becomes line 1 with the bill's values",
         {"XS1", "11"},
         lineQuestion,
         "1:1 2:4",
         "XS1/1 12 70/30; XS1/3 13 0/0; XS2/1 21 20/0",
         "XS1 0 70/30",
         "删除行 出库单号:XS1 数量：2 单价：10 电脑PC1"},
        {"the only line: the bill is gone",
         {"XS2", "21"},
         lineQuestion,
         "1:3 2:3",
         "XS1/1 11 90/50; XS1/2 12 0/0; XS1/3 13 0/0",
         "XS1 0 90/50",
         "删除行 出库单号:XS2 数量：1 单价：20 电脑PC1"},
    };
    // Each case answers the one question Yes, then reads lots, rows, receivables and the log.
    for (const Deletion& c : cases) {
        SCOPED_TRACE(c.name);
        OutboundDatabase db;
        db.messages.port.answer(ui::AnswerYes);
        EXPECT_TRUE(outbound::DeleteOutboundRows(c.target, nullptr));
        ASSERT_EQ(db.messages.port.shown.size(), 1);
        EXPECT_EQ(db.messages.port.shown[0].text, c.question);
        EXPECT_EQ(db.scalar(lots), c.lots);
        EXPECT_EQ(db.scalar(rows), c.rows);
        EXPECT_EQ(db.scalar(receivables), c.receivables);
        // The '|' list equals a single text, so each delete writes exactly one log row.
        EXPECT_EQ(db.scalar(logged), c.log);
    }
}

// What another workstation saves while the question is open: the delete
// reads it again under the lock, refuses after the rollback, and the bill,
// its lots and the money stay.
struct Meanwhile {
    const char* name;
    std::function<void(OutboundDatabase&)> setUp;
    // Runs when the question appears and stands for another workstation's save.
    std::function<void(OutboundDatabase&)> saved;
    OutboundDeleteTarget target;
    QString text;
};

TEST(OutboundDelete, MoneyOrASettlementSavedDuringTheQuestionRefusesTheDelete) {
    const auto receipt = [](OutboundDatabase& db) { db.receiptLine(); };
    // The finance case aims at XS2, which owes 20 with nothing received; 20 received during the
    // question, with AccDefAmt set, refuses it.
    const QList<Meanwhile> cases = {
        {"a client receipt's line", {}, receipt, target(0), receiptText},
        {"a client receipt's line, for a line", {}, receipt, target(12), receiptText},
        {"finance enters a receipt",
         [](OutboundDatabase&) { TSysPara.AccDefAmt = "Y"; },
         [](OutboundDatabase& db) { db.exec("update aOutMemo set OReal_Amt = 20 where OutBase_No = 'XS2'"); },
         {"XS2", "21"},
         "此单据已被财务结算，不能删除"},
        {"the repair is settled", [](OutboundDatabase&) { TSysPara.ProductKind = '4'; },
         [](OutboundDatabase& db) { db.exec("update aOutMemo set CurState = 'S' where OutBase_No = 'XS1'"); },
         target(0), "此单据已结算，不能删除"},
    };
    for (const Meanwhile& c : cases) {
        SCOPED_TRACE(c.name);
        OutboundDatabase db;
        if (c.setUp)
            c.setUp(db);
        QString saved;
        // The bill question for a whole bill, the line question for a line.
        const QString question = c.target.orderId.isEmpty() ? billQuestion : lineQuestion;
        // When the question shows, the other save is made and the state is taken; then Yes goes
        // on, and the delete refuses with a Warning answered Ok.
        ActingMessages acting(db.messages.port, question, [&] {
            c.saved(db);
            saved = db.state();
        });
        db.messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);

        EXPECT_FALSE(outbound::DeleteOutboundRows(c.target, nullptr));

        ASSERT_EQ(db.messages.port.shown.size(), 2);
        EXPECT_EQ(db.messages.port.shown[1].kind, "Warning");
        EXPECT_EQ(db.messages.port.shown[1].text, c.text);
        // The other save stays and the delete's own work is gone: the lots are back at 1:3 2:4 and
        // nothing is logged.
        EXPECT_EQ(db.state(), saved);
        EXPECT_EQ(db.scalar(lots), "1:3 2:4");
        EXPECT_EQ(db.scalar(logged), "");
    }
}

// A trigger that raises on every aOutMemo delete makes the delete fail after the Yes.
TEST(OutboundDelete, AFailingProcedureLeavesNoLogRow) {
    OutboundDatabase db;
    db.exec("create exception E_PLANTED 'planted failure'");
    db.exec("create trigger T_PLANTED for aOutMemo before delete as begin exception E_PLANTED; end");
    const QString before = db.state();
    db.messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);

    EXPECT_FALSE(outbound::DeleteOutboundRows(target(0), nullptr));

    // The Error box carries the database's message; state and log match the start, so the log row
    // goes with the rest when the work is rolled back.
    ASSERT_EQ(db.messages.port.shown.size(), 2);
    EXPECT_EQ(db.messages.port.shown[1].kind, "Error");
    EXPECT_TRUE(db.messages.port.shown[1].text.contains("planted failure"));
    EXPECT_EQ(db.state(), before);
    EXPECT_EQ(db.scalar(logged), "");
}

// The conversion fills what the points rows know and the lines lack, and
// nothing at all when one statement fails.
TEST(OutboundDelete, TheConversionFromThePointsRowsIsAllOrNothing) {
    // Runs once clean and once with a statement that fails.
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "a statement fails" : "every statement runs");
        OutboundDatabase db;
        // ViewSeller "Y" brings Co_Seller into the conversion.
        TSysPara.ViewSeller = "Y";
        db.exec("update aOutMemo set oBillType_ID = NULL, AmtMode_ID = NULL, Co_Seller = NULL");
        db.exec("update aOutMemo set AmtMode_ID = 4 where Order_ID = 13");
        db.exec("insert into aIntegral (ComUnit_ID, Order_ID, ScoreOutBase_No, oBillType_ID, AmtMode_ID, "
                "Co_Seller) values ('U1', 1, 'XS1', 3, 2, '张三')");
        const QString lines =
            "select list(Order_ID || ' ' || coalesce(cast(oBillType_ID as varchar(5)), '-') || ' ' || "
            "coalesce(cast(AmtMode_ID as varchar(5)), '-') || ' ' || coalesce(Co_Seller, '-'), '; ') from "
            "(select * from aOutMemo order by Order_ID)";
        if (fails) {
            db.exec("create exception E_PLANTED 'planted failure'");
            // The trigger fails any update that changes AmtMode_ID.
            db.exec("create trigger T_PLANTED for aOutMemo before update as begin "
                    "if (new.AmtMode_ID is distinct from old.AmtMode_ID) then exception E_PLANTED; end");
        }
        const QString before = db.scalar(lines);
        db.messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);

        // Returns true only when every statement ran.
        EXPECT_EQ(outbound::ConvertOutboundFromPoints(nullptr), !fails);

        ASSERT_EQ(db.messages.port.shown.size(), 2);
        EXPECT_EQ(db.messages.port.shown[0].kind, "WarningYesNo");
        EXPECT_EQ(db.messages.port.shown[0].text, "确实要从出库子表转换数据吗？估计需要较长时间");
        if (fails) {
            EXPECT_EQ(db.messages.port.shown[1].kind, "Error");
            // None of the three fields is filled on any line: the conversion is undone as a whole.
            EXPECT_EQ(db.scalar(lines), before);
        } else {
            EXPECT_EQ(db.messages.port.shown[1].text, "转换完毕！");
            EXPECT_EQ(db.scalar(lines), "11 3 2 张三; 12 3 2 张三; 13 3 4 张三; 21 - - -");
        }
    }
}

// The SQL Server texts, with the log row's operator, computer and date.
struct SqlServerDelete : SqlServerTexts {
    // The date, operator and computer set here appear in the log row written into the texts.
    SqlServerDelete() {
        TMVars::state().ServerDateText = "2026-12-14";
        TsOperator.Operator_Name = "op";
        TrSetup.ComputerName = "PC1";
    }
    ~SqlServerDelete() {
        TMVars::state().ServerDateText.clear();
        TsOperator = {};
        TrSetup.ComputerName.clear();
    }
};

// A SQL Server connection: the batch runs, and the refusal read on its
// open transaction answers as told.
AnsweringSaveRunner SqlServerConnection(const QString& refusal) {
    // Statements starting "select case" are the refusal read and get the given answer; every other
    // statement reads "0".
    return AnsweringSaveRunner([refusal](const QString& sql) {
        return sql.startsWith("select case") ? refusal : QStringLiteral("0");
    });
}

// The batch's head skipped the delete when it read a refusal; the check
// reads the same on the batch's transaction, which it then rolls back.
TEST(OutboundDelete, OnSqlServerTheBatchIsCommittedOnlyWhenNoRefusalWasRead) {
    SqlServerDelete texts;
    const struct {
        QString read;
        bool saved;
        QString refusal;
        QString last;
    } cases[] = {{"0", true, {}, " commit tran "},
                 {"1", false, "此单据已被财务结算，不能删除", " if (@@trancount>0) rollback tran "},
                 {"3", false, receiptText, " if (@@trancount>0) rollback tran "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read.toStdString());
        // "0" commits; "1" and "3" roll back with the finance and receipt texts.
        AnsweringSaveRunner connection = SqlServerConnection(c.read);
        const TDBVar::BillSaveResult result =
            TDBVar::RunBillSave(outbound::BuildOutboundDeleteRequest('1', "U1", target(12), {true, false},
                                                                     {"a", "b"}, &connection),
                                connection);
        EXPECT_EQ(result.saved, c.saved);
        EXPECT_EQ(result.refusal.text, c.refusal);
        // Three statements each time: the batch with P_aOutMemo_D guarded by @OutDelRefusal, the
        // refusal read, then commit or rollback.
        ASSERT_EQ(connection.sent.size(), 3);
        EXPECT_TRUE(connection.sent[0].contains("if (@OutDelRefusal=0) begin exec P_aOutMemo_D"));
        EXPECT_EQ(connection.sent[1], outbound::OutboundMoneyRefusalSql("U1", "XS1", {true, false}));
        EXPECT_EQ(connection.sent[2], c.last);
    }
}

TEST(OutboundDelete, SqlServerTexts) {
    SqlServerDelete texts;
    // The clock and these settings fix every value that goes into the texts.
    FixedClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
    TSysPara.ProductKind = '4';
    TSysPara.ViewSeller = TSysPara.ViewTraffic = "Y";
    const outbound::MoneyRules all{true, true};
    // The unit and the bill carry a quote, so the golden files show how quoted text is written.
    const auto batch = [&](const OutboundDeleteTarget& aimed, const outbound::DeleteLog& log) {
        return TDBVar::BillSaveBatchSql(outbound::BuildOutboundDeleteRequest('4', "U'1", aimed, all, log),
                                        false);
    };
    ExpectGoldenFiles("sales/outbound-delete",
                      {{"bill", batch({"XS'1", {}}, {"删除单据 出库单号:XS'1", "应收金额90 实收金额50"})},
                       {"line", batch({"XS'1", "12"}, {"删除行 出库单号:XS'1", "数量：3 单价：20"})},
                       {"conversion", outbound::BuildPointsConversionSql().join('\n')}});
}

} // namespace outbound_delete
