// The renderers' Firebird statements run on the embedded engine, on a copy of
// a template database with a small table of its own.

#include "schema/render/Probes.h"
#include "schema/render/TableSql.h"
#include "schema/upgrade/QtSqlRunner.h"
#include "schema/upgrade/RunSteps.h"
#include "support/db/Catalogue.h"

#include "support/QtPrinters.h"
#include "support/db/TestDatabase.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace schema;

namespace {

// A business table shaped as the later families' bills are.
const Table bill{.name = "aBill",
                 .columns = {{"ComUnit_ID", varchar(15), Nulls::Refused},
                             {"List_No", Int, Nulls::Refused},
                             {"Amount", Float},
                             {"Input_Time", TinyInt}},
                 .key = {"ComUnit_ID", "List_No"},
                 .installedOn = OnNeither,
                 .chainCreates = OnBoth};

// Each test gets a fresh TestDatabase with aBill created by the rendered Firebird steps. SetUp
// asserts, so a test never runs on a database that failed to open or lacks the table.
class FirebirdStatements : public testing::Test {
  protected:
    void SetUp() override {
        // An empty error text means the copy of the template database opened.
        ASSERT_EQ(database.error(), QString());
        ASSERT_TRUE(runSteps(createTable(bill, DbKind::Firebird), runner))
            << runner.lastError().toStdString();
    }

    TestDatabase database;
    // Built from database's connection; it works only because database is declared first and so is
    // constructed first.
    QtSqlRunner runner{database.connection()};
};

} // namespace

// The key (ComUnit_ID, List_No) lets two units share List_No 1 but refuses a second 1 under '01'.
// The exact compare shows Float keeps 123456.78 unrounded.
TEST_F(FirebirdStatements, TwoUnitsUseTheSameNumbersAndAmountsKeepTheirCents) {
    EXPECT_TRUE(runner.exec("insert into aBill(ComUnit_ID,List_No,Amount) values('01',1,123456.78)"));
    EXPECT_TRUE(runner.exec("insert into aBill(ComUnit_ID,List_No,Amount) values('02',1,0.1)"));
    EXPECT_FALSE(runner.exec("insert into aBill(ComUnit_ID,List_No,Amount) values('01',1,5)"));
    QSqlQuery query(database.connection());
    ASSERT_TRUE(query.exec("select Amount from aBill where ComUnit_ID='01'") && query.next());
    EXPECT_EQ(query.value(0).toDouble(), 123456.78);
}

// Firebird stores unquoted names upper-cased. The probes, which upper-case the name, count 1; the
// same query with the name as written counts 0. V_cCity comes from the template, and P_Probe is
// made here.
TEST_F(FirebirdStatements, MixedCaseNamesAreFoundOnlyUpperCased) {
    ASSERT_TRUE(runSteps({createIndex({"idx_aBill1", "aBill", "Amount"}, DbKind::Firebird)}, runner));
    ASSERT_TRUE(runner.exec("create procedure P_Probe returns (x int) as begin x = 1; suspend; end"));
    struct Case {
        const char* object;
        QString probe;
        QString mixedCase;
    };
    const Case cases[] = {
        {"table", probe::firebirdTableCount("aBill"),
         "select count(*) from RDB$RELATIONS where RDB$SYSTEM_FLAG = 0 and RDB$RELATION_NAME='aBill'"},
        {"column", probe::firebirdColumnCount("aBill", "List_No"),
         "select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME ='aBill' and RDB$FIELD_NAME "
         "='List_No'"},
        {"key", probe::firebirdKeyCount("PK_aBill_1"),
         "select count(*) from RDB$INDICES where RDB$INDEX_NAME='PK_aBill_1'"},
        {"index", probe::firebirdIndexCount("idx_aBill1"),
         "select count(*) from RDB$INDICES where RDB$INDEX_NAME ='idx_aBill1'"},
        {"view", probe::firebirdViewCount("V_cCity"),
         "select count(*) from RDB$RELATIONS where RDB$SYSTEM_FLAG = 0 and RDB$RELATION_NAME='V_cCity'"},
        {"procedure", probe::firebirdProcedureCount("P_Probe"),
         "select count(*) from RDB$PROCEDURES where RDB$SYSTEM_FLAG = 0 and RDB$PROCEDURE_NAME='P_Probe'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runner.scalarText(c.probe), "1") << c.object;
        EXPECT_EQ(runner.scalarText(c.mixedCase), "0") << c.object;
    }
}

TEST_F(FirebirdStatements, MissingColumnIsAddedOnceWithItsType) {
    // Dropping Input_Time puts the table back at three columns, so the step must add it as the
    // fourth.
    ASSERT_TRUE(runner.exec("alter table aBill drop Input_Time"));
    const Step add = addColumn(bill, bill.columns[3], DbKind::Firebird);
    // The second run of the same step is skipped by its probe; without the probe, the second add
    // would fail on an existing column.
    ASSERT_TRUE(runSteps({add, add}, runner)) << runner.lastError().toStdString();
    // The catalogue is keyed by upper-cased names, so the lookup uses "ABILL" and not "aBill".
    const QList<CatalogueColumn> columns = readCatalogue(database.connection()).tables.value("ABILL").columns;
    ASSERT_EQ(columns.size(), 4);
    // TinyInt renders as SMALLINT on Firebird, at position 3 after the other three.
    EXPECT_EQ(columns[3], (CatalogueColumn{"INPUT_TIME", "SMALLINT", 0, false, 3}));
}

TEST_F(FirebirdStatements, NarrowColumnIsWidenedOnceAndKeepsItsValues) {
    ASSERT_TRUE(runner.exec("alter table aBill add Remark varchar(10)"));
    ASSERT_TRUE(runner.exec("insert into aBill(ComUnit_ID,List_No,Remark) values('01',1,'0123456789')"));
    const Step widen =
        widenColumn(bill, {"Remark", varchar(100), Nulls::Allowed, Change::Widened}, DbKind::Firebird);
    // The widen probe counts 1 while Remark is narrower than 100, so the step runs. After that it
    // counts 0, and the second run does nothing.
    EXPECT_EQ(runner.scalarText(widen.probe), "1");
    ASSERT_TRUE(runSteps({widen, widen}, runner)) << runner.lastError().toStdString();
    EXPECT_EQ(runner.scalarText(widen.probe), "0");
    const QList<CatalogueColumn> columns = readCatalogue(database.connection()).tables.value("ABILL").columns;
    ASSERT_EQ(columns.size(), 5);
    // Remark was added after Input_Time, so it sits at position 4.
    EXPECT_EQ(columns[4], (CatalogueColumn{"REMARK", "VARCHAR", 100, false, 4}));
    EXPECT_EQ(runner.scalarText("select Remark from aBill"), "0123456789");
}
