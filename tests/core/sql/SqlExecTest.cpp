#include "core/sql/SqlExec.h"
#include "core/records/CodeResult.h"
#include "core/sql/SqlBatch.h"
#include "core/text/DateHelpers.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "support/SqlFixture.h"

#include <QFile>

#include "support/QtPrinters.h"

namespace {

using ExecSQLTest = SqlFixture;

// The second insert repeats key 1, so the batch fails and the first insert is undone with it.
TEST_F(ExecSQLTest, AFailingStatementUndoesTheBatchShowsTheErrorAndKeepsTheStatement) {
    const QString sql = "insert into T values (1, 'a'); insert into T values (1, 'b');";
    messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(TMVars::ExecSQL(sql));
    EXPECT_EQ(committedRows(), 0);
    ASSERT_EQ(messages.port.shown.size(), 1);
    const QString shown = messages.port.shown[0].text;
    // The shown text starts with "1: ", carries the database's key message and ends with a fixed
    // hint.
    EXPECT_TRUE(shown.startsWith("1: ")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("PRIMARY or UNIQUE KEY")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("\r\n执行失败，请检查是否录入了非法字符？分号和单引号是非法字符"));

    // sql.txt holds the statement followed by the message, minus the leading "1:" that mid(2)
    // skips. The file is readable and writable by its owner.
    EXPECT_EQ(QString::fromUtf8(ws.read("sql.txt")), sql + shown.mid(2));
    EXPECT_EQ(QFile::permissions(ws.path("sql.txt")),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

TEST_F(ExecSQLTest, QuotedValuesWithApostrophesAndSemicolonsRoundTrip) {
    const QString value = "O'Brien; 药品 ''x'';";
    // db::quote doubles the apostrophes. The semicolons inside the literals must not split the
    // batch, so both the single statement and the two-statement batch store the value unchanged.
    EXPECT_TRUE(TMVars::ExecSQL("insert into T values (1, " + db::quote(value) + ")"));
    EXPECT_TRUE(TMVars::ExecSQL("insert into T values (2, " + db::quote(value) +
                                "); update T set NAME = " + db::quote(value + "!") + " where ID = 1;"));
    EXPECT_EQ(database.committedValue("select NAME from T where ID = 2").toString(), value);
    EXPECT_EQ(database.committedValue("select NAME from T where ID = 1").toString(), value + "!");
    // Empty text runs nothing and counts as success.
    EXPECT_TRUE(TMVars::ExecSQL(""));
}

TEST_F(ExecSQLTest, ANulCharacterInAValueDoesNotCutTheStatement) {
    const QString value = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    // The NUL is dropped rather than ending the text. All three rows store 'ab', and the
    // statements after each value still run.
    EXPECT_TRUE(TMVars::ExecSQL("insert into T values (1, " + db::quote(value) +
                                "); insert into T values (2, " + db::quote(value) + ")"));
    EXPECT_TRUE(TMVars::ExecSQLReturningNo("insert into T values (3, " + db::quote(value) +
                                           "); select max(ID) from T into RltNo;"));
    EXPECT_EQ(TCodeResult.crNewNo, "3");
    EXPECT_EQ(database.committedValue("select count(*) from T where NAME = 'ab'").toInt(), 3);
    // The trailing NUL is ignored here too. 2006-1-2 is written as 2006-01-02, in the quoted form
    // with its leading and trailing blanks.
    EXPECT_EQ(TMVars::QuoteDateForSql(QStringLiteral("2006-1-2") + QChar(0)), "' 2006-01-02' ");
}

TEST_F(ExecSQLTest, ABatchWithAnApostropheInACommentRunsAsOne) {
    EXPECT_TRUE(
        TMVars::ExecSQL("-- the clerk's note\ninsert into T values (1, 'a'); insert into T values (2, 'b')"));
    EXPECT_EQ(committedRows(), 2);
}

TEST_F(ExecSQLTest, ReturningNoHandsBackTheNumberOfACommittedSave) {
    TCodeResult.crNewNo = "old";
    // The trailing 'select ... into RltNo' supplies the number handed back in crNewNo, 7 here,
    // replacing 'old'.
    EXPECT_TRUE(
        TMVars::ExecSQLReturningNo("insert into T values (7, 'x'); select max(ID) from T into RltNo;"));
    EXPECT_EQ(TCodeResult.crNewNo, "7");
    EXPECT_EQ(committedRows(), 1) << "visible to another connection when the call returns";

    messages.port.answer(ui::AnswerOk);
    // The select finds no row, so the number is empty. The save still returns true, but a warning
    // is shown and written to sql.txt ahead of the statement.
    const QString noNumber = "insert into T values (8, 'y'); select NAME from T where ID = 99 into RltNo;";
    EXPECT_TRUE(TMVars::ExecSQLReturningNo(noNumber));
    EXPECT_EQ(TCodeResult.crNewNo, "");
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind, "Warning");
    EXPECT_EQ(messages.port.shown[0].text, QStringLiteral("执行失败！返回单据号为空"));
    EXPECT_EQ(QString::fromUtf8(ws.read("sql.txt")), QStringLiteral("执行失败！返回单据号为空：") + noNumber);

    messages.port.answer(ui::AnswerOk);
    TCodeResult.crNewNo = "old";
    // Key 7 already exists, so the save fails and crNewNo is cleared rather than left as 'old'.
    EXPECT_FALSE(TMVars::ExecSQLReturningNo("insert into T values (7, 'dup'); RltNo = '9';"));
    EXPECT_EQ(TCodeResult.crNewNo, "");
    EXPECT_TRUE(messages.port.shown[1].text.endsWith("\r\n;执行失败，请检查输入的数据格式是否正确？"));
}

TEST_F(ExecSQLTest, ProceduresAndScripts) {
    // With FbScriptReady false, RunIBScript reports success.
    TMVars::state().FbScriptReady = false;
    EXPECT_TRUE(TMVars::RunIBScript("create table NOT_MADE (X integer);")) << "without the client pieces";
    TMVars::state().FbScriptReady = true;
    // SET TERM switches the terminator to ^, so the semicolons in the procedure body stay inside
    // one statement.
    EXPECT_TRUE(TMVars::RunIBScript("SET TERM ^ ;\n"
                                    "create procedure P_ADD (N integer) returns (R integer) as\n"
                                    "begin insert into T values (:N, 'p'); R = :N * 2; end^\n"
                                    "SET TERM ; ^\n"));
    EXPECT_TRUE(TMVars::ExecProcedure("EXECUTE PROCEDURE P_ADD(3)"));
    EXPECT_EQ(committedRows(), 1);
    EXPECT_FALSE(TMVars::ExecProcedure(""));

    // Two answers are queued: one for the failing procedure, then one for the failing script.
    messages.port.answer(ui::AnswerOk).answer(ui::AnswerOk);
    TCodeResult.crNewNo = "old";
    // P_ADD(3) inserts key 3 again. The call fails, clears crNewNo and shows the procedure failure
    // text.
    EXPECT_FALSE(TMVars::ExecProcedure("EXECUTE PROCEDURE P_ADD(3)"));
    EXPECT_EQ(TCodeResult.crNewNo, "");
    EXPECT_TRUE(messages.port.shown[0].text.endsWith("\r\n;过程执行失败，请检查录入格式"));
    // Table T already exists, so the script fails.
    EXPECT_FALSE(TMVars::RunIBScript("create table T (X integer);"));
    EXPECT_TRUE(messages.port.shown[1].text.startsWith("1:  ")) << "two blanks before the message";
}

TEST_F(ExecSQLTest, ReadingHelpersStaySilent) {
    database.exec("insert into T values (1, ' 药品 ')");
    // The value comes back trimmed. A missing row or an unknown column gives an empty string
    // instead of a message.
    EXPECT_EQ(TMVars::QueryScalarText("select NAME from T"), QStringLiteral("药品"));
    EXPECT_EQ(TMVars::QueryScalarText("select NAME from T where ID = 2"), "");
    EXPECT_EQ(TMVars::QueryScalarText("select NOPE from T"), "");

    TMVars::QueryRowToList("select ID, NAME from T");
    EXPECT_EQ(TMVars::state().RowValues, QStringList({"1", QStringLiteral("药品")}));
    EXPECT_TRUE(TMVars::QueryRow("select ID, NAME from T where ID = 2").isEmpty());
    // The failing query empties RowValues from the earlier call, and none of these reading helpers
    // shows a box.
    TMVars::QueryRowToList("select NOPE from T");
    EXPECT_TRUE(TMVars::state().RowValues.isEmpty());
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

TEST_F(ExecSQLTest, OpenQueryReportsFailuresAndLeavesTheQueryAloneForBlankText) {
    db::Dataset query;
    EXPECT_TRUE(TMVars::OpenQuery(query, "select ID from T"));
    EXPECT_TRUE(query.isOpen());
    // Blank text returns true and leaves the open query and its SQL as they were.
    EXPECT_TRUE(TMVars::OpenQuery(query, "  "));
    EXPECT_EQ(query.sql(), "select ID from T");

    messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(TMVars::OpenQuery(query, "select NOPE from T"));
    // A failed open shows a message starting "1:: ". It also writes the statement followed by ": "
    // to sql.txt.
    EXPECT_TRUE(messages.port.shown[0].text.startsWith("1:: ")) << messages.port.shown[0].text.toStdString();
    EXPECT_TRUE(QString::fromUtf8(ws.read("sql.txt")).startsWith("select NOPE from T: "));
}

TEST_F(ExecSQLTest, BatchesFlushEvery50StatementsOnFirebird) {
    TMVars::SqlBatch batch;
    // On Firebird, each add runs the batch after every 50 statements. 300 is 6 × 50, so the 300th
    // add runs the last block before flush, which then has nothing left and returns true.
    for (int id = 1; id <= 300; ++id)
        ASSERT_TRUE(batch.add("insert into T values (" + QString::number(id) + ", 'n')"));
    EXPECT_EQ(committedRows(), 300) << "the 300th statement flushed the last 50";
    EXPECT_TRUE(batch.flush());

    // Without the flush one block would hold too many table references.
    QString block;
    // 257 inserts sent in one ExecSQL call fail with 'Too many Contexts'. The 300 earlier rows are
    // left as they were.
    for (int id = 1001; id <= 1257; ++id)
        block += "insert into T values (" + QString::number(id) + ", 'n');";
    messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(TMVars::ExecSQL(block));
    EXPECT_TRUE(messages.port.shown[0].text.contains("Too many Contexts"))
        << messages.port.shown[0].text.toStdString();
    EXPECT_EQ(committedRows(), 300);
}

// More statements than one block holds still commit or fail together.
TEST_F(ExecSQLTest, AStatementListRunsAsOneTransactionAcrossBlocks) {
    QStringList statements;
    for (int id = 1; id <= 300; ++id)
        statements << "insert into T values (" + QString::number(id) + ", 'n')";
    QStringList failing = statements;
    // Index 260 is the 261st statement, past the first 250, so the failure comes in a later block.
    // A count of 0 shows that the blocks already run were undone with it.
    failing[260] = "insert into T values (1, 'again')";
    messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(TMVars::ExecSQLStatements(failing));
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_TRUE(messages.port.shown[0].text.contains("PRIMARY or UNIQUE KEY"))
        << messages.port.shown[0].text.toStdString();
    EXPECT_EQ(committedRows(), 0);

    EXPECT_TRUE(TMVars::ExecSQLStatements(statements));
    EXPECT_EQ(committedRows(), 300);
    // An empty list succeeds.
    EXPECT_TRUE(TMVars::ExecSQLStatements({}));
}

} // namespace
