// Cutting a file into statements, the statement check and the SQL Server
// portions, without a database.

#include "maint/Exchange/ExchangeReader.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlWrap.h"
#include "maint/Exchange/ExchangeWriter.h"

#include <gtest/gtest.h>

namespace {

// DBKind is a global setting. It is set to FB for each test and cleared in the destructor so it
// does not leak into other tests; the SQL Server test sets MS and relies on that clearing.
class ExchangeReader : public testing::Test {
  protected:
    ExchangeReader() { TrSetup.DBKind = "FB"; }
    ~ExchangeReader() override { TrSetup.DBKind.clear(); }
};

// The name is passed as a ready SQL literal, so cases can put raw or broken quoting into it. %1
// appears twice, and both occurrences take the id.
QString colourRow(int id, const QString& name) {
    return QString(
               " delete from cColor where 1=1  and Color_ID='%1';  insert into cColor(Color_ID,Color_Name) "
               "Values('%1',%2); ")
        .arg(id)
        .arg(name);
}

// The first literal carries a semicolon, delete and if; the second carries a doubled quote.
// Neither may cut a statement, so two rows give four statements, each trimmed and ending in a
// plain ';'. A plain insert is not conditional, even with if inside a literal.
TEST_F(ExchangeReader, SeparatorsInsideLiteralsDoNotCutAStatement) {
    const QString text = " /*01*/ " + colourRow(1, "'a; b delete x if y'") + colourRow(2, "'Tom''s'");
    const QList<exchange::FileStatement> statements = exchange::splitStatements(text);
    ASSERT_EQ(statements.size(), 4);
    EXPECT_EQ(statements[1].text,
              "insert into cColor(Color_ID,Color_Name) Values('1','a; b delete x if y');");
    EXPECT_EQ(statements[3].text, "insert into cColor(Color_ID,Color_Name) Values('2','Tom''s');");
    EXPECT_FALSE(statements[1].conditional);
    EXPECT_TRUE(exchange::statementsAllowed(statements, exchange::FileKind::Code));
}

TEST_F(ExchangeReader, OnlyTheShapesTheExportsWriteAreAllowed) {
    struct Case {
        const char* name;
        exchange::FileKind kind;
        QString text;
        bool allowed;
    };
    // Built by the writer the exports use, so the reader is tested against exactly what the writer
    // makes.
    const QString block = exchange::BuildFinanceUpsertText(SqlDialect::Firebird, "aOutMemo", "'01'", "'CK1'",
                                                           "2", {"'5'"}, "ComUnit_ID,Order_ID", "'01','2'");
    // An insert may name only columns the table has, with one quoted value per column. A delete
    // names its row by leading key columns, and a bare 1=1 passes for sPara. A cComUnit level
    // update passes in an upload with level '02' but not in a code file or with level '01'. The
    // finance upsert passes in a head-finance file as written. Trailing text without a terminator,
    // or a comment after the marker, is refused.
    const Case cases[] = {
        {"delete and insert", exchange::FileKind::Code, colourRow(1, "'x'"), true},
        {"drop table", exchange::FileKind::Code, colourRow(1, "'x'") + " drop table cColor; ", false},
        {"update of the operators", exchange::FileKind::BranchData,
         " update sOperator set Pwd='' where 1=1 ; ", false},
        {"statement after a closing quote", exchange::FileKind::Code,
         colourRow(1, "'x'); update sOperator set Pwd=''; --'"), false},
        {"table of another file kind", exchange::FileKind::Code,
         " delete from aAuditor where 1=1  and ComUnit_ID='01'; ", false},
        {"column the table does not have", exchange::FileKind::Code,
         " insert into cColor(Color_ID,Pwd) Values('1','x'); ", false},
        {"fewer values than columns", exchange::FileKind::Code,
         " insert into cColor(Color_ID,Color_Name) Values('1'); ", false},
        {"unquoted value", exchange::FileKind::Code,
         " insert into cColor(Color_ID,Color_Name) Values(1,'x'); ", false},
        {"unit level in an upload", exchange::FileKind::BranchData,
         " update cComUnit set ComUnit_Level='02' where ComUnit_ID='01' ; ", true},
        {"unit level in a code file", exchange::FileKind::Code,
         " update cComUnit set ComUnit_Level='02' where ComUnit_ID='01' ; ", false},
        {"other unit level", exchange::FileKind::BranchData,
         " update cComUnit set ComUnit_Level='01' where ComUnit_ID='01' ; ", false},
        {"finance upsert", exchange::FileKind::HeadFinance, block + block, true},
        {"finance upsert in a code file", exchange::FileKind::Code, block, false},
        {"upsert with a statement slipped in", exchange::FileKind::HeadFinance,
         QString(block).replace(" end else", " update sOperator set Pwd=''; end else"), false},
        {"unterminated rest", exchange::FileKind::Code,
         colourRow(1, "'x'") + " delete from cColor where 1=1 ", false},
        {"comment after the marker", exchange::FileKind::Code, " /*01*/ " + colourRow(1, "'x'") + "/* x */",
         false},
        // A delete names the row by the leading columns the export writes;
        // only the key-less sPara is emptied with a bare 1=1.
        {"emptying the outbound rows of an upload", exchange::FileKind::BranchData,
         " delete from aOutMemo where 1=1 ; ", false},
        {"emptying the goods in a code file", exchange::FileKind::Code, " delete from aMaterial where 1=1 ; ",
         false},
        {"emptying the clients of a remote warehouse", exchange::FileKind::RemoteWarehouse,
         " delete from aClient where 1=1 ; ", false},
        {"a client by its unit alone", exchange::FileKind::RemoteWarehouse,
         " delete from aClient where 1=1  and ComUnit_ID='01'; ", false},
        {"a client by unit and number", exchange::FileKind::RemoteWarehouse,
         " delete from aClient where 1=1  and COMUNIT_ID='01' and CLIENT_ID='7'; ", true},
        {"the key-less parameters", exchange::FileKind::BranchData, " delete from sPara where 1=1 ; ", true},
        {"a stock-in row without its bill", exchange::FileKind::BranchData,
         " delete from aAuditor where 1=1  and ComUnit_ID='01' and List_No='3'; ", false},
        {"a distributed stock-in row under the unit filter", exchange::FileKind::Distribution,
         " delete from aAuditor where ComUnit_ID='02'  and ComUnit_ID='02' and List_No='3' and "
         "InWare_No='R1'; ",
         true},
        {"a small class without middle classes", exchange::FileKind::Code,
         " delete from cMaterialTinyType where 1=1  and MaterialBigType_ID='01' and "
         "MaterialTinyType_ID='02'; ",
         true},
        {"an upserted table deleted in a finance file", exchange::FileKind::HeadFinance,
         " delete from aOutMemo where 1=1  and ComUnit_ID='01' and Order_ID='1'; ", false},
    };
    // The case name identifies which rule failed.
    for (const Case& c : cases)
        EXPECT_EQ(exchange::statementsAllowed(exchange::splitStatements(c.text), c.kind), c.allowed)
            << c.name;
}

// Whole needs the announcement plus a closing count equal to the statements read. Fewer
// statements, or no closing line after the announcement, give Cut, and no announcement gives
// Unmarked. A count inside a literal is no closing line even after a newline, so that file is Cut
// with the insert as its fifth statement.
TEST_F(ExchangeReader, TheClosingLineTellsAWholeFileFromACutOne) {
    const QString rows = colourRow(1, "'a'") + "\r\n" + colourRow(2, "'b'") + "\r\n";
    struct Case {
        const char* name;
        QString text;
        exchange::FileText::End end;
        int statements;
    };
    const QString announced = " /*01*/ " + exchange::countAnnouncement() + "\r\n";
    const Case cases[] = {
        {"whole", announced + rows + exchange::closingLine(4) + "\r\n", exchange::FileText::End::Whole, 4},
        {"a row lost", announced + colourRow(1, "'a'") + "\r\n" + exchange::closingLine(4) + "\r\n",
         exchange::FileText::End::Cut, 2},
        {"cut after a whole statement", announced + rows.left(rows.indexOf("; ") + 2),
         exchange::FileText::End::Cut, 1},
        {"of an older program", " /*01*/ \r\n" + rows, exchange::FileText::End::Unmarked, 4},
        {"a count inside a value",
         announced + rows + " insert into cColor(Color_ID) Values('\n/*COUNT 5*/'); ",
         exchange::FileText::End::Cut, 5},
    };
    for (const Case& c : cases) {
        const exchange::FileText file = exchange::readFileText(c.text);
        EXPECT_EQ(file.end, c.end) << c.name;
        EXPECT_EQ(file.statements.size(), c.statements) << c.name;
    }
}

// Both administrator rows, including 'admin ' with its trailing space, are emptied, and so is the
// 0001 delete. The 0001 insert becomes an update of name and group plus an insert with an empty
// PWD for a missing operator, so the file's password text never reaches the table.
TEST_F(ExchangeReader, OperatorsArriveWithoutTheirPasswordsAndNeverAsTheAdministrator) {
    const auto row = [](const QString& id, const QString& pwd) {
        return " delete from sOperator where 1=1  and OPERATOR_ID='" + id +
               "';  insert into sOperator(OPERATOR_ID,OPERATOR_NAME,PWD,GROUP_ID) Values('" + id +
               "','张三','" + pwd + "','G1'); ";
    };
    const QString text =
        " /*01*/ " + row("ADMIN", "") + row("admin ", "x") + row("0001", "$pbkdf2-sha256$1$a$b");
    const QList<exchange::FileStatement> read = exchange::splitStatements(text);
    // An operator's delete-and-insert pair is allowed in an upload, unlike an update of sOperator.
    ASSERT_TRUE(exchange::statementsAllowed(read, exchange::FileKind::BranchData));
    const QString update =
        "update sOperator set OPERATOR_NAME='张三',GROUP_ID='G1' where Operator_ID='0001'; ";
    const QString insert =
        "insert into sOperator(OPERATOR_ID,OPERATOR_NAME,PWD,GROUP_ID) select '0001','张三','','G1'";
    const QString missing = " where not exists (select Operator_ID from sOperator where Operator_ID='0001');";
    struct Case {
        SqlDialect dialect;
        QString sql;
    };
    // Firebird needs rdb$database as a one-row source for a select without a table; the SQL Server
    // form has none.
    const Case cases[] = {{SqlDialect::Firebird, update + insert + " from rdb$database" + missing},
                          {SqlDialect::SqlServer, update + insert + missing}};
    for (const Case& c : cases) {
        const QList<exchange::FileStatement> guarded = exchange::withoutOperatorPasswords(read, c.dialect);
        // Six statements remain, so positions match the input: five empty ones, then the combined
        // SQL.
        ASSERT_EQ(guarded.size(), 6);
        QStringList texts;
        for (const exchange::FileStatement& statement : guarded)
            texts << statement.text;
        EXPECT_EQ(texts, QStringList({"", "", "", "", "", c.sql}));
        EXPECT_TRUE(guarded[4].rowStart) << "the row still counts in the SQL Server portions";
    }
}

TEST_F(ExchangeReader, FirebirdBlocksHoldAtMost200TableReferences) {
    const QString block = exchange::BuildFinanceUpsertText(SqlDialect::Firebird, "aOutMemo", "'01'", "'CK1'",
                                                           "2", {"'5'"}, "ComUnit_ID,Order_ID", "'01','2'");
    QList<exchange::Portion> blocks =
        exchange::firebirdBlocks(exchange::splitStatements(" /*01*/ " + colourRow(1, "'; if '") + block));
    ASSERT_EQ(blocks.size(), 1);
    EXPECT_EQ(blocks[0].sql,
              "EXECUTE BLOCK AS begin delete from cColor where 1=1  and Color_ID='1'; insert into "
              "cColor(Color_ID,Color_Name) Values('1','; if '); " +
                  block.trimmed() + " end");

    // 150 rows make 300 statements, which split into two blocks. The first holds 200 statements
    // and ends where statement 200 ends, and the second ends with the last statement.
    QString text;
    for (int row = 1; row <= 150; ++row)
        text += colourRow(row, "'x'");
    const QList<exchange::FileStatement> statements = exchange::splitStatements(text);
    blocks = exchange::firebirdBlocks(statements);
    ASSERT_EQ(blocks.size(), 2);
    EXPECT_EQ(blocks[0].sql.count("; "), 200);
    EXPECT_EQ(blocks[0].end, statements[199].end);
    EXPECT_EQ(blocks[1].end, statements.last().end);
}

// Each row's delete and insert, and each upsert block, form one transaction portion, which gives
// four portions here. The test records what TMVars::ExecSQLText returns for each.
TEST_F(ExchangeReader, SqlServerRunsEachDeleteWithItsInsert) {
    TrSetup.DBKind = "MS";
    const QString block =
        exchange::BuildFinanceUpsertText(SqlDialect::SqlServer, "aOutMemo", "'01'", "'CK if 1'", "2", {"'5'"},
                                         "ComUnit_ID,Order_ID", "'01','2'");
    const QList<exchange::FileStatement> statements =
        exchange::splitStatements(" /*01*/ " + colourRow(1, "' if '") + colourRow(2, "'b'") + block + block);
    ASSERT_EQ(statements.size(), 6);
    // The ' if ' in row 1 and 'CK if 1' inside the upsert show that if within a literal neither
    // starts nor breaks a conditional. The block stays one statement despite its inner separators.
    EXPECT_TRUE(statements[4].conditional);
    EXPECT_EQ(statements[4].text.trimmed(), block.trimmed());
    QStringList ran;
    ASSERT_TRUE(exchange::runUpsertReader(statements, 1000, [&ran](const QString& sql) {
        ran << TMVars::ExecSQLText(sql);
        return true;
    }));
    ASSERT_EQ(ran.size(), 4);
    EXPECT_EQ(ran[0],
              "SET XACT_ABORT ON begin tran delete from cColor where 1=1  and Color_ID='1'; insert into "
              "cColor(Color_ID,Color_Name) Values('1',' if ');  commit tran select 0");
    EXPECT_EQ(ran[3], "SET XACT_ABORT ON begin tran " + block.trimmed() + " commit tran select 0");
}

// Rows are counted by their deletes. 10 rows give one batch, 11 give 10 and 1, and 25 give 10, 10
// and 5, as (rows+9)/10 and rows%10 express. The value 'delete' is never followed by ' from', so
// it adds nothing to the count and must not start a row.
TEST_F(ExchangeReader, SqlServerRunsTheRowsOfTenDeletesInOneBatch) {
    for (int rows : {10, 11, 25}) {
        QString text = " /*01*/ ";
        for (int row = 1; row <= rows; ++row)
            text += colourRow(row, "'delete'");
        QStringList batches;
        ASSERT_TRUE(
            exchange::runTenRowReader(exchange::splitStatements(text), text.size(), [&](const QString& sql) {
                batches << sql;
                return true;
            }));
        ASSERT_EQ(batches.size(), (rows + 9) / 10) << rows;
        EXPECT_EQ(batches[0].count("delete from"), 10) << rows;
        EXPECT_EQ(batches.last().count("delete from"), rows % 10 ? rows % 10 : 10) << rows;
        // The first batch begins at the first delete, without the marker or the leading space.
        EXPECT_TRUE(batches[0].startsWith("delete from cColor where 1=1  and Color_ID='1'; insert into"))
            << rows;
    }
}

// The callback succeeds on its first call and fails on its second. The reader then returns false
// and never makes a third call, although 25 rows would need three batches.
TEST_F(ExchangeReader, AFailingPortionEndsTheReading) {
    QString text;
    for (int row = 1; row <= 25; ++row)
        text += colourRow(row, "'a'");
    int calls = 0;
    EXPECT_FALSE(exchange::runTenRowReader(exchange::splitStatements(text), text.size(),
                                           [&calls](const QString&) { return ++calls < 2; }));
    EXPECT_EQ(calls, 2);
}

// Whole-table deletes and inserts of aMaterial pass, even with a semicolon inside a literal. A
// where clause, sOperator rows, two statements on one line, drop and an update of sPaEx are
// refused.
TEST(SeriesScript, OnlyWholeTableDeletesAndInsertsOfTheSeriesTables) {
    struct Case {
        const char* line;
        bool allowed;
    };
    const Case cases[] = {
        {"delete from aMaterial;", true},
        {"insert into aMaterial(Material_ID,Material_Name)Values('M1','a;b');", true},
        {"delete from aMaterial where 1=1;", false},
        {"delete from sOperator;insert into sOperator(Operator_ID)Values('X');", false},
        {"drop table aMaterial;", false},
        {"update sPaEx set Para_Name='1';", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(exchange::scriptLineAllowed(QString::fromUtf8(c.line)), c.allowed) << c.line;
}

} // namespace
