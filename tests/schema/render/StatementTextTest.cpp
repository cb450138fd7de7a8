// SQL Server statement text of the probes and renderers; the forms the
// upgrade writes are quoted from its own examples.

#include "schema/render/Probes.h"
#include "schema/render/SeedSql.h"
#include "schema/render/TableSql.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace schema;

namespace {

// One expected text: name labels a failure, and expected is UTF-8 and converted before the
// compare.
struct TextCase {
    const char* name;
    QString actual;
    const char* expected;
};

} // namespace

// SQL Server probes are "if" guards placed in front of a statement. Firebird probes are count
// queries, with names upper-cased as that catalogue stores them.
TEST(StatementText, ProbesReadAsTheUpgradeWritesThem) {
    const TextCase cases[] = {
        {"table", probe::sqlServerTableMissing("aIndent"),
         "if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[aIndent]') and "
         "OBJECTPROPERTY(id, N'IsUserTable') = 1)"},
        {"column of a table", probe::sqlServerColumnMissing("aClient", "Biz_Range"),
         "if (select count(*) from syscolumns where name = 'Biz_Range' and id = "
         "object_id(N'[dbo].[aClient]')) = 0"},
        {"key", probe::sqlServerKeyMissing("PK_aOutMemo"),
         "if (select count(*) from sysobjects where name = 'PK_aOutMemo' and xtype='PK') = 0"},
        {"index", probe::sqlServerIndexMissing("idx_aMaterial1"),
         "if (select count(*) from sysindexes where name = 'idx_aMaterial1') = 0"},
        {"code row", probe::sqlServerRowMissing("cAmtMode", "AmtMode_ID=0"),
         "if (select count(*) from cAmtMode where AmtMode_ID=0) = 0"},
        {"firebird table, upper-cased", probe::firebirdTableCount("aIndent"),
         "select count(*) from RDB$RELATIONS where RDB$SYSTEM_FLAG = 0 and RDB$RELATION_NAME='AINDENT'"},
        {"firebird column", probe::firebirdColumnCount("aClient", "Biz_Range"),
         "select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME ='ACLIENT' and RDB$FIELD_NAME "
         "='BIZ_RANGE'"},
        {"firebird procedure", probe::firebirdProcedureCount("P_gRecHis"),
         "select count(*) from RDB$PROCEDURES where RDB$SYSTEM_FLAG = 0 and RDB$PROCEDURE_NAME='P_GRECHIS'"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(c.actual, QString::fromUtf8(c.expected)) << c.name;
}

// Input_Time refuses nulls but is marked Added, and the "added column" case shows what that
// changes.
TEST(StatementText, ColumnsIndexesAndKeysOfSqlServer) {
    const Table table{.name = "aBill",
                      .columns = {{"ComUnit_ID", varchar(15), Nulls::Refused},
                                  {"List_No", Int, Nulls::Refused},
                                  {"Amount", Float},
                                  {"Input_Time", TinyInt, Nulls::Refused, Change::Added}},
                      .key = {"ComUnit_ID", "List_No"},
                      .installedOn = OnNeither,
                      .chainCreates = OnBoth};
    // value(0) gives a default step if none was rendered, so a missing step fails as a text
    // mismatch rather than an out-of-range access. The key becomes PK_<table>, clustered. The
    // widen guard runs only while the stored length is below the new width.
    const TextCase cases[] = {
        {"create with clustered key", createTable(table, DbKind::SqlServer).value(0).sql,
         "if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[aBill]') and "
         "OBJECTPROPERTY(id, N'IsUserTable') = 1)\n"
         "begin\n"
         "  create table [dbo].[aBill] (\n"
         "    [ComUnit_ID] varchar(15) not null,\n"
         "    [List_No] int not null,\n"
         "    [Amount] float null,\n"
         "    [Input_Time] tinyint not null\n"
         "  )\n"
         "  alter table [dbo].[aBill] add constraint [PK_aBill] primary key clustered ([ComUnit_ID], "
         "[List_No])\n"
         "end"},
        // An added column must accept the rows the table already holds.
        {"added column", addColumn(table, table.columns[3], DbKind::SqlServer).sql,
         "if (select count(*) from syscolumns where name = 'Input_Time' and id = "
         "object_id(N'[dbo].[aBill]')) = 0\n"
         "  alter table [dbo].[aBill] add [Input_Time] tinyint null"},
        {"widened column",
         widenColumn(table, {"Remark", varchar(100), Nulls::Allowed, Change::Widened}, DbKind::SqlServer).sql,
         "if (select count(*) from syscolumns where name = 'Remark' and id = object_id(N'[dbo].[aBill]') "
         "and length < 100) <> 0\n"
         "  alter table [dbo].[aBill] alter column [Remark] varchar(100) null"},
        {"index", createIndex({"idx_aMaterial1", "aMaterial", "M_Abbr"}, DbKind::SqlServer).sql,
         "if (select count(*) from sysindexes where name = 'idx_aMaterial1') = 0\n"
         "  create index [idx_aMaterial1] on [dbo].[aMaterial] ([M_Abbr])"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(c.actual, QString::fromUtf8(c.expected)) << c.name;
}

// Seeds are quoted with the apostrophe doubled. On SQL Server, one step holds every admitted row,
// each behind its own "if" guard. With product kind '7', the row gated to DrugProducts is left out
// of the Firebird steps.
TEST(StatementText, SeedRowsAreGuardedQuotedAndGatedByProduct) {
    const Table table{.name = "cNote",
                      .columns = {{"Note_ID", Int, Nulls::Refused}, {"Note_Name", varchar(20)}},
                      .key = {"Note_ID"},
                      .installedOn = OnBoth,
                      .chainCreates = OnNeither,
                      .seedColumns = {"Note_ID", "Note_Name"},
                      .seeds = {{{"-1", "it's"}}, {{"2", "药品"}, DrugProducts}}};
    EXPECT_EQ(insertSeeds(table, DbKind::SqlServer, '1').value(0).sql,
              QString::fromUtf8("if (select count(*) from cNote where Note_ID=-1) = 0 "
                                "insert into cNote(Note_ID,Note_Name) values(-1,'it''s')\n"
                                "if (select count(*) from cNote where Note_ID=2) = 0 "
                                "insert into cNote(Note_ID,Note_Name) values(2,'药品')"));
    // The Firebird step carries its guard apart, as a count query in probe, with the bare insert
    // in sql.
    const Steps firebird = insertSeeds(table, DbKind::Firebird, '7');
    ASSERT_EQ(firebird.size(), 1) << "the drug row stays out of other products";
    EXPECT_EQ(firebird[0].probe, "select count(*) from cNote where Note_ID=-1");
    EXPECT_EQ(firebird[0].sql, "insert into cNote(Note_ID,Note_Name) values(-1,'it''s')");
}

// The identity flag applies only to SQL Server's text, where Firebird gives a plain int. Firebird
// quotes Statement upper-cased as a keyword, both in create and in add. The table has no key, so
// no constraint follows the columns.
TEST(StatementText, IdentityOnlyWhereSqlServerNumbersAndKeywordNamesQuotedOnFirebird) {
    const Table table{
        .name = "rNote",
        .columns = {{.name = "ListNo", .type = Int, .nulls = Nulls::Refused, .identityOnSqlServer = true},
                    {"Statement", varchar(200)}},
        .installedOn = OnFirebird,
        .chainCreates = OnSqlServer};
    EXPECT_TRUE(createTable(table, DbKind::SqlServer)
                    .value(0)
                    .sql.contains("[ListNo] int identity(1,1) not null,\n    [Statement] varchar(200) null"));
    EXPECT_EQ(createTable(table, DbKind::Firebird).value(0).sql,
              "create table rNote (\n  ListNo int not null,\n  \"STATEMENT\" varchar(200)\n)");
    EXPECT_EQ(addColumn(table, table.columns[1], DbKind::Firebird).sql,
              "alter table rNote add \"STATEMENT\" varchar(200)");
}
