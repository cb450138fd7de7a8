// New databases on the embedded Firebird engine: what the catalogue holds
// against the model, the seed rows per product, and a second run.

#include "core/Products.h"
#include "schema/Catalogue.h"
#include "schema/Model.h"
#include "schema/NewDatabase.h"
#include "schema/QtSqlRunner.h"
#include "schema/RunSteps.h"

#include "support/QtPrinters.h"
#include "support/db/TestDatabase.h"

#include <gtest/gtest.h>

using namespace schema;
using testdb::Group;

namespace {

constexpr Group allGroups[] = {Group::General, Group::Drug, Group::Repair};

// How the catalogue reports a model type on Firebird.
std::pair<QString, int> catalogueType(SqlType type) {
    // Maps a model type to the name and length Firebird's catalogue reports for it. Only Varchar
    // and Char keep their width, so Varchar of width 20 gives {"VARCHAR", 20} and Int gives
    // {"INTEGER", 0}. A base not listed returns an empty name with length 0, which no real
    // catalogue column matches.
    switch (type.base) {
    case SqlType::Varchar:
        return {"VARCHAR", type.width};
    case SqlType::Char:
        return {"CHAR", type.width};
    case SqlType::Int:
        return {"INTEGER", 0};
    case SqlType::Float:
        return {"DOUBLE PRECISION", 0};
    case SqlType::DateTime:
        return {"TIMESTAMP", 0};
    case SqlType::TinyInt:
        return {"SMALLINT", 0};
    }
    return {};
}

// Keeps the model tables that exist on Firebird and whose gate admits the product's kind, in model
// order. The caller sorts the names before comparing them with the catalogue.
QList<const Table*> modelTablesOf(const QString& productCode) {
    QList<const Table*> result;
    for (const Table& table : tables()) {
        if (table.existsOn(DbKind::Firebird) && table.gate.admits(Products::Kind(productCode)))
            result << &table;
    }
    return result;
}

// The catalogue's names are compared in upper case, so the model's mixed-case key column names are
// raised first.
QStringList upper(const QStringList& names) {
    QStringList result;
    for (const QString& name : names)
        result << name.toUpper();
    return result;
}

// Columns are compared position by position, and the index i is also the expected column position,
// so the model's column order must match the catalogue's. The size is asserted first so that
// table.columns[i] stays in range. The key is checked only when the model declares one; it is
// looked up under its Firebird primary key name and must be a unique index on the table over the
// key columns.
void expectTableAsModel(const Table& table, const CatalogueSnapshot& snapshot) {
    SCOPED_TRACE(table.name.toStdString());
    const QList<CatalogueColumn> actual = snapshot.tables.value(table.name.toUpper()).columns;
    ASSERT_EQ(actual.size(), table.columns.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        const Column& column = table.columns[i];
        const auto [type, length] = catalogueType(column.type);
        const CatalogueColumn expected{column.name.toUpper(), type, length, column.notNull(DbKind::Firebird),
                                       int(i)};
        EXPECT_EQ(actual[i], expected) << column.name.toStdString();
    }
    if (!table.key.isEmpty()) {
        const CatalogueIndex key = snapshot.indexes.value(table.primaryKeyName(DbKind::Firebird).toUpper());
        EXPECT_EQ(key, (CatalogueIndex{table.name.toUpper(), upper(table.key), true}));
    }
}

// Opens a fresh runner on the database's connection for one single-value query. The seed test
// reads an empty result as a table that does not exist.
QString scalar(const TestDatabase& database, const QString& sql) {
    return QtSqlRunner(database.connection()).scalarText(sql);
}

} // namespace

// For each product, the catalogue must hold exactly that product's model tables, no more and no
// fewer, and exactly two views.
TEST(FirebirdSchema, CatalogueHoldsExactlyTheModelTablesOfEachProduct) {
    for (Group group : allGroups) {
        SCOPED_TRACE(testdb::productOf(group).toStdString());
        TestDatabase database(group);
        ASSERT_EQ(database.error(), QString());
        const CatalogueSnapshot snapshot = readCatalogue(database.connection());
        QStringList expectedNames;
        for (const Table* table : modelTablesOf(testdb::productOf(group))) {
            expectedNames << table->name.toUpper();
            expectTableAsModel(*table, snapshot);
        }
        // Sorted so that the list can be compared with the snapshot's keys.
        expectedNames.sort();
        EXPECT_EQ(snapshot.tables.keys(), expectedNames);
        EXPECT_EQ(snapshot.viewSourceHashes.keys(), QStringList({"V_CCITY", "V_SOPERATOR"}));
    }
}

