// The SQL console and its password prompt against a real embedded database:
// each statement runs once, DDL works on Firebird, password columns never
// show, and the result leaves through the workbook, text, HTML and printer.

#include "maint/SqlFix/SqlFix.h"
#include "core/controls/SMEdit.h"
#include "core/grids/GridExcelExport.h"
#include "core/ports/Bindings.h"
#include "maint/OnlyInputPWD/OnlyInputPWD.h"
#include "maint/Register.h"
#include "maint/SqlFix/SqlFixSql.h"
#include "platform/grid/DataGrid.h"
#include "platform/office/XlsxReader.h"
#include "shell/rights/Passwords.h"
#include "support/RecordingGridPrinter.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ServicesFixture.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

// On Firebird the typed text is trimmed and a trailing separator dropped. Only when two statements
// remain, split on ';' outside literals and comments, are they wrapped in EXECUTE BLOCK, one
// statement per line. On SQL Server the text passes through unchanged.
TEST(SqlFixSql, OnlySeveralStatementsBecomeABlockOnFirebird) {
    struct Case {
        const char* name;
        const char* typed;
        const char* firebird;
    };
    const Case cases[] = {
        {"update without separator", "update T set A=1", "update T set A=1"},
        {"DDL ending in a separator", " create table X (A integer);\n", "create table X (A integer)"},
        {"separator inside a literal", "insert into T values (1, 'a;b')", "insert into T values (1, 'a;b')"},
        {"separator inside a comment", "select 1 from rdb$database -- a;b",
         "select 1 from rdb$database -- a;b"},
        {"two statements", "delete from T; insert into T values (2, 'x');",
         "EXECUTE BLOCK AS begin\ndelete from T;\ninsert into T values (2, 'x');\nend"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrSetup.DBKind = "FB";
        EXPECT_EQ(maint::BuildConsoleStatementSql(c.typed), c.firebird);
        TrSetup.DBKind = "MS";
        EXPECT_EQ(maint::BuildConsoleStatementSql(c.typed), c.typed);
    }
    EXPECT_EQ(maint::BuildConsoleUseSql("zuq"), " use zuq");
    // DBKind is cleared so tests that follow do not inherit SQL Server mode.
    TrSetup.DBKind.clear();
}

// Every way to the operators' passwords the console knows of is refused;
// what merely names the table, or a star elsewhere, is not.
TEST(SqlFixSql, TextsThatCouldReachThePasswordsAreRefused) {
    struct Case {
        const char* name;
        const char* text;
        bool refused;
    };
    // Refused cases are the Pwd column under any case, quoting, alias, subquery or update, a star
    // or natural join over sOperator, and views named in the list matched by whole name (v_ops,
    // not V_OPS2). Dynamic statements built or passed at run time and SQL Server exec are refused
    // too.
    const Case cases[] = {
        {"the column", "select Pwd from sOperator", true},
        {"under an alias", "select o.PWD as x from SOPERATOR o", true},
        {"in an expression of quoted names", "select upper(\"PWD\") || '' from \"SOPERATOR\"", true},
        {"in a subquery", "select (select max(Pwd) from dbo.sOperator) from rdb$database", true},
        {"written", "update [sOperator] set Pwd = ''", true},
        {"every column", "select * from sOperator", true},
        {"every column renamed by a union",
         "select 1, 2, 3, 4, 5 from rdb$database union select o.* from sOperator o", true},
        {"a join on every column", "select count(*) from sOperator natural join T", true},
        {"a view that reads them", "select B from v_ops", true},
        {"text built at run time",
         "execute block returns (x varchar(200)) as begin execute statement 'select p' || 'wd from s' || "
         "'operator' into :x; suspend; end",
         true},
        {"text handed over at run time", "execute block as begin execute statement (:x); end", true},
        {"a SQL Server batch", "exec ('select 1')", true},
        {"a SQL Server system procedure", "exec sp_rename 'a', 'b'", true},
        {"the other columns", "select Operator_ID, Operator_Name from sOperator", false},
        {"a count, and a star in a comment", "select count( * ) from sOperator /* every * row */", false},
        {"a star elsewhere", "select * from CT where NAME <> '*'", false},
        {"a view of operators without passwords", "select * from V_sOperator", false},
        {"a longer name that starts like the view", "select * from V_OPS2", false},
        {"one literal statement",
         "execute block as begin execute statement ('update CT set NAME = ''a'' where ID = ?') (1); end",
         false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(maint::ConsoleTextReachesPasswords(c.text, {"V_OPS"}), c.refused) << c.name;
}

TEST(SqlFixSql, PasswordObjectsIncludeThoseBuiltOnThem) {
    // V_OPS reads Pwd and P_RUN runs dynamic text. V_OVER qualifies only because it reads V_OPS,
    // so the expected order puts it last although it is listed first. V_NAMES never qualifies.
    const QList<maint::ConsoleDefinition> definitions = {
        {"V_OVER", "select B as C from v_ops"},
        {"V_OPS", "select Operator_ID, Pwd from sOperator"},
        {"V_NAMES", "select Operator_ID, Operator_Name from sOperator"},
        {"P_RUN", "begin execute statement :sql; end"},
    };
    EXPECT_EQ(maint::ConsolePasswordObjects(definitions), QStringList({"V_OPS", "P_RUN", "V_OVER"}));
    TrSetup.DBKind = "MS";
    // On SQL Server each synonym is rendered as a select from its base object, so the same
    // definition check sees through it.
    EXPECT_EQ(maint::BuildConsoleDefinitionsSql(),
              "select o.name, m.definition from sys.sql_modules m join sys.objects o on o.object_id = "
              "m.object_id union all select name, 'select * from ' + base_object_name from sys.synonyms");
    TrSetup.DBKind.clear();
}

class SqlFixTest : public ServicesFixture {
  protected:
    SqlFixTest() {
        // Save and open dialogs must start in the user folder, and the caption appears in the log
        // and the workbook title. CT gets two rows, the second storing b'c through the doubled
        // quote.
        TrSetup.UserFolder = ws.folder();
        TMVars::state().CurrentFunctionCaption = "查询分析器";
        database.exec("create table CT (ID integer not null primary key, NAME varchar(20))");
        database.exec("insert into CT values (1, 'a')");
        database.exec("insert into CT values (2, 'b''c')");
    }

    // Types the text and presses F4 in the memo, as a user would.
    void run(const QString& sql) {
        console.mSql->setPlainText(sql);
        QTest::keyClick(console.mSql, Qt::Key_F4);
    }
    QStringList boxes() const {
        QStringList texts;
        // Each shown box is rendered as kind:text, for example Info followed by the shown message,
        // so one list comparison checks both kind and text.
        for (const ScriptedMessages::Shown& box : messages.port.shown)
            texts << box.kind + ":" + box.text;
        return texts;
    }
    QStringList visibleCaptions() const {
        // Only visible columns are collected, because a column can stay in the grid while hidden.
        QStringList captions;
        for (int i = 0; i < console.dxDBGrid1->columnCount(); ++i) {
            if (console.dxDBGrid1->column(i).visible)
                captions << console.dxDBGrid1->column(i).caption;
        }
        return captions;
    }

    ScriptedFileDialogsScope dialogs;
    TSqlFix_F console;
};

TEST_F(SqlFixTest, BlankTextCannotRun) {
    // Whitespace-only text disables the run button, and the Ctrl+E shortcut then shows nothing.
    console.mSql->setPlainText("  \n\t");
    EXPECT_FALSE(console.sbOpen->isEnabled());
    QTest::keyClick(console.mSql, Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(messages.port.shown.isEmpty());
    console.mSql->setPlainText("select 1 from rdb$database");
    EXPECT_TRUE(console.sbOpen->isEnabled());
}

TEST_F(SqlFixTest, WritesAndDdlRunOnceWithoutBeingReadAsResults) {
    // A create with a trailing separator runs silently. The insert copies both CT rows, so the
    // hint reports 2 affected rows.
    run("create table CT2 (ID integer, NAME varchar(20));");
    EXPECT_TRUE(messages.port.shown.isEmpty());
    EXPECT_EQ(committedText("select count(*) from CT2"), "0");

    messages.port.answer(ui::AnswerOk);
    run("insert into CT2 select ID, NAME from CT");
    EXPECT_EQ(boxes(), QStringList{"Info:执行完毕！"});
    EXPECT_EQ(console.eSqlHint->toPlainText(), "影响行数：2");
    EXPECT_EQ(committedText("select count(*) from CT2"), "2");

    messages.port.shown.clear();
    run("update CT2 set NAME = 'z' where ID = 1");
    EXPECT_TRUE(messages.port.shown.isEmpty());
    EXPECT_EQ(console.eSqlHint->toPlainText(), "影响行数：1");
    EXPECT_EQ(committedText("select NAME from CT2 where ID = 1"), "z");

    run("create view VCT2 as select ID from CT2 where NAME = 'z'");
    EXPECT_TRUE(messages.port.shown.isEmpty()) << "a view is created, not opened";
    EXPECT_EQ(committedText("select count(*) from VCT2"), "1");

    run("alter table CT2 add NOTE varchar(10)");
    run("drop view VCT2");
    EXPECT_TRUE(messages.port.shown.isEmpty());
    EXPECT_EQ(committedText("select count(*) from rdb$relations where rdb$relation_name = 'VCT2'"), "0");
}

TEST_F(SqlFixTest, SeveralStatementsRunAsOneAtomicBlock) {
    // The ';' inside 'x;y' stays in the literal. In the second run the duplicate key 1 fails the
    // block, so the delete of row 3 is undone and the count stays 3.
    run("update CT set NAME = 'x;y' where ID = 1; insert into CT values (3, 'd');");
    EXPECT_EQ(committedText("select NAME from CT where ID = 1"), "x;y");
    EXPECT_EQ(committedText("select count(*) from CT"), "3");

    messages.port.answer(ui::AnswerOk);
    run("delete from CT where ID = 3; insert into CT values (1, 'duplicate key')");
    EXPECT_EQ(boxes(), QStringList{"Error:Sql出错！"});
    EXPECT_FALSE(console.eSqlHint->toPlainText().isEmpty());
    EXPECT_EQ(committedText("select count(*) from CT"), "3") << "the first statement is undone too";
}

TEST_F(SqlFixTest, AResultShowsItsRowsWithoutAnyPasswordColumn) {
    database.exec("update sOperator set Pwd = 'hash-of-admin' where Operator_ID = 'ADMIN'");
    messages.port.answer(ui::AnswerOk);
    // The aliases UserPassword and MyPASSWORD2 are hidden by their names, although they carry an
    // ID and a constant. The stored Pwd value must not appear in the text tab either.
    run("select o.Operator_ID, o.Operator_Name, o.Operator_ID as \"UserPassword\", 'x' as \"MyPASSWORD2\" "
        "from sOperator o");

    EXPECT_EQ(boxes(), QStringList{"Info:命令成功！"});
    const QStringList shown = visibleCaptions();
    EXPECT_TRUE(shown.contains("OPERATOR_ID", Qt::CaseInsensitive)) << shown.join(",").toStdString();
    for (const QString& caption : shown) {
        EXPECT_FALSE(caption.contains("password", Qt::CaseInsensitive)) << caption.toStdString();
        EXPECT_NE(caption.toUpper(), "PWD");
    }
    EXPECT_EQ(console.PageControl1->currentWidget(), console.TabSheetText);
    const QString text = console.mResultText->toPlainText();
    EXPECT_TRUE(text.contains("ADMIN")) << text.toStdString();
    EXPECT_FALSE(text.contains("hash-of-admin"));
    // The text result ends with a blank line and then the record count, which also shows in
    // pRecordCount.
    EXPECT_TRUE(text.endsWith("\n\n 记录数：" + committedText("select count(*) from sOperator")));
    EXPECT_EQ(console.pRecordCount->text(), " 记录数：" + committedText("select count(*) from sOperator"));
}

// What could reach a password runs not at all, also through views made
// outside the console; the console's log row names the operator either way.
TEST_F(SqlFixTest, TextsThatReachThePasswordsAreRefusedBeforeAnythingRuns) {
    // A stored password gives a known Pwd value, so the check after the loop can show that the
    // refused update left it untouched.
    ASSERT_TRUE(shell::StoreOperatorPassword("ADMIN", "s3cret"));
    const QString stored = committedText("select Pwd from sOperator where Operator_ID = 'ADMIN'");
    database.exec("create view V_OPS (A, B) as select Operator_ID, Pwd from sOperator");
    database.exec("create view V_OVER as select B as C from V_OPS");
    database.exec("create view V_NAMES as select Operator_ID, Operator_Name from sOperator");
    const QStringList refused = {"update sOperator set Pwd = ''", "select Pwd as X from sOperator",
                                 "select B from V_OPS", "select C from V_OVER"};
    for (const QString& text : refused) {
        SCOPED_TRACE(text.toStdString());
        messages.port.answer(ui::AnswerOk);
        run(text);
        EXPECT_EQ(boxes(), QStringList{"Warning:" + maint::ConsolePasswordRefusal()});
        EXPECT_EQ(console.dxDBGrid1->columnCount(), 0);
        // QPlainTextEdit returns line breaks as \n, so the refusal's CRLF is normalised before
        // comparing.
        EXPECT_EQ(console.eSqlHint->toPlainText(), maint::ConsolePasswordRefusal().replace("\r\n", "\n"));
        messages.port.shown.clear();
    }
    EXPECT_EQ(committedText("select Pwd from sOperator where Operator_ID = 'ADMIN'"), stored);

    messages.port.answer(ui::AnswerOk);
    run("select * from V_NAMES where Operator_ID = 'ADMIN'");
    EXPECT_EQ(boxes(), QStringList{"Info:命令成功！"});
    EXPECT_EQ(console.ADOQuery1.recordCount(), 1);

    // Each of the four refusals logs the operator with a refusal entry. The accepted select is
    // logged with its full text.
    db::Dataset log;
    ASSERT_TRUE(TMVars::OpenQuery(log, "select Operator_Name, Opr_Text from sLog order by LogID"));
    QStringList rows;
    for (int row = 0; row < log.recordCount(); ++row)
        rows << log.textAt(row, 0) + "|" + log.textAt(row, 1);
    const QString refusal = "店长|查询分析器 拒绝执行 电脑till-1";
    EXPECT_EQ(rows,
              QStringList({refusal, refusal, refusal, refusal,
                           "店长|查询分析器 select * from V_NAMES where Operator_ID = 'ADMIN' 电脑till-1"}));
}

TEST_F(SqlFixTest, ASelectableProcedureWithASideEffectRunsOnce) {
    database.exec("create table CALLS (N integer)");
    // The procedure inserts into CALLS on each run, so a count of 1 shows the select was executed
    // exactly once while still yielding its single row with 7.
    database.exec("create procedure P_CALLED returns (N integer) as begin insert into CALLS values (1); "
                  "N = 7; suspend; end");
    messages.port.answer(ui::AnswerOk);
    run("select N from P_CALLED");
    EXPECT_EQ(console.ADOQuery1.recordCount(), 1);
    EXPECT_EQ(console.dxDBGrid1->cellText(0, 0), "7");
    EXPECT_EQ(committedText("select count(*) from CALLS"), "1");
}

TEST_F(SqlFixTest, AnErrorIsShownAndWritten) {
    messages.port.answer(ui::AnswerOk);
    // An unknown table gives an error box, a hint holding the server message that names the table,
    // and an empty grid.
    run("select * from NO_SUCH_TABLE");
    EXPECT_EQ(boxes(), QStringList{"Error:Sql出错！"});
    EXPECT_TRUE(console.eSqlHint->toPlainText().contains("NO_SUCH_TABLE"))
        << console.eSqlHint->toPlainText().toStdString();
    EXPECT_EQ(console.dxDBGrid1->columnCount(), 0);
}

TEST_F(SqlFixTest, TheResultIsSavedAndPrintedWithoutHiddenColumns) {
    messages.port.answer(ui::AnswerOk);
    // PWD is hidden by its name. It leaves an empty header in sheet column 3 and is left out of
    // the text, HTML and print output.
    run("select ID, NAME, 'secret' as PWD from CT order by ID");
    const QString xlsx = ws.path("out.xlsx"), txt = ws.path("out.txt"), html = ws.path("out.html");
    // The three save dialogs are answered in the order the three exports are triggered.
    dialogs.port.choose(xlsx).choose(txt).choose(html);
    messages.port.answer(ui::AnswerOk);
    console.N_EXCEL->trigger();
    console.N_TXT->trigger();
    console.N_HTML->trigger();

    QString error;
    const std::optional<office::Sheet> sheet = office::readXlsx(xlsx, &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    QStringList titleRow;
    // In the workbook the title sits somewhere in row 1, headers in row 4, data from row 5 (row 6
    // holds b'c) and the count with the table-end text in row 8.
    for (int col = 1; col <= 4; ++col)
        titleRow << sheet->text(1, col);
    EXPECT_TRUE(titleRow.contains("查询分析器")) << titleRow.join("|").toStdString();
    EXPECT_EQ(sheet->text(4, 1), "ID");
    EXPECT_EQ(sheet->text(6, 2), "b'c");
    EXPECT_EQ(sheet->text(4, 3), "");
    EXPECT_EQ(sheet->text(8, 2), " 记录数：2   表格结束");
    EXPECT_EQ(dialogs.port.asked.first().folder, ws.folder());

    EXPECT_EQ(ws.read("out.txt"), "ID\tNAME\n1\ta\n2\tb'c\n");
    const QByteArray page = ws.read("out.html");
    EXPECT_TRUE(page.contains("<td>b'c</td>")) << page.toStdString();
    EXPECT_FALSE(page.contains("secret"));
    // The saved text file must not be readable by group or others.
    EXPECT_EQ(QFile(txt).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);

    RecordingGridPrinter printer;
    console.NPrint->trigger();
    ASSERT_EQ(printer.printed.size(), 1);
    EXPECT_EQ(printer.printed[0].table.columns.size(), 2);
    EXPECT_EQ(printer.printed[0].tailText, " 记录数：2   表格结束");
    EXPECT_TRUE(QFile::exists(TMVars::GridPrintFileName()));
    // Exactly two boxes appear over the whole sequence: the run's own and one more.
    EXPECT_EQ(boxes().size(), 2) << boxes().join(",").toStdString();
}

TEST_F(SqlFixTest, FindingBySelectionNarrowsTheResult) {
    messages.port.answer(ui::AnswerOk);
    run("select ID, NAME from CT order by ID");
    // The focused cell is row 1, column 1, which holds b'c, so narrowing by it must handle an
    // embedded quote and keep only ID 2.
    console.dxDBGrid1->setFocusedRow(1);
    console.dxDBGrid1->setFocusedColumn(1);
    console.N3->trigger();
    ASSERT_EQ(console.ADOQuery1.recordCount(), 1);
    EXPECT_EQ(console.ADOQuery1.text("ID"), "2");
}

TEST_F(SqlFixTest, SqlFilesAreSavedAndOpenedInTheUserFolder) {
    const QString file = ws.path("fix.sql");
    console.mSql->setPlainText("select '中文' from rdb$database");
    // The same path is chosen once for saving and once for opening. The Chinese text must survive
    // the round trip.
    dialogs.port.choose(file).choose(file);
    console.sbSaveFile->click();
    console.sbClearAll->click();
    EXPECT_TRUE(console.mSql->toPlainText().isEmpty());
    console.sbOpenFile->click();
    EXPECT_EQ(console.mSql->toPlainText().trimmed(), "select '中文' from rdb$database");
    EXPECT_EQ(dialogs.port.asked.first().folder, ws.folder());
    EXPECT_EQ(dialogs.port.asked.first().defaultSuffix, "sql");
    EXPECT_EQ(dialogs.port.openAsked.first().folder, ws.folder());
}

TEST_F(SqlFixTest, ThePromptAcceptsOnlyItsPasswordAndAsksAgain) {
    ASSERT_TRUE(shell::StoreOperatorPassword("ADMIN", "s3cret"));
    struct Case {
        int mode;
        const char* typed;
        bool accepted;
    };
    // Mode 2 compares against a fixed text, where case and a trailing space both fail. Mode 1
    // compares against the operator's stored password, where a prefix fails.
    const Case cases[] = {
        {2, "QXJ", false}, {2, "qxj ", false},  {2, "qxj", true},
        {1, "qxj", false}, {1, "s3cre", false}, {1, "s3cret", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TOnlyInputPWD_F prompt;
        prompt.setProperty("PwdMode", c.mode);
        prompt.ePassword->setText(c.typed);
        if (!c.accepted)
            messages.port.answer(ui::AnswerOk);
        // F5 submits. A rejection shows one box and selects the typed text so a new try replaces
        // it.
        QTest::keyClick(&prompt, Qt::Key_F5);
        EXPECT_EQ(prompt.property("PwdOK").toBool(), c.accepted);
        EXPECT_EQ(messages.port.shown.size(), c.accepted ? 0 : 1);
        if (!c.accepted) {
            EXPECT_EQ(messages.port.shown.first().text, "密码不正确！");
            EXPECT_EQ(prompt.ePassword->selectedText(), c.typed) << "the edit is ready for a new try";
        }
        messages.port.shown.clear();
    }
}

TEST(MaintRegister, TheMenuFindsTheConsoleByClassName) {
    registerMaint();
    // The dynamic_cast checks that each registered class name creates its own concrete form type.
    EXPECT_TRUE(dynamic_cast<TOnlyInputPWD_F*>(bindings().forms.create("TOnlyInputPWD_F").get()));
    EXPECT_TRUE(dynamic_cast<TSqlFix_F*>(bindings().forms.create("TSqlFix_F").get()));
}

} // namespace
