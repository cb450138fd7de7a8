/*
 * Checks the SQL text that the helpers build around a statement for each database kind set in
 * TrSetup.DBKind. For SQL Server, ExecSQLText wraps the statement in an XACT_ABORT transaction
 * that ends by selecting 0. ReturningNoText builds the same text with a blank at each end.
 * ReturningNoTarget tells from the text which returned field a statement yields. For Firebird, a
 * statement goes into an EXECUTE BLOCK only when a semicolon stands outside string literals,
 * quoted names and comments, and the body of the block then ends with one.
 */
#include "core/sql/SqlWrap.h"
#include "core/records/TrSetup.h"
#include "support/TempWorkstation.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(SqlWrap, SqlServerTextsOfTheHelpers) {
    TempWorkstation ws;
    // DBKind selects the dialect the helpers build for, and "SQL" picks the SQL Server wrapping.
    TrSetup.DBKind = "SQL";
    // The semicolon inside the literal leaves the SQL Server text unchanged, because the statement
    // is embedded as it stands.
    const QString sql = "insert into T values ('a;b')";
    EXPECT_EQ(TMVars::ExecSQLText(sql),
              "SET XACT_ABORT ON begin tran insert into T values ('a;b') commit tran select 0");
    EXPECT_EQ(TMVars::ReturningNoText(sql),
              " SET XACT_ABORT ON begin tran insert into T values ('a;b') commit tran select 0 ");

    using TMVars::ReturnedField;
    // The last text differs from the first only in having no blank after "@NewNo", so the match
    // depends on that trailing blank.
    const std::pair<QString, ReturnedField> targets[] = {
        {"declare @NewNo varchar(20) exec P_No @NewNo out select @NewNo select 1", ReturnedField::NewNo},
        {" exec P_gRecHis 'A'", ReturnedField::NewNo},
        {"insert into aMaterial values (1) select @MateID ", ReturnedField::NewNo2},
        {"insert into T values (1) select @NewNo",
         ReturnedField::None}, // no blank behind: not the numbering SQL
    };
    // Streaming the text names the failing case in the output.
    for (const auto& [text, field] : targets)
        EXPECT_EQ(TMVars::ReturningNoTarget(text), field) << text.toStdString();
}

TEST(SqlWrap, FirebirdWrapsOnlyForASeparatorOutsideLiteralsAndEndsTheBodyWithOne) {
    TempWorkstation ws;
    TrSetup.DBKind = "FB";
    // The first two inputs hold semicolons only inside single-quoted literals, one with a doubled
    // apostrophe, or inside double-quoted names, so they come back unchanged. The third and fourth
    // are wrapped with their outer blanks trimmed. A final semicolon is added only when one is
    // missing, so "...('x;y'); " keeps a single semicolon.
    const std::pair<QString, QString> cases[] = {
        {"update T set N='a;b' where C='x'", "update T set N='a;b' where C='x'"},
        {"update T set N='it''s;' where C=\"A;B\"", "update T set N='it''s;' where C=\"A;B\""},
        {"insert into T values (1); insert into T values (2)",
         "EXECUTE BLOCK AS begin insert into T values (1); insert into T values (2); SUSPEND; end"},
        {" insert into T values ('x;y'); ",
         "EXECUTE BLOCK AS begin insert into T values ('x;y'); SUSPEND; end"},
        // Comments: an apostrophe in one opens no literal, a ";" in one separates nothing.
        {"insert into T values (1); -- it's the first\ninsert into T values (2)",
         "EXECUTE BLOCK AS begin insert into T values (1); -- it's the first\ninsert into T values (2); "
         "SUSPEND; "
         "end"},
        {"/* don't */ insert into T values (1); insert into T values (2)",
         "EXECUTE BLOCK AS begin /* don't */ insert into T values (1); insert into T values (2); SUSPEND; "
         "end"},
        {"update T set N='x' -- a;b", "update T set N='x' -- a;b"},
        {"update T set N='x' /* a;b */", "update T set N='x' /* a;b */"},
        {"update T set N='--;' where C='/*'", "update T set N='--;' where C='/*'"},
    };
    for (const auto& [sql, text] : cases)
        EXPECT_EQ(TMVars::ExecSQLText(sql), text);
    // ReturningNoText builds the block even for a text with no semicolon. It declares RltNo as the
    // returned varchar and ends the assignment with a semicolon.
    EXPECT_EQ(TMVars::ReturningNoText("RltNo = '5'"),
              "EXECUTE BLOCK RETURNS (RltNo varchar(20)) AS begin RltNo = '5'; SUSPEND; end");
}

} // namespace