TEST(FirebirdSchema, SeedRowsFollowTheProduct) {
    struct Case {
        Group group;
        const char* table;
        int rows; // -1: the table does not exist
    };
    // Cases are filtered per group below. A count of 0 means the table exists but gets no seed
    // rows for that product; -1 expects an empty text because the count query finds no table.
    const Case cases[] = {
        {Group::Drug, "cReagentType", 28},   {Group::Drug, "cMateKind", 11},
        {Group::Drug, "cMediKind", 23},      {Group::Drug, "cFixMode", -1},
        {Group::General, "cReagentType", 0}, {Group::General, "cMateKind", 0},
        {Group::General, "cMediKind", -1},   {Group::General, "cFixMode", -1},
        {Group::Repair, "cReagentType", 0},  {Group::Repair, "cFixMode", 0},
        {Group::Repair, "cMediKind", -1},    {Group::General, "cAmtMode", 11},
        {Group::General, "cColor", 3},       {Group::General, "ciBillType", 8},
        {Group::General, "coBillType", 6},   {Group::General, "ciBizType", 3},
        {Group::General, "coBizType", 5},    {Group::General, "cEarnType", 6},
        {Group::General, "cPayType", 6},     {Group::General, "cTrafficMode", 1},
        {Group::General, "cSelfDefKind", 5}, {Group::General, "cCertifiType", 3},
        {Group::Repair, "sOperator", 1},     {Group::Drug, "sPara", 1},
    };
    for (Group group : allGroups) {
        TestDatabase database(group);
        ASSERT_EQ(database.error(), QString());
        for (const Case& c : cases) {
            if (c.group != group)
                continue;
            const QString count = scalar(database, QString("select count(*) from %1").arg(c.table));
            EXPECT_EQ(count, c.rows < 0 ? QString() : QString::number(c.rows)) << c.table;
        }
        // PF1 in sPara holds the product's goods word, and every product gets one ADMIN operator
        // with an empty password.
        EXPECT_EQ(scalar(database, "select PF1 from sPara"), Products::GoodsWord(testdb::productOf(group)));
        EXPECT_EQ(scalar(database, "select count(*) from sOperator where Operator_ID='ADMIN' and Pwd=''"),
                  "1");
    }
}

TEST(FirebirdSchema, SecondRunAddsOnlyMissingSeedRowsAndKeepsTheRest) {
    TestDatabase database(Group::Drug);
    ASSERT_EQ(database.error(), QString());
    QtSqlRunner runner(database.connection());
    const Steps steps = newDatabaseSteps(DbKind::Firebird, "kestrix");
    const QString before = readCatalogue(database.connection()).text();
    // Rerunning the same steps on a finished database must leave the catalogue text unchanged.
    ASSERT_TRUE(runSteps(steps, runner)) << runner.lastError().toStdString();
    EXPECT_EQ(readCatalogue(database.connection()).text(), before);

    // Removes four pay types and the amount modes with non-positive IDs, and renames colour 1. The
    // next run must restore the deleted seed rows (pay types back to 6, mode -1 back) but leave
    // the renamed colour alone.
    ASSERT_TRUE(runner.exec("delete from cPayType where PayType_ID between 1 and 4"));
    ASSERT_TRUE(runner.exec("delete from cAmtMode where AmtMode_ID <= 0"));
    ASSERT_TRUE(runner.exec("update cColor set Color_Name='绿' where Color_ID=1"));
    ASSERT_TRUE(runSteps(steps, runner)) << runner.lastError().toStdString();
    EXPECT_EQ(runner.scalarText("select count(*) from cPayType"), "6");
    EXPECT_EQ(runner.scalarText("select AmtMode_Name from cAmtMode where AmtMode_ID=-1"), "储值卡刷卡");
    EXPECT_EQ(runner.scalarText("select Color_Name from cColor where Color_ID=1"), "绿")
        << "a user's change stays";
}

// Each key must refuse a second row with the same code. In cMaterialTinyType the key spans the big
// type, so tiny code '01' is accepted under both '50' and '51' and refused only when '50' repeats.
// A second cCity row with the same City_ID is refused even though its province differs.
TEST(FirebirdSchema, KeysRefuseDuplicateCodes) {
    struct Case {
        const char* sql;
        bool accepted;
    };
    const Case cases[] = {
        {"insert into cColor(Color_ID,Color_Name) values(1,'红')", false},
        {"insert into sOperator(Operator_ID,Operator_Name) values('ADMIN','x')", false},
        {"insert into sPaEx(Para_ID,Para_Name) values('AutoBakDB','Y')", true},
        {"insert into sPaEx(Para_ID,Para_Name) values('AutoBakDB','N')", false},
        {"insert into cMaterialTinyType(MaterialBigType_ID,MidType_ID,MaterialTinyType_ID) "
         "values('50','-','01')",
         true},
        {"insert into cMaterialTinyType(MaterialBigType_ID,MidType_ID,MaterialTinyType_ID) "
         "values('51','-','01')",
         true},
        {"insert into cMaterialTinyType(MaterialBigType_ID,MidType_ID,MaterialTinyType_ID) "
         "values('50','-','01')",
         false},
        {"insert into cCity(City_ID,City_Name,Province_ID) values('01','甲','11')", true},
        {"insert into cCity(City_ID,City_Name,Province_ID) values('01','乙','12')", false},
    };
    // All the cases run in order on one database, so a refusal depends on the rows that earlier
    // cases added. For example, the 'N' AutoBakDB row fails only because the 'Y' row went in
    // first.
    TestDatabase database;
    ASSERT_EQ(database.error(), QString());
    QtSqlRunner runner(database.connection());
    for (const Case& c : cases)
        EXPECT_EQ(runner.exec(QString::fromUtf8(c.sql)), c.accepted) << c.sql;
}
