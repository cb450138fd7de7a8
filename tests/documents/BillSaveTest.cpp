// The bill save on the stock-ledger procedures: whole or nothing, the check
// under the lock, the retry of a conflict, and two workstations saving at
// once (two connections on one embedded database).

#include "documents/BillSave.h"

#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/sql/SqlExec.h"
#include "documents/DocumentsFixture.h"
#include "platform/db/Connection.h"

#include "support/KilledChild.h"
#include "support/QtPrinters.h"
#include "support/TempDatabase.h"
#include "support/TempWorkstation.h"
#include "support/Waits.h"

#include <QDeadlineTimer>
#include <QMap>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>

namespace {

using TDBVar::BillSaveRefusal;
using TDBVar::BillSaveRequest;

// One line of a sale from store 1, as the outbound save sends it; an empty
// number makes the procedure number the bill.
QString saleLine(const QString& goods, const QString& quantity, const QString& number) {
    return "select CUR_NO from P_AOUTMEMO_I('F', 'U1', " + db::quote(goods) + ", 'P1', " + db::quote(number) +
           ", " + db::quote(quantity) +
           ", '2008-03-05', '10', '01', '', '12', '1', 'op', '张三', 'C1', '1', '2008-03-05', '10', '', '', "
           "'0', "
           "'', '2008-01-01', '0', '0') into RltNo";
}

void addLot(DocumentsDatabase& db, int listNo, const QString& goods, int in, int out = 0) {
    db.exec(
        QString("insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, StorePos_ID, "
                "In_Date, In_Num, Out_Num, Back_Num, Audit_State, Unit_Price) values ('U1', %1, 'RK%1', 1, "
                "'%2', 1, '2008-03-01', %3, %4, 0, 'V', 5)")
            .arg(listNo)
            .arg(goods)
            .arg(in)
            .arg(out));
}

// Goods G1 … G10, each in two lots of 2 in store 1.
void fillTenGoods(DocumentsDatabase& db) {
    db.exec("insert into cComUnit (ComUnit_ID, OutBase_Fmt) values ('U1', 'XS;YYMMDD001')");
    for (int goods = 1; goods <= 10; ++goods) {
        addLot(db, 2 * goods - 1, "G" + QString::number(goods), 2);
        addLot(db, 2 * goods, "G" + QString::number(goods), 2);
    }
}

// A sale of 3 of each of the ten goods: every line takes two lots. Extra
// statements follow the lines.
BillSaveRequest tenLineSale(const QStringList& extra = {}) {
    BillSaveRequest request;
    request.unitId = "U1";
    request.numberStatement = saleLine("G1", "3", "");
    request.statements = [extra](const QString& number) {
        QStringList lines;
        for (int goods = 2; goods <= 10; ++goods)
            lines << saleLine("G" + QString::number(goods), "3", number);
        for (const QString& statement : extra)
            lines << QString(statement).replace("{no}", number);
        return lines;
    };
    return request;
}

// One sale of 1 of G1.
BillSaveRequest oneSale() {
    BillSaveRequest request;
    request.unitId = "U1";
    request.numberStatement = saleLine("G1", "1", "");
    return request;
}

// Rows of the bill, the quantity issued and the lots' issued total.
QString written(DocumentsDatabase& db) {
    return db.scalar("select (select count(*) from aOutMemo) || ' ' || "
                     "(select coalesce(cast(sum(PerOut_Num) as integer), 0) from aOutMemo) || ' ' || "
                     "(select cast(sum(Out_Num) as integer) from aAuditor) from rdb$database");
}

TEST(BillSave, ATenLineBillIsSavedWholeUnderItsNumber) {
    DocumentsDatabase db;
    fillTenGoods(db);
    BillSaveRequest request = tenLineSale();
    QString seen;
    request.check = [&](const QString& number) {
        // The check sees the bill's own rows before they are committed.
        seen = number + " " +
               TMVars::QueryScalarText("select count(*) from aOutMemo where OutBase_No=" + db::quote(number));
        return BillSaveRefusal{};
    };
    EXPECT_TRUE(TDBVar::SaveBill(request));
    EXPECT_EQ(TCodeResult.crNewNo, "XS080305001");
    EXPECT_EQ(seen, "XS080305001 20");
    EXPECT_EQ(written(db), "20 30 30");
}

TEST(BillSave, AFailingThirdBlockLeavesNothingAndTheNumberIsUsedAgain) {
    DocumentsDatabase db;
    fillTenGoods(db);
    QStringList extra;
    for (int i = 0; i < 100; ++i)
        extra << "update cComUnit set ComUnit_Name = '{no}' where ComUnit_ID = 'U1'";
    extra << saleLine("G1", "x", "{no}");
    db.messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(TDBVar::SaveBill(tenLineSale(extra)));
    ASSERT_EQ(db.messages.port.shown.size(), 1);
    EXPECT_EQ(TCodeResult.crNewNo, "");
    EXPECT_EQ(written(db), "0 0 0");
    EXPECT_EQ(db.scalar("select coalesce(ComUnit_Name, '-') from cComUnit"), "-");

    EXPECT_TRUE(TDBVar::SaveBill(tenLineSale()));
    EXPECT_EQ(TCodeResult.crNewNo, "XS080305001");
}

// The refusal is shown by the save once the lock is released (a box under
// the lock stops a debug build, below) and handed back for the focus.
TEST(BillSave, ARefusingCheckLeavesNothingIsNotRetriedAndIsShownAfterTheRollback) {
    DocumentsDatabase db;
    fillTenGoods(db);
    BillSaveRequest request = tenLineSale();
    int checks = 0;
    request.check = [&](const QString&) {
        ++checks;
        return BillSaveRefusal{"库存不足！", ui::BoxKind::Info, "eMaterial_ID"};
    };
    db.messages.port.answer(ui::AnswerOk);
    BillSaveRefusal refusal;
    EXPECT_FALSE(TDBVar::SaveBill(request, &refusal));
    EXPECT_EQ(checks, 1);
    ASSERT_EQ(db.messages.port.shown.size(), 1);
    EXPECT_EQ(db.messages.port.shown[0].kind + " " + db.messages.port.shown[0].text, "Info 库存不足！");
    EXPECT_EQ(refusal.focus, "eMaterial_ID");
    EXPECT_EQ(written(db), "0 0 0");
}

// Without its row a unit's saves would take no lock and not wait for each
// other: each is refused before anything is written.
TEST(BillSave, AUnitWithoutItsRowIsRefusedEachTime) {
    DocumentsDatabase db;
    addLot(db, 1, "G1", 10);
    int checks = 0;
    BillSaveRequest request = oneSale();
    request.check = [&](const QString&) {
        ++checks;
        return BillSaveRefusal{};
    };
    for (int save = 1; save <= 2; ++save) {
        SCOPED_TRACE(save);
        db.messages.port.answer(ui::AnswerOk);
        BillSaveRefusal refusal;
        EXPECT_FALSE(TDBVar::SaveBill(request, &refusal));
        EXPECT_EQ(refusal.text, "单位信息不存在，不能保存！");
        ASSERT_EQ(db.messages.port.shown.size(), save);
        EXPECT_EQ(db.messages.port.shown.last().kind + " " + db.messages.port.shown.last().text,
                  "Warning 单位信息不存在，不能保存！");
    }
    EXPECT_EQ(checks, 0);
    EXPECT_EQ(written(db), "0 0 0");
}

TEST(BillSave, AnEmptyNumberSavesNothing) {
    DocumentsDatabase db;
    fillTenGoods(db);
    BillSaveRequest request = tenLineSale();
    request.numberStatement = "select '' from rdb$database into RltNo";
    db.messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(TDBVar::SaveBill(request));
    ASSERT_EQ(db.messages.port.shown.size(), 1);
    EXPECT_TRUE(db.messages.port.shown[0].text.contains("返回单据号为空"));
    EXPECT_EQ(written(db), "0 0 0");
}

TEST(BillSave, AModifySaveKeepsItsNumber) {
    DocumentsDatabase db;
    fillTenGoods(db);
    BillSaveRequest request = tenLineSale();
    request.numberStatement.reset();
    request.modifyNumber = "XS080305009";
    EXPECT_TRUE(TDBVar::SaveBill(request));
    EXPECT_EQ(TCodeResult.crNewNo, "XS080305009");
    EXPECT_EQ(db.scalar("select count(*) from aOutMemo where OutBase_No = 'XS080305009'"), "18");
}

// Three sales in one save, of 2 and then 1 of G1, G2 and G3: each bill's
// first line draws its number, its second is built for it. The further
// bills' builders note the earlier numbers they are given.
BillSaveRequest threeSales(QStringList& earlierGiven) {
    BillSaveRequest request;
    request.unitId = "U1";
    request.numberStatement = saleLine("G1", "2", "");
    request.statements = [](const QString& number) { return QStringList{saleLine("G1", "1", number)}; };
    for (const QString goods : {"G2", "G3"})
        request.furtherBills.append(
            {saleLine(goods, "2", ""),
             [goods, &earlierGiven](const QString& number, const QStringList& earlier) {
                 earlierGiven << earlier.join(' ');
                 return QStringList{saleLine(goods, "1", number)};
             }});
    return request;
}

// Each bill, with the goods it sold.
QString billsWritten(DocumentsDatabase& db) {
    return db.scalar("select coalesce(list(OutBase_No || ':' || Material_ID, ' '), '-') from "
                     "(select distinct OutBase_No, Material_ID from aOutMemo order by 1)");
}

TEST(BillSave, SeveralBillsAreNumberedInTurnAndCheckedOnceAfterTheLast) {
    DocumentsDatabase db;
    fillTenGoods(db);
    QStringList earlier;
    BillSaveRequest request = threeSales(earlier);
    QStringList checks;
    request.check = [&](const QString& number) {
        checks << number + " " + TMVars::QueryScalarText("select count(distinct OutBase_No) from aOutMemo");
        return BillSaveRefusal{};
    };
    TDBVar::ConnectionBillSaveRunner runner(TMVars::state().Connection);
    const TDBVar::BillSaveResult result = TDBVar::RunBillSave(request, runner);
    EXPECT_TRUE(result.saved) << result.error.toStdString();
    EXPECT_EQ(result.number, "XS080305001");
    EXPECT_EQ(result.numbers, QStringList({"XS080305001", "XS080305002", "XS080305003"}));
    EXPECT_EQ(earlier, QStringList({"XS080305001", "XS080305001 XS080305002"}));
    EXPECT_EQ(checks, QStringList{"XS080305001 3"}) << "once, seeing every bill";
    EXPECT_EQ(billsWritten(db), "XS080305001:G1 XS080305002:G2 XS080305003:G3");
    EXPECT_EQ(written(db), "6 9 9");
}

TEST(BillSave, AFailureOrRefusalInAnyOfSeveralBillsLeavesNoneOfThem) {
    struct Case {
        const char* name;
        std::function<void(BillSaveRequest&)> spoil;
        bool refuses;
    };
    const Case cases[] = {
        {"the second bill's builder fails",
         [](BillSaveRequest& request) {
             request.furtherBills[0].statements = [](const QString& number, const QStringList&) {
                 return QStringList{saleLine("G2", "1", number), saleLine("G2", "x", number)};
             };
         },
         false},
        {"the third bill's number fails",
         [](BillSaveRequest& request) { request.furtherBills[1].numberStatement = saleLine("G3", "x", ""); },
         false},
        {"the check refuses", [](BillSaveRequest&) {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentsDatabase db;
        fillTenGoods(db);
        QStringList earlier;
        BillSaveRequest request = threeSales(earlier);
        c.spoil(request);
        int checks = 0;
        request.check = [&](const QString&) {
            ++checks;
            return c.refuses ? BillSaveRefusal{"库存不足！"} : BillSaveRefusal{};
        };
        db.messages.port.answer(ui::AnswerOk);
        EXPECT_FALSE(TDBVar::SaveBill(request));
        EXPECT_EQ(TCodeResult.crNewNo, "");
        EXPECT_EQ(db.messages.port.shown.size(), 1);
        EXPECT_EQ(checks, c.refuses ? 1 : 0);
        EXPECT_EQ(billsWritten(db), "-");
        EXPECT_EQ(written(db), "0 0 0");
    }
}

// The shared connection, but the first block that contains conflictAt fails
// as the loser of an update conflict, without being sent.
class OneConflictRunner : public TDBVar::ConnectionBillSaveRunner {
  public:
    explicit OneConflictRunner(QString conflictAt)
        : ConnectionBillSaveRunner(TMVars::state().Connection), conflictAt_(std::move(conflictAt)) {}
    bool exec(const QString& sql, QString* firstValue = nullptr) override {
        sent << sql;
        conflicting_ = !conflictAt_.isEmpty() && sql.contains(conflictAt_);
        if (conflicting_) {
            conflictAt_.clear();
            return false;
        }
        return ConnectionBillSaveRunner::exec(sql, firstValue);
    }
    QString lastError() const override {
        return conflicting_ ? "update conflicts with concurrent update"
                            : ConnectionBillSaveRunner::lastError();
    }
    bool lastFailureWasConflict() const override {
        return conflicting_ || ConnectionBillSaveRunner::lastFailureWasConflict();
    }

    QStringList sent;

  private:
    QString conflictAt_;
    bool conflicting_ = false;
};

TEST(BillSave, AConflictInTheLastOfSeveralBillsRerunsThemAll) {
    DocumentsDatabase db;
    fillTenGoods(db);
    QStringList earlier;
    BillSaveRequest request = threeSales(earlier);
    int checks = 0;
    request.check = [&](const QString&) {
        ++checks;
        return BillSaveRefusal{};
    };
    OneConflictRunner runner(saleLine("G3", "1", "XS080305003"));
    const TDBVar::BillSaveResult result = TDBVar::RunBillSave(request, runner);
    EXPECT_TRUE(result.saved) << result.error.toStdString();
    EXPECT_EQ(result.attempts, 2);
    EXPECT_EQ(checks, 1);
    for (const QString goods : {"G1", "G2", "G3"})
        EXPECT_EQ(runner.sent.filter(saleLine(goods, "2", "")).size(), 2)
            << goods.toStdString() << " numbered twice";
    EXPECT_EQ(earlier, QStringList({"XS080305001", "XS080305001 XS080305002", "XS080305001",
                                    "XS080305001 XS080305002"}));
    EXPECT_EQ(result.numbers, QStringList({"XS080305001", "XS080305002", "XS080305003"}));
    EXPECT_EQ(billsWritten(db), "XS080305001:G1 XS080305002:G2 XS080305003:G3");
    EXPECT_EQ(written(db), "6 9 9");
}

// A SQL Server connection: records what it is sent; the batches listed in
// conflicts fail (as deadlock victims unless told otherwise), and a batch
// answers the number.
class RecordingRunner : public TDBVar::BillSaveRunner {
  public:
    QStringList sent;
    int conflicts = 0;
    QString error = "Transaction was deadlocked";
    bool conflict = true;

    bool begin() override { return true; }
    bool commit() override { return true; }
    void rollback() override { sent << "<rollback>"; }
    bool exec(const QString& sql, QString* firstValue) override {
        sent << sql;
        if (sql.contains("begin tran") && conflicts > 0) {
            --conflicts;
            return false;
        }
        if (firstValue)
            *firstValue = "XS080305001";
        return true;
    }
    // A batch of several bills: its first result set the first number, its
    // last these numbers.
    bool execResults(const QString& sql, QStringList& firstValues) override {
        QString first;
        if (!exec(sql, &first))
            return false;
        firstValues << first << numbersRecordedBy(sql);
        return true;
    }
    QString lastError() const override { return error; }
    bool lastFailureWasConflict() const override { return conflict; }

    QString billNumbers = "XS080305001;XS080305002;XS080305003";
    // When given, what each number variable holds as the batch runs: the
    // numbers are then those the batch records in @BillNos.
    QMap<QString, QString> variables;

  private:
    QString numbersRecordedBy(const QString& batch) const {
        if (variables.isEmpty())
            return billNumbers;
        QStringList numbers;
        static const QRegularExpression recorded(R"(@BillNos=(?:@BillNos\+';'\+)?(@\w+))");
        QRegularExpressionMatchIterator found = recorded.globalMatch(batch);
        while (found.hasNext())
            numbers << variables.value(found.next().captured(1), "?");
        return numbers.join(';');
    }
};

// A new bill of one line on SQL Server, whose check is recorded.
BillSaveRequest recordedSave(RecordingRunner& runner) {
    BillSaveRequest request;
    request.unitId = "U1";
    request.numberStatement = "declare @NewNo varchar(11) select @NewNo='XS080305001' select @NewNo ";
    request.statements = [](const QString& number) {
        return QStringList{"insert into T values(@NewNo" + number + ")"};
    };
    request.check = [&](const QString& number) {
        runner.sent << "<check " + number + ">";
        return BillSaveRefusal{};
    };
    return request;
}

// Its batch, up to the end of its statements.
const QString recordedBatchHead =
    " SET XACT_ABORT ON begin tran declare @LockUnit varchar(15) select "
    "@LockUnit=ComUnit_ID from cComUnit with(UPDLOCK,HOLDLOCK) where ComUnit_ID='U1' "
    "if (@LockUnit is null) begin rollback tran raiserror(N'单位信息不存在，不能保存！',16,1) "
    "return end declare @NewNo varchar(11) select @NewNo='XS080305001' select @NewNo  "
    "insert into T values(@NewNo) ";

TEST(BillSave, OnSqlServerTheLockOpensTheBatchAndTheCheckRunsBeforeTheCommit) {
    TempWorkstation ws;
    SqlServerTexts texts;
    RecordingRunner runner;
    runner.conflicts = 1;
    BillSaveRequest request = recordedSave(runner);
    EXPECT_TRUE(TDBVar::SaveBill(request, runner));
    EXPECT_EQ(TCodeResult.crNewNo, "XS080305001");
    const QString batch = recordedBatchHead;
    EXPECT_EQ(runner.sent, QStringList({batch, " if (@@trancount>0) rollback tran ", batch,
                                        "<check XS080305001>", " commit tran "}));

    // Without a check the batch commits itself.
    runner.sent.clear();
    request.check = nullptr;
    EXPECT_TRUE(TDBVar::SaveBill(request, runner));
    ASSERT_EQ(runner.sent.size(), 1);
    EXPECT_TRUE(runner.sent[0].endsWith("insert into T values(@NewNo) commit tran select 0 "));

    // The fifth conflict gives up with the database's message.
    runner.sent.clear();
    runner.conflicts = 5;
    ScriptedMessagesScope messages;
    messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(TDBVar::SaveBill(request, runner));
    EXPECT_EQ(runner.sent.filter("begin tran").size(), 5);
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_TRUE(messages.port.shown[0].text.contains("deadlocked"));
    EXPECT_TRUE(QString::fromUtf8(ws.read("sql.txt")).endsWith("select 0   Transaction was deadlocked"))
        << "the failed batch is kept in the workstation folder";

    // A unit without its row ends the batch: refused, and not tried again.
    runner.sent.clear();
    runner.conflicts = 1;
    runner.error = "[FreeTDS][SQL Server]单位信息不存在，不能保存！";
    runner.conflict = false;
    messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(TDBVar::SaveBill(request, runner));
    EXPECT_EQ(runner.sent.size(), 2);
    ASSERT_EQ(messages.port.shown.size(), 2);
    EXPECT_EQ(messages.port.shown[1].kind + " " + messages.port.shown[1].text,
              "Warning 单位信息不存在，不能保存！");
}

// Each later bill draws into the first one's @NewNo; the numbers are kept
// as they are drawn and selected last.
TEST(BillSave, OnSqlServerSeveralBillsAreOneBatchThatSelectsTheirNumbersLast) {
    TempWorkstation ws;
    SqlServerTexts texts;
    RecordingRunner runner;
    runner.conflicts = 1;
    BillSaveRequest request = recordedSave(runner);
    for (int bill = 1; bill <= 2; ++bill)
        request.furtherBills.append(
            {"select @NewNo=@NewNo+1", [](const QString& number, const QStringList& earlier) {
                 return QStringList{"insert into T" + QString::number(earlier.size()) + " values(@NewNo" +
                                    number + earlier.join("") + ")"};
             }});
    const TDBVar::BillSaveResult result = TDBVar::RunBillSave(request, runner);
    EXPECT_TRUE(result.saved);
    EXPECT_EQ(result.number, "XS080305001");
    EXPECT_EQ(result.numbers, QStringList({"XS080305001", "XS080305002", "XS080305003"}));
    const QString batch =
        recordedBatchHead +
        "declare @BillNos varchar(8000) select @BillNos=@NewNo  "
        "select @NewNo=@NewNo+1 select @BillNos=@BillNos+';'+@NewNo insert into T1 values(@NewNo) "
        "select @NewNo=@NewNo+1 select @BillNos=@BillNos+';'+@NewNo insert into T2 values(@NewNo) "
        "select @BillNos ";
    EXPECT_EQ(runner.sent, QStringList({batch, " if (@@trancount>0) rollback tran ", batch,
                                        "<check XS080305001>", " commit tran "}));

    // Without a check the batch commits before its closing select.
    runner.sent.clear();
    request.check = nullptr;
    EXPECT_TRUE(TDBVar::SaveBill(request, runner));
    EXPECT_EQ(TCodeResult.crNewNo, "XS080305001");
    ASSERT_EQ(runner.sent.size(), 1);
    EXPECT_TRUE(runner.sent[0].endsWith("insert into T2 values(@NewNo) commit tran select @BillNos "));

    // A bill without its number fails the save.
    runner.sent.clear();
    runner.billNumbers = "XS080305001;XS080305002";
    const TDBVar::BillSaveResult short_ = TDBVar::RunBillSave(request, runner);
    EXPECT_FALSE(short_.saved);
    EXPECT_TRUE(short_.error.contains("返回单据号为空"));
}

// A transfer's receiving stock-in bill numbers into a variable of its own,
// as @NewNo still names the outbound bill its rows point at: the batch hands
// back that variable as the bill's number.
TEST(BillSave, OnSqlServerAFurtherBillsNumberIsReadFromItsOwnVariable) {
    TempWorkstation ws;
    SqlServerTexts texts;
    RecordingRunner runner;
    runner.variables = {{"@NewNo", "XS080305001"}, {"@NewNoI", "RK080305-001"}};
    BillSaveRequest request = recordedSave(runner);
    TDBVar::FurtherBill receiving{"declare @NewNoI varchar(12) select @NewNoI='RK080305-001'",
                                  [](const QString&, const QStringList&) {
                                      return QStringList{"insert into I values(@NewNoI,@NewNo)"};
                                  }};
    receiving.numberVariable = "@NewNoI";
    request.furtherBills = {receiving};
    const TDBVar::BillSaveResult result = TDBVar::RunBillSave(request, runner);
    EXPECT_TRUE(result.saved);
    EXPECT_EQ(result.numbers, QStringList({"XS080305001", "RK080305-001"}));
    ASSERT_FALSE(runner.sent.isEmpty());
    EXPECT_TRUE(runner.sent[0].endsWith("select @BillNos=@BillNos+';'+@NewNoI insert into I "
                                        "values(@NewNoI,@NewNo) select @BillNos "))
        << runner.sent[0].toStdString();
}

// Money entries carry no document number: the save locks, writes in
// blocks, checks and commits them like a bill, and hands back an empty
// number rather than taking the missing number for a failure.
BillSaveRequest entriesWithoutNumber(int count) {
    BillSaveRequest request;
    request.unitId = "U1";
    request.statements = [count](const QString& number) {
        QStringList lines;
        for (int entry = 1; entry <= count; ++entry)
            lines << QString("insert into T_ENTRY (Entry_No, Bill_No) values (%1, %2)")
                         .arg(entry)
                         .arg(db::quote(number));
        return lines;
    };
    return request;
}

void addEntryTable(DocumentsDatabase& db) {
    db.exec("create table T_ENTRY (Entry_No integer, Bill_No varchar(20))");
}

TEST(BillSave, ASaveWithoutANumberIsLockedRunInBlocksCheckedAndCommitted) {
    DocumentsDatabase db;
    db.exec("insert into cComUnit (ComUnit_ID) values ('U1')");
    addEntryTable(db);
    BillSaveRequest request = entriesWithoutNumber(2 * TDBVar::BillSaveBlockLines + 1);
    OneConflictRunner runner({});
    request.check = [&](const QString& number) {
        runner.sent << "<check '" + number + "' " + TMVars::QueryScalarText("select count(*) from T_ENTRY") +
                           ">";
        return BillSaveRefusal{};
    };
    TCodeResult.crNewNo = "XS080305001";
    EXPECT_TRUE(TDBVar::SaveBill(request, runner));
    EXPECT_EQ(TCodeResult.crNewNo, "");
    ASSERT_EQ(runner.sent.size(), 5);
    EXPECT_EQ(runner.sent[0], TDBVar::BillSaveLockSql("U1"));
    for (int block = 1; block <= 3; ++block)
        EXPECT_TRUE(runner.sent[block].startsWith("EXECUTE BLOCK")) << block;
    EXPECT_TRUE(runner.sent[3].contains("values (101, '')"));
    EXPECT_EQ(runner.sent[4], "<check '' 101>");
    EXPECT_EQ(db.scalar("select count(*) || ' ' || count(distinct Entry_No) from T_ENTRY"), "101 101");
}

// As for a numbered bill: a refusal or a failure keeps nothing; a conflict
// reruns the whole save once; a unit without its row is refused.
TEST(BillSave, ASaveWithoutANumberIsAllOrNothingAndRetriedOnAConflict) {
    struct Case {
        const char* name;
        bool unitRow;
        QString conflictAt;   // the statement of the block that loses a conflict once
        QString refusal;      // the check's
        QString failingEntry; // a statement the database rejects
        bool saved;
        int attempts;
        QString shown; // the box, after the rollback
    };
    const QString lateEntry = "values (70, '')";
    const Case cases[] = {
        {"saved after a conflict in its second block", true, lateEntry, {}, {}, true, 2, {}},
        {"refused by its check",
         true,
         {},
         "预收款余额不足，请重新读取！",
         {},
         false,
         1,
         "Warning 预收款余额不足，请重新读取！"},
        {"a failing statement",
         true,
         {},
         {},
         "insert into T_ENTRY (Entry_No) values ('x')",
         false,
         1,
         "Error"},
        {"a unit without its row", false, {}, {}, {}, false, 1, "Warning 单位信息不存在，不能保存！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentsDatabase db;
        if (c.unitRow)
            db.exec("insert into cComUnit (ComUnit_ID) values ('U1')");
        addEntryTable(db);
        BillSaveRequest request = entriesWithoutNumber(80);
        if (!c.failingEntry.isEmpty())
            request.statements = [plain = request.statements, failing = c.failingEntry](
                                     const QString& number) { return plain(number) << failing; };
        request.check = [&](const QString&) { return BillSaveRefusal{c.refusal}; };
        if (!c.shown.isEmpty())
            db.messages.port.answer(ui::AnswerOk);
        OneConflictRunner runner(c.conflictAt);
        const TDBVar::BillSaveResult result = TDBVar::RunBillSave(request, runner);
        TDBVar::ReportBillSaveFailure(result);
        EXPECT_EQ(result.saved, c.saved) << result.error.toStdString();
        EXPECT_EQ(result.attempts, c.attempts);
        EXPECT_EQ(result.number, "");
        EXPECT_EQ(db.scalar("select count(*) from T_ENTRY"), c.saved ? "80" : "0");
        if (c.shown.isEmpty()) {
            EXPECT_TRUE(db.messages.port.shown.isEmpty());
        } else {
            ASSERT_EQ(db.messages.port.shown.size(), 1);
            const QString shown = db.messages.port.shown[0].kind + " " + db.messages.port.shown[0].text;
            EXPECT_TRUE(shown.startsWith(c.shown)) << shown.toStdString();
        }
    }
}

TEST(BillSave, OnSqlServerASaveWithoutANumberIsTheLockAndItsStatements) {
    TempWorkstation ws;
    SqlServerTexts texts;
    RecordingRunner runner;
    runner.conflicts = 1;
    BillSaveRequest request;
    request.unitId = "U1";
    request.statements = [](const QString& number) {
        return QStringList{"insert into T values(" + db::quote(number) + ")", "update B set A=1"};
    };
    request.check = [&](const QString& number) {
        runner.sent << "<check '" + number + "'>";
        return BillSaveRefusal{};
    };
    const TDBVar::BillSaveResult result = TDBVar::RunBillSave(request, runner);
    EXPECT_TRUE(result.saved) << result.error.toStdString();
    EXPECT_EQ(result.attempts, 2);
    EXPECT_EQ(result.number, "") << "whatever the batch selects";
    const QString batch =
        " SET XACT_ABORT ON begin tran declare @LockUnit varchar(15) select "
        "@LockUnit=ComUnit_ID from cComUnit with(UPDLOCK,HOLDLOCK) where ComUnit_ID='U1' "
        "if (@LockUnit is null) begin rollback tran raiserror(N'单位信息不存在，不能保存！',"
        "16,1) return end insert into T values('') update B set A=1 ";
    EXPECT_EQ(runner.sent, QStringList({batch, " if (@@trancount>0) rollback tran ", batch, "<check ''>",
                                        " commit tran "}));

    // Without a check the batch commits itself.
    runner.sent.clear();
    request.check = nullptr;
    TCodeResult.crNewNo = "XS080305001";
    EXPECT_TRUE(TDBVar::SaveBill(request, runner));
    EXPECT_EQ(TCodeResult.crNewNo, "");
    EXPECT_EQ(runner.sent, QStringList{batch.chopped(1) + " commit tran select 0 "});
}

// A Firebird connection with no database: the unit's lock and the bill's
// own statements fail on a conflict as many times as given (-1: always).
// Its clock moves only by the pauses it is asked for.
class ConflictingRunner : public TDBVar::BillSaveRunner {
  public:
    int lockConflicts = 0;
    int billConflicts = 0;
    std::chrono::milliseconds now{0};
    QList<qint64> pauses;

    bool begin() override { return true; }
    bool commit() override { return true; }
    void rollback() override {}
    bool exec(const QString& sql, QString* firstValue) override {
        int& left = sql.contains("with lock") ? lockConflicts : billConflicts;
        if (left != 0) {
            left -= left > 0 ? 1 : 0;
            return false;
        }
        if (firstValue)
            *firstValue = "XS080305001";
        return true;
    }
    QString lastError() const override { return "update conflicts with concurrent update"; }
    bool lastFailureWasConflict() const override { return true; }
    std::chrono::milliseconds steadyTime() const override { return now; }
    void pause(std::chrono::milliseconds wait) override {
        pauses << wait.count();
        now += wait;
    }
};

TEST(BillSave, ConflictsOnTheLockAreRetriedApartFromTheAttemptsOfTheBill) {
    struct Case {
        int lockConflicts;
        int billConflicts;
        bool saved;
        int attempts;
    };
    const Case cases[] = {
        {TDBVar::BillSaveAttempts + 2, 0, true, 1},
        {TDBVar::BillSaveAttempts + 2, TDBVar::BillSaveAttempts - 1, true, TDBVar::BillSaveAttempts},
        {1, TDBVar::BillSaveAttempts, false, TDBVar::BillSaveAttempts},
    };
    TrSetup.DBKind = "FB";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lockConflicts << " " << c.billConflicts);
        ConflictingRunner runner;
        runner.lockConflicts = c.lockConflicts;
        runner.billConflicts = c.billConflicts;
        BillSaveRequest request = oneSale();
        const TDBVar::BillSaveResult result = TDBVar::RunBillSave(request, runner);
        EXPECT_EQ(result.saved, c.saved);
        EXPECT_EQ(result.attempts, c.attempts);
        EXPECT_EQ(result.lockRetries, c.lockConflicts);
        EXPECT_EQ(runner.pauses.size(), c.lockConflicts);
        // A save that came through after conflicts tells of no failure.
        EXPECT_EQ(result.error,
                  c.saved ? QString() : QStringLiteral("update conflicts with concurrent update"));
        EXPECT_EQ(result.failedSql.isEmpty(), c.saved);
    }
}

// A lock that never comes in time (another till keeps winning it) ends in a
// sentence, after pauses of random length between the tries.
TEST(BillSave, TheLockIsGivenUpAfterItsTimeWithASentence) {
    TrSetup.DBKind = "FB";
    ConflictingRunner runner;
    runner.lockConflicts = -1;
    ScriptedMessagesScope messages;
    messages.port.answer(ui::AnswerOk);
    BillSaveRefusal refusal;
    EXPECT_FALSE(TDBVar::SaveBill(oneSale(), runner, &refusal));
    EXPECT_EQ(refusal.text, TDBVar::BillSaveLockBusyText);
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind + " " + messages.port.shown[0].text,
              "Warning 其他电脑正在保存本单位的单据，请稍后再保存！");
    ASSERT_FALSE(runner.pauses.isEmpty());
    EXPECT_GE(runner.now, TDBVar::BillSaveLockWait);
    EXPECT_LT(runner.now - std::chrono::milliseconds(runner.pauses.last()), TDBVar::BillSaveLockWait)
        << "given up at the first try past the time";
    const auto [shortest, longest] = std::minmax_element(runner.pauses.begin(), runner.pauses.end());
    EXPECT_GE(*shortest, 1);
    EXPECT_LE(*longest, TDBVar::BillSaveLockBackOff.count());
    EXPECT_LT(*shortest, *longest) << "the pauses differ";
}

// Answers the locks of the units that have their row; records the order the
// locks are asked for.
class LockOrderRunner : public TDBVar::BillSaveRunner {
  public:
    QStringList units;
    QStringList locked;

