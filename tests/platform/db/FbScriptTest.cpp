/*
 * Tests db::splitFirebirdScript, which cuts a script into statements at its terminator, and
 * db::runFirebirdScript, which runs those statements on a connection and reports the first that
 * fails. The split cases show that a terminator inside a quoted literal, a quoted identifier or a
 * comment ends nothing, that comments are dropped and each statement is trimmed of spaces and its
 * terminator, and that a last statement needs no terminator. SET TERM changes the terminator; SET
 * SQL DIALECT, SET TERM and COMMIT WORK give no statement, while SET GENERATOR does.
 */
#include "platform/db/FbScript.h"
#include "support/TempDatabase.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    const char* name;
    QString script;
    QStringList statements;
};

class SplitTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, FindsTheStatements) {
    EXPECT_EQ(db::splitFirebirdScript(GetParam().script), GetParam().statements);
}

// Each test takes its name from the case's name field, so every name has to be a valid test
// identifier.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitTest,
    testing::Values(
        SplitCase{"Plain",
                  "create table A (X integer);\ninsert into A values (1) ; ",
                  {"create table A (X integer)", "insert into A values (1)"}},
        SplitCase{"LastWithoutTerminator", "select 1 from RDB$DATABASE", {"select 1 from RDB$DATABASE"}},
        SplitCase{"SemicolonInLiteralAndIdentifier",
                  "insert into \"A;B\" values ('x;''y;');",
                  {"insert into \"A;B\" values ('x;''y;')"}},
        SplitCase{
            "Comments",
            "-- lead; comment\ninsert into A values (1); /* block; ' comment */ insert into A values (2);",
            {"insert into A values (1)", "insert into A values (2)"}},
        SplitCase{"SetTermAndSessionCommands",
                  "SET SQL DIALECT 3;\nSET TERM ^ ;\ncreate procedure P as begin exit; end^\nSET TERM ; ^\n"
                  "commit work;\nset generator G to 5;",
                  {"create procedure P as begin exit; end", "set generator G to 5"}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

TEST(FbScript, CreatesAndRunsAProcedureAndStopsAtTheFirstFailure) {
    TempDatabase database;
    const QString script = "create table A (X integer);\n"
                           "SET TERM !! ;\n"
                           "create procedure P_ADD (N integer) as\n"
                           "begin\n"
                           "  insert into A values (:N); -- a comment; with a terminator\n"
                           "end!!\n"
                           "SET TERM ; !!\n"
                           "execute procedure P_ADD(7);\n"
                           "execute procedure P_ADD('x');\n"
                           "execute procedure P_ADD(8);\n";
    // The semicolons of the procedure body, including the one in its trailing comment, stay inside
    // the statement because the terminator is !! there; the call with 'x' is the failure reported,
    // with its terminator trimmed.
    const auto failure = db::runFirebirdScript(database.connection(), script);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->statement, "execute procedure P_ADD('x')");
    EXPECT_TRUE(failure->error.contains("conversion error")) << failure->error.toStdString();
    // A list of just "7" shows that the first call's insert is kept and that P_ADD(8) never ran.
    EXPECT_EQ(database.committedValue("select list(X) from A").toString(), "7");
}

} // namespace
