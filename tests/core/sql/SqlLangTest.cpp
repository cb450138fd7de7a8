/*
 * Checks the SQL dialect table TSQLLang and the fragment builders for the two database kinds.
 * useKind sets TrSetup.DBKind and refills the table, so each expectation depends on the kind set
 * just before it. fields() lists ten entries in a fixed order that matches the expected lists.
 */
#include "core/sql/SqlLang.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlBatch.h"
#include "core/sql/SqlWrap.h"
#include "support/TempWorkstation.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

void useKind(const QString& kind) {
    TrSetup.DBKind = kind;
    TDBVar::FillSqlLang();
}

QStringList fields() {
    const TSQLLangRecord& l = TSQLLang;
    return {l.StmtSeparator, l.EmptyDate, l.ExecWord,  l.FirstRowsWord, l.CurrentDate,
            l.ClearTable,    l.ArgsOpen,  l.ArgsClose, l.DateTimeType,  l.TrimFunc};
}

TEST(SqlLang, FillsEveryFieldForTheKindAndASecondFillKeepsNothingOfTheFirst) {
    TempWorkstation ws;
    const QStringList firebird = {
        ";", "1900-01-01", " EXECUTE PROCEDURE ", " FIRST ", " CURRENT_DATE ", " delete from ",
        "(", ")",          "TIMESTAMP",           " trim "};
    const QStringList sqlServer = {"", "", " exec ",   " top ",  " getdate() ", " truncate table ",
                                   "", "", "datetime", " ltrim "};
    // The kinds are filled in the order FB, SQL, empty, FB. A Firebird value left over from an
    // earlier fill would break the SQL Server comparison, so this shows each fill sets every
    // field.
    useKind("FB");
    EXPECT_EQ(fields(), firebird);
    useKind("SQL");
    EXPECT_EQ(fields(), sqlServer);
    useKind("");
    EXPECT_EQ(fields(), sqlServer) << "anything but FB is SQL Server";
    useKind("FB");
    EXPECT_EQ(fields(), firebird);
}

struct BuilderCase {
    const char* name;
    std::function<QString()> build;
    QString sqlServer;
    QString firebird;
};

TEST(SqlLang, BuildersGiveEachKindsFragment) {
    TempWorkstation ws;
    // DigitNumOfNum sets the scale of the quantity cast: "3" gives numeric(18,3) for both kinds.
    TSysPara.DigitNumOfNum = "3";
    const BuilderCase cases[] = {
        {"substring", [] { return TDBVar::BuildSubstringArgs("Bill_No", 3, 8); }, "Bill_No,3,8",
         "Bill_No from 3 for 8"},
        {"cast", [] { return TDBVar::BuildCastExpr("In_Num", "varchar(20)"); },
         " convert(varchar(20),In_Num) ", " CAST(In_Num as varchar(20)) "},
        {"date text", [] { return TDBVar::BuildDateTextExpr(10, "In_Date"); },
         " convert(char(10),In_Date,21) ", " CAST(substring(In_Date from 1 for 10) as char(10)) "},
        {"year", [] { return TDBVar::BuildDatePartExpr("yyyy", "D"); }, " datepart(yyyy,D) ",
         " EXTRACT(YEAR from D) "},
        {"month", [] { return TDBVar::BuildDatePartExpr("m", "D"); }, " datepart(m,D) ",
         " EXTRACT(MONTH from D) "},
        {"day", [] { return TDBVar::BuildDatePartExpr("dd", "D"); }, " datepart(dd,D) ",
         " EXTRACT(DAY from D) "},
        {"capital MM passes", [] { return TDBVar::BuildDatePartExpr("MM", "D"); }, " datepart(MM,D) ",
         " EXTRACT(MM from D) "},
        {"length", [] { return TDBVar::GetLengthFunction(); }, " len ", " CHAR_LENGTH "},
        {"blank date", [] { return TMVars::DateTextOrEmptyDate("   "); }, "   ", "1900-01-01"},
        {"date kept", [] { return TMVars::DateTextOrEmptyDate("2006-01-02"); }, "2006-01-02", "2006-01-02"},
        {"quantity cast", [] { return TDBVar::CastToQuantityNumeric("sum(In_Num)"); },
         "cast(sum(In_Num) as numeric(18,3))", "cast(sum(In_Num) as numeric(18,3))"},
    };
    // Each builder runs under both kinds in turn, so its result must follow the kind set just
    // before the call. A capital MM passes through unchanged for Firebird as well.
    for (const BuilderCase& c : cases) {
        useKind("SQL");
        EXPECT_EQ(c.build(), c.sqlServer) << c.name;
        useKind("FB");
        EXPECT_EQ(c.build(), c.firebird) << c.name;
    }
}

TEST(SqlLang, BatchSeparatesStatementsOnlyOnFirebird) {
    TempWorkstation ws;
    useKind("SQL");
    TMVars::SqlBatch batch;
    // On SQL Server, all 60 adds stay in the text with no separator, past the 50 at which Firebird
    // would run the batch.
    for (int i = 0; i < 60; ++i)
        ASSERT_TRUE(batch.add(" delete from T"));
    EXPECT_EQ(batch.text(), QString(" delete from T").repeated(60)) << "SQL Server never flushes on its own";
    useKind("FB");
    TMVars::SqlBatch firebird;
    firebird.add(" delete from T");
    EXPECT_EQ(firebird.text(), " delete from T;");
    // ExecSQLText wraps the separated Firebird batch in an EXECUTE BLOCK that ends with SUSPEND.
    EXPECT_EQ(TMVars::ExecSQLText(firebird.text()), "EXECUTE BLOCK AS begin delete from T; SUSPEND; end");
}

} // namespace