    bool begin() override { return true; }
    bool commit() override { return true; }
    void rollback() override {}
    bool exec(const QString& sql, QString* firstValue) override {
        QString unit;
        if (sql.contains("with lock")) {
            unit = sql.section('\'', 1, 1);
            locked << unit;
        }
        if (firstValue)
            *firstValue = unit.isEmpty()         ? QStringLiteral("XS080305001")
                          : units.contains(unit) ? unit
                                                 : QString();
        return true;
    }
    QString lastError() const override { return {}; }
    bool lastFailureWasConflict() const override { return false; }
};

// Whatever unit a save is for, the units are locked lowest first, so two
// saves over the same units never hold one each while waiting for the other.
// A further unit without its row (a branch the save adds) does not refuse it.
TEST(BillSave, TheUnitAndItsFurtherUnitsAreLockedInAscendingOrder) {
    struct Case {
        QString unit;
        QStringList extra;
        QStringList locked;
        QString batchLocks; // the units in the SQL Server batch, in order
        bool saved;
    };
    const Case cases[] = {
        {"U2", {"U3", "U1"}, {"U1", "U2", "U3"}, "U1 U2 U3", true},
        {"U1", {"U2"}, {"U1", "U2"}, "U1 U2", true},
        {"U3", {"U3", "U1"}, {"U1", "U3"}, "U1 U3", true},
        {"U2", {"U9"}, {"U2", "U9"}, "U2 U9", true},
        {"U9", {"U1"}, {"U1", "U9"}, "U1 U9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit.toStdString() + " " + c.extra.join(',').toStdString());
        TrSetup.DBKind = "FB";
        LockOrderRunner runner;
        runner.units = {"U1", "U2", "U3"};
        BillSaveRequest request = oneSale();
        request.unitId = c.unit;
        request.extraLockUnits = c.extra;
        const TDBVar::BillSaveResult result = TDBVar::RunBillSave(request, runner);
        EXPECT_EQ(runner.locked, c.locked);
        EXPECT_EQ(result.saved, c.saved);
        EXPECT_EQ(result.refusal.text, c.saved ? QString() : TDBVar::BillSaveNoUnitText);

        TrSetup.DBKind = "MS";
        const QString batch = TDBVar::BillSaveBatchSql(request, true);
        QStringList batchUnits;
        for (const QString& part : batch.split("with(UPDLOCK,HOLDLOCK) where ComUnit_ID='").mid(1))
            batchUnits << part.section('\'', 0, 0);
        EXPECT_EQ(batchUnits.join(' '), c.batchLocks);
        EXPECT_EQ(batch.count("raiserror"), 1) << "only the bill's own unit must have its row";
    }
}

// A box under the unit's lock keeps every other till of the unit waiting
// until the cashier closes it: a debug build stops there at once.
TEST(BillSaveDeathTest, ABoxWhileTheLockIsHeldStopsADebugBuild) {
#ifdef QT_NO_DEBUG
    GTEST_SKIP() << "asserted in debug builds";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TrSetup.DBKind = "FB";
    BillSaveRequest request = oneSale();
    request.check = [](const QString&) {
        TMVars::ShowWarning("库存不足！");
        return BillSaveRefusal{};
    };
    EXPECT_DEATH(
        {
            RecordingRunner runner;
            TDBVar::RunBillSave(request, runner);
        },
        "other workstations wait for a lock");
#endif
}

// A connection that calls beforeLock each time it is about to ask for the
// unit's lock, so a test can let it wait only while the lock is held.
class PacedRunner : public TDBVar::ConnectionBillSaveRunner {
  public:
    PacedRunner(QSqlDatabase connection, std::function<void()> beforeLock)
        : ConnectionBillSaveRunner(std::move(connection)), beforeLock_(std::move(beforeLock)) {}
    bool exec(const QString& sql, QString* firstValue = nullptr) override {
        if (beforeLock_ && sql.contains("with lock"))
            beforeLock_();
        return ConnectionBillSaveRunner::exec(sql, firstValue);
    }

  private:
    std::function<void()> beforeLock_;
};

// Another workstation: its own connection in a thread of its own, saving
// with a check that reads through that connection.
class OtherWorkstation {
  public:
    OtherWorkstation(const QString& path, BillSaveRequest request,
                     std::function<BillSaveRefusal(QSqlDatabase&, const QString&)> check = {},
                     std::function<void()> beforeLock = {}) {
        thread_ = QThread::create([this, path, request, check, beforeLock]() mutable {
            {
                QSqlDatabase connection = db::firebirdConnection(
                    "other-workstation", {{}, path, TempDatabase::user, TempDatabase::password});
                if (connection.open()) {
                    if (check)
                        request.check = [&](const QString& number) { return check(connection, number); };
                    PacedRunner runner(connection, beforeLock);
                    result = TDBVar::RunBillSave(request, runner);
                } else {
                    result.error = connection.lastError().text();
                }
                connection.close();
            }
            QSqlDatabase::removeDatabase("other-workstation");
        });
        thread_->start();
    }
    ~OtherWorkstation() {
        thread_->wait();
        delete thread_;
    }
    bool finished() const { return thread_->isFinished(); }
    void join() { thread_->wait(); }

    TDBVar::BillSaveResult result;

  private:
    QThread* thread_ = nullptr;
};

// Holds the first save's transaction until the other workstation is seen
// waiting for the unit's lock (through the monitoring tables).
void waitUntilWaiting(DocumentsDatabase& db, const OtherWorkstation& other) {
    QSqlDatabase watcher = QSqlDatabase::cloneDatabase(db.database.connection(), "lock-watcher");
    ASSERT_TRUE(watcher.open());
    QDeadlineTimer deadline(patientWaitMs);
    for (;;) {
        QSqlQuery waiting(watcher);
        waiting.exec("select count(*) from MON$STATEMENTS where MON$STATE = 1 and MON$ATTACHMENT_ID <> "
                     "CURRENT_CONNECTION and MON$SQL_TEXT containing 'with lock'");
        if ((waiting.next() && waiting.value(0).toInt() > 0) || deadline.hasExpired() || other.finished())
            break;
        waiting.finish();
        QThread::yieldCurrentThread();
    }
    watcher.close();
    watcher = QSqlDatabase();
    QSqlDatabase::removeDatabase("lock-watcher");
}

TEST(BillSaveConcurrency, TwoNewBillsOfOneUnitGetConsecutiveNumbers) {
    DocumentsDatabase db;
    db.exec("insert into cComUnit (ComUnit_ID, OutBase_Fmt) values ('U1', 'XS;YYMMDD001')");
    addLot(db, 1, "G1", 10);
    std::unique_ptr<OtherWorkstation> other;
    BillSaveRequest first = oneSale();
    first.check = [&](const QString&) {
        other = std::make_unique<OtherWorkstation>(db.database.path(), oneSale());
        waitUntilWaiting(db, *other);
        return BillSaveRefusal{};
    };
    ASSERT_TRUE(TDBVar::SaveBill(first));
    other->join();
    EXPECT_EQ(TCodeResult.crNewNo, "XS080305001");
    EXPECT_TRUE(other->result.saved) << other->result.error.toStdString();
    EXPECT_EQ(other->result.number, "XS080305002");
    EXPECT_EQ(other->result.attempts, 1);
    EXPECT_LE(other->result.lockRetries, 1);
}

// Each commit of the lock's holder fails the waiting save on the lock; a
// till that waits behind more saves than a bill has attempts still saves.
TEST(BillSaveConcurrency, ASaveWaitingBehindManySavesIsSaved) {
    DocumentsDatabase db;
    db.exec("insert into cComUnit (ComUnit_ID, OutBase_Fmt) values ('U1', 'XS;YYMMDD001')");
    addLot(db, 1, "G1", 100);
    constexpr int ahead = TDBVar::BillSaveAttempts + 2;
    QSemaphore lockHeld;
    std::unique_ptr<OtherWorkstation> other;
    BillSaveRequest first = oneSale();
    first.check = [&](const QString&) {
        if (!other)
            other = std::make_unique<OtherWorkstation>(db.database.path(), oneSale(), nullptr,
                                                       [&lockHeld] { lockHeld.acquire(); });
        lockHeld.release();
        waitUntilWaiting(db, *other);
        return BillSaveRefusal{};
    };
    for (int i = 0; i < ahead; ++i)
        EXPECT_TRUE(TDBVar::SaveBill(first));
    lockHeld.release(); // the lock is free
    other->join();
    EXPECT_TRUE(other->result.saved) << other->result.error.toStdString();
    EXPECT_EQ(other->result.number, QString("XS080305%1").arg(ahead + 1, 3, 10, QChar('0')));
    EXPECT_EQ(other->result.attempts, 1);
    // How often the engine fails the waiter depends on when it asks again;
    // the count beyond the attempts is shown with a scripted runner below.
    EXPECT_GE(other->result.lockRetries, 1);
    EXPECT_LE(other->result.lockRetries, ahead);
}

TEST(BillSaveConcurrency, ALotsLastUnitIsIssuedOnce) {
    DocumentsDatabase db;
    db.exec("insert into cComUnit (ComUnit_ID, OutBase_Fmt) values ('U1', 'XS;YYMMDD001')");
    addLot(db, 1, "G1", 3, 2); // lot A: 1 left
    db.exec(
        "insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, StorePos_ID, In_Date, "
        "In_Num, Out_Num, Back_Num, Audit_State, Unit_Price) values ('U1', 2, 'RK2', 1, 'G1', 1, "
        "'2008-03-02', "
        "5, 0, 0, 'V', 5)"); // lot B: 5 left
    std::unique_ptr<OtherWorkstation> other;
    BillSaveRequest first = oneSale();
    first.check = [&](const QString&) {
        other = std::make_unique<OtherWorkstation>(db.database.path(), oneSale());
        waitUntilWaiting(db, *other);
        return BillSaveRefusal{};
    };
    ASSERT_TRUE(TDBVar::SaveBill(first));
    other->join();
    EXPECT_TRUE(other->result.saved) << other->result.error.toStdString();
    EXPECT_EQ(db.scalar("select list(OutList_No || ':' || cast(PerOut_Num as integer), ' ') from "
                        "(select * from aOutMemo order by Order_ID)"),
              "1:1 2:1");
    EXPECT_EQ(db.scalar("select list(cast(In_Num - Out_Num as integer), ' ') from "
                        "(select * from aAuditor order by List_No)"),
              "0 4");
}

// The check of a sale that leaves the store this much.
BillSaveRefusal belowZero(double left) {
    return left >= 0 ? BillSaveRefusal{} : BillSaveRefusal{"库存不足！"};
}

TEST(BillSaveConcurrency, TheStoresLastUnitIsSoldOnceWhenNegativeStockIsRefused) {
    DocumentsDatabase db;
    db.exec("insert into cComUnit (ComUnit_ID, OutBase_Fmt) values ('U1', 'XS;YYMMDD001')");
    addLot(db, 1, "G1", 1);
    const QString stock = "select sum(In_Num - Out_Num) from aAuditor where ComUnit_ID = 'U1' and "
                          "Material_ID = 'G1' and StorePos_ID = 1";
    std::unique_ptr<OtherWorkstation> other;
    BillSaveRequest first = oneSale();
    first.check = [&](const QString&) {
        BillSaveRequest second = oneSale();
        other = std::make_unique<OtherWorkstation>(
            db.database.path(), second, [stock](QSqlDatabase& connection, const QString&) {
                QSqlQuery query(connection);
                return belowZero(query.exec(stock) && query.next() ? query.value(0).toDouble() : -1);
            });
        waitUntilWaiting(db, *other);
        return belowZero(TMVars::QueryScalarText(stock).toDouble());
    };
    ASSERT_TRUE(TDBVar::SaveBill(first));
    other->join();
    EXPECT_FALSE(other->result.saved);
    EXPECT_TRUE(other->result.refused) << other->result.error.toStdString();
    EXPECT_EQ(other->result.refusal.text, "库存不足！");
    EXPECT_EQ(db.scalar("select count(*) from aOutMemo"), "1");
    EXPECT_EQ(db.scalar(stock), "0");
}

// Two distributions between the same two units in opposite directions: the
// second, started while the first holds the lower unit and has yet to lock
// the higher, waits for the first without holding a lock, so neither is
// failed as a deadlock victim (each conflict is a lock handed on).
TEST(BillSaveConcurrency, TwoSavesLockingTheSameUnitsFromOppositeSidesBothComplete) {
    DocumentsDatabase db;
    db.exec("insert into cComUnit (ComUnit_ID, OutBase_Fmt) values ('U1', 'XS;YYMMDD001')");
    db.exec("insert into cComUnit (ComUnit_ID, OutBase_Fmt) values ('U2', 'XS;YYMMDD001')");
    addLot(db, 1, "G1", 10);
    BillSaveRequest towardsU1 = oneSale();
    towardsU1.unitId = "U2";
    towardsU1.extraLockUnits = {"U1"};
    std::unique_ptr<OtherWorkstation> other;
    int locks = 0;
    PacedRunner runner(TMVars::state().Connection, [&] {
        if (++locks != 2)
            return;
        other = std::make_unique<OtherWorkstation>(db.database.path(), towardsU1);
        waitUntilWaiting(db, *other);
    });
    BillSaveRequest towardsU2 = oneSale();
    towardsU2.extraLockUnits = {"U2"};
    const TDBVar::BillSaveResult first = TDBVar::RunBillSave(towardsU2, runner);
    ASSERT_TRUE(other);
    other->join();
    EXPECT_TRUE(first.saved) << first.error.toStdString();
    EXPECT_EQ(first.lockRetries, 0);
    EXPECT_TRUE(other->result.saved) << other->result.error.toStdString();
    EXPECT_LE(other->result.lockRetries, 1);
    EXPECT_EQ(db.scalar("select count(*) from aOutMemo"), "2");
}

} // namespace

namespace {

// The child of the test below: saves the ten-line bill on the database it
// is given and, with every statement run but nothing committed, says
// "ready" and waits to be killed.
TEST(BillSaveCrash, ChildSavesAndWaitsToBeKilled) {
    const QString path = qEnvironmentVariable("ZQ_BILL_SAVE_CHILD_DB");
    if (path.isEmpty())
        GTEST_SKIP() << "run by BillSaveCrash.AKilledSaveLeavesNothing";
    QSqlDatabase connection =
        db::firebirdConnection("crash-child", {{}, path, TempDatabase::user, TempDatabase::password});
    ASSERT_TRUE(connection.open());
    TrSetup.DBKind = "FB";
    TDBVar::state().CurComUnit_ID = "U1";
    TMVars::state().Connection = connection;
    BillSaveRequest request = tenLineSale();
    request.check = [](const QString&) -> BillSaveRefusal { SayReadyAndWaitToBeKilled(); };
    TDBVar::SaveBill(request);
}

TEST(BillSaveCrash, AKilledSaveLeavesNothing) {
    DocumentsDatabase db;
    fillTenGoods(db);
    QSqlDatabase connection = db.database.connection();
    connection.close(); // the embedded engine gives the file to one process
    const QByteArray output = RunChildUntilReadyAndKill("BillSaveCrash.ChildSavesAndWaitsToBeKilled",
                                                        "ZQ_BILL_SAVE_CHILD_DB", db.database.path());
    ASSERT_TRUE(output.contains("ready\n")) << output.toStdString();

    ASSERT_TRUE(connection.open());
    EXPECT_EQ(written(db), "0 0 0");
}

} // namespace
