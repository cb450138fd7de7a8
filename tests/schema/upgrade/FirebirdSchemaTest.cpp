// New databases on the embedded Firebird engine: what the catalogue holds
// against the model, the seed rows per product, and a second run.

#include "core/records/Products.h"
#include "schema/Register.h"
#include "schema/model/Model.h"
#include "schema/render/InstalledProcedures.h"
#include "schema/upgrade/ChainRegistry.h"
#include "schema/upgrade/NewDatabase.h"
#include "schema/upgrade/QtSqlRunner.h"
#include "schema/upgrade/RunSteps.h"
#include "schema/upgrade/UpgradeChain.h"
#include "support/db/Catalogue.h"

#include "support/QtPrinters.h"
#include "support/db/TestDatabase.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace schema;
using testdb::Group;

namespace {

// The three product groups that the per-group tests loop over; each iteration builds its own fresh
// database, so one group's rows never reach another's checks.
constexpr Group allGroups[] = {Group::General, Group::Drug, Group::Repair};

// How the catalogue reports a model type on Firebird.
std::pair<QString, int> catalogueType(SqlType type) {
    // Only VARCHAR and CHAR carry their model width; every other type reports length 0, so, for
    // example, Varchar width 40 gives {"VARCHAR", 40} and Int gives {"INTEGER", 0}.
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
    // A base type not listed above gives an empty name and length 0, so the column comparison then
    // expects an empty type name.
    return {};
}

// A table is kept only when both hold: it exists on Firebird and its gate admits the product's
// kind. The pointers refer to entries of the list that tables() returns.
QList<const Table*> modelTablesOf(const QString& productCode) {
    QList<const Table*> result;
    for (const Table& table : tables()) {
        if (table.existsOn(DbKind::Firebird) && table.gate.admits(Products::Kind(productCode)))
            result << &table;
    }
    return result;
}

// The catalogue reports Firebird identifiers in upper case, so model names are upper-cased before
// they are compared.
QStringList upper(const QStringList& names) {
    QStringList result;
    for (const QString& name : names)
        result << name.toUpper();
    return result;
}

// The catalogue columns must match the model columns one for one and in order: column i must carry
// the model's name, type, length, Firebird nullability and position i.
void expectTableAsModel(const Table& table, const CatalogueSnapshot& snapshot) {
    SCOPED_TRACE(table.name.toStdString());
    const QList<CatalogueColumn> actual = snapshot.tables.value(table.name.toUpper()).columns;
    // The size is asserted before the loop so that indexing table.columns by the catalogue's
    // positions stays in range. A failure returns from this helper only, and the test goes on to
    // the next table.
    ASSERT_EQ(actual.size(), table.columns.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        const Column& column = table.columns[i];
        const auto [type, length] = catalogueType(column.type);
        const CatalogueColumn expected{column.name.toUpper(), type, length, column.notNull(DbKind::Firebird),
                                       int(i)};
        EXPECT_EQ(actual[i], expected) << column.name.toStdString();
    }
    // Keyless tables are skipped. A keyed table's primary key is looked up under its Firebird name
    // and must be unique and cover exactly the model key columns, upper-cased and in order.
    if (!table.key.isEmpty()) {
        const CatalogueIndex key = snapshot.indexes.value(table.primaryKeyName(DbKind::Firebird).toUpper());
        EXPECT_EQ(key, (CatalogueIndex{table.name.toUpper(), upper(table.key), true}));
    }
}

// The names of the keys and indexes the model gives these tables on Firebird.
QStringList modelIndexNames(const QList<const Table*>& modelTables) {
    QStringList names;
    for (const Table* table : modelTables) {
        if (!table->key.isEmpty())
            names << table->primaryKeyName(DbKind::Firebird).toUpper();
        // Every model index is scanned for each table. An index counts only if it belongs to this
        // table and its set of kinds includes Firebird.
        for (const Index& index : indexes()) {
            if (index.table == table->name && contains(index.on, DbKind::Firebird))
                names << index.name.toUpper();
        }
    }
    // The list is sorted so it can be compared whole with the snapshot's index names.
    names.sort();
    return names;
}

// Only indexes present in the snapshot are checked here, because which indexes exist is already
// tested against modelIndexNames. The model's column text "A, B" is split on ", " into a column
// list, and the index is expected to be non-unique.
void expectIndexesAsModel(const CatalogueSnapshot& snapshot) {
    for (const Index& index : indexes()) {
        if (snapshot.indexes.contains(index.name.toUpper())) {
            EXPECT_EQ(snapshot.indexes.value(index.name.toUpper()),
                      (CatalogueIndex{index.table.toUpper(), index.column.toUpper().split(", "), false}))
                << index.name.toStdString();
        }
    }
}

// Returns the first value as text. The seed-row test expects an empty string when the query fails
// on a missing table.
QString scalar(const TestDatabase& database, const QString& sql) {
    return QtSqlRunner(database.connection()).scalarText(sql);
}

// The installed base's views and those the chain's view step makes.
QStringList viewNamesOf(const QString& product) {
    // Views of the installed base that are installed on Firebird come first.
    QStringList names;
    for (const View& view : views()) {
        if (contains(view.installedOn, DbKind::Firebird))
            names << view.name.toUpper();
    }
    // Chain views are added unless their step is the SQL Server one, and only when this product
    // belongs to the view's product group.
    for (const ChainView& view : registeredViews()) {
        if (view.step != ViewStep::SqlServer && inGroup(view.products, product))
            names << view.name.toUpper();
    }
    names.sort();
    return names;
}

} // namespace

TEST(FirebirdSchema, NewDatabaseOfEachProductIsAtTheCurrentVersionAndHoldsExactlyTheModel) {
    // These calls fill the registries that viewNamesOf and registeredProcedures read below, so
    // they come before any expected name list is built.
    registerSchemaViews();
    registerSchemaProcedures();
    for (Group group : allGroups) {
        SCOPED_TRACE(testdb::productOf(group).toStdString());
        TestDatabase database(group);
        // The database error is asserted empty before the catalogue is read, so a failed creation
        // stops this test instead of producing a long run of mismatches.
        ASSERT_EQ(database.error(), QString());
        const CatalogueSnapshot snapshot = readCatalogue(database.connection());
        QStringList expectedNames;
        const QList<const Table*> modelTables = modelTablesOf(testdb::productOf(group));
        for (const Table* table : modelTables) {
            expectedNames << table->name.toUpper();
            expectTableAsModel(*table, snapshot);
        }
        expectedNames.sort();
        // This is exact equality, so both an extra table and a missing one fail.
        EXPECT_EQ(snapshot.tables.keys(), expectedNames);
        EXPECT_EQ(snapshot.indexes.keys(), modelIndexNames(modelTables));
        expectIndexesAsModel(snapshot);
        EXPECT_EQ(snapshot.viewSourceHashes.keys(), viewNamesOf(testdb::productOf(group)));
        // The expected procedures are the installed Firebird ones plus the chain procedures that
        // are not SQL Server-only and that belong to this product's group.
        QStringList procedures;
        for (const QString& name : installedFirebirdProcedures())
            procedures << name.toUpper();
        for (const ChainProcedure& procedure : registeredProcedures()) {
            if (procedure.step != ProcedureStep::SqlServer &&
                inGroup(procedure.products, testdb::productOf(group)))
                procedures << procedure.name.toUpper();
        }
        procedures.sort();
        EXPECT_EQ(snapshot.procedureSourceHashes.keys(), procedures);
        // Each product-specific procedure appears only in its own group: the repair one only for
        // Repair and the medical one only for Drug.
        EXPECT_EQ(snapshot.procedureSourceHashes.contains("P_GETMAXNO_FIX"), group == Group::Repair);
        EXPECT_EQ(snapshot.procedureSourceHashes.contains("P_GETMAXNO_MEDICARE"), group == Group::Drug);
        // A new database records the current structure version in the DBStruct_ID row of sPaEx.
        EXPECT_EQ(scalar(database, "select Para_Name from sPaEx where Para_ID='DBStruct_ID'"),
                  QString::number(currentStructureVersion));
    }
}

TEST(FirebirdSchema, SeedRowsFollowTheProduct) {
    struct Case {
        Group group;
        const char* table;
        // A negative count means the table does not exist. The check then expects the empty string
        // that scalar returns for the failing count query.
        int rows; // -1: the table does not exist
    };
    const Case cases[] = {
        {Group::Drug, "cReagentType", 28},       {Group::Drug, "cMateKind", 11},
        {Group::Drug, "cMediKind", 23},          {Group::Drug, "cFixMode", -1},
        {Group::General, "cReagentType", 0},     {Group::General, "cMateKind", 0},
        {Group::General, "cMediKind", -1},       {Group::General, "cFixMode", -1},
        {Group::Repair, "cReagentType", 0},      {Group::Repair, "cFixMode", 0},
        {Group::Repair, "cMediKind", -1},        {Group::General, "cAmtMode", 11},
        {Group::General, "cColor", 3},           {Group::General, "ciBillType", 8},
        {Group::General, "coBillType", 6},       {Group::General, "ciBizType", 3},
        {Group::General, "coBizType", 5},        {Group::General, "cEarnType", 6},
        {Group::General, "cPayType", 6},         {Group::General, "cTrafficMode", 1},
        {Group::General, "cSelfDefKind", 5},     {Group::General, "cCertifiType", 3},
        {Group::Repair, "sOperator", 1},         {Group::Drug, "sPara", 1},
        {Group::Drug, "aMaterial", 3},           {Group::Drug, "cMaterialBigType", 1},
        {Group::Drug, "cMaterialTinyType", 1},   {Group::General, "aMaterial", 0},
        {Group::General, "cMaterialBigType", 0}, {Group::Repair, "aMaterial", 0},
    };
    for (Group group : allGroups) {
        TestDatabase database(group);
        ASSERT_EQ(database.error(), QString());
        for (const Case& c : cases) {
            // Only the cases of the current group run against this database, so one shared list
            // covers all three groups.
            if (c.group != group)
                continue;
            const QString count = scalar(database, QString("select count(*) from %1").arg(c.table));
            EXPECT_EQ(count, c.rows < 0 ? QString() : QString::number(c.rows)) << c.table;
        }
        // The single sPara row carries the product's goods word in PF1.
        EXPECT_EQ(scalar(database, "select PF1 from sPara"), Products::GoodsWord(testdb::productOf(group)));
        // Exactly one ADMIN operator with an empty password is seeded.
        EXPECT_EQ(scalar(database, "select count(*) from sOperator where Operator_ID='ADMIN' and Pwd=''"),
                  "1");
    }
}

TEST(FirebirdSchema, SecondRunAddsOnlyMissingSeedRowsAndKeepsTheRest) {
    TestDatabase database(Group::Drug);
    ASSERT_EQ(database.error(), QString());
    QtSqlRunner runner(database.connection());
    // The step list is the installed base plus what follows it, for the drug product that matches
    // the Group::Drug database.
    const Steps steps = installedBaseSteps(DbKind::Firebird, "kestrix") +
                        afterInstalledBaseSteps(DbKind::Firebird, "kestrix");
    // Rerunning every step on a database that is already complete must leave the whole catalogue
    // text unchanged.
    const QString before = readCatalogue(database.connection()).text();
    ASSERT_TRUE(runSteps(steps, runner)) << runner.lastError().toStdString();
    EXPECT_EQ(readCatalogue(database.connection()).text(), before);

    // The first two statements remove seed rows, PayType_ID 1 to 4 and every AmtMode_ID at or
    // below 0, and the third edits a seeded row. The rerun must restore the removed rows without
    // undoing the edit.
    ASSERT_TRUE(runner.exec("delete from cPayType where PayType_ID between 1 and 4"));
    ASSERT_TRUE(runner.exec("delete from cAmtMode where AmtMode_ID <= 0"));
    ASSERT_TRUE(runner.exec("update cColor set Color_Name='绿' where Color_ID=1"));
    ASSERT_TRUE(runSteps(steps, runner)) << runner.lastError().toStdString();
    // Four pay types deleted from six leaves two; the rerun brings the count back to 6.
    EXPECT_EQ(runner.scalarText("select count(*) from cPayType"), "6");
    EXPECT_EQ(runner.scalarText("select AmtMode_Name from cAmtMode where AmtMode_ID=-1"), "储值卡刷卡");
    EXPECT_EQ(runner.scalarText("select Color_Name from cColor where Color_ID=1"), "绿")
        << "a user's change stays";
}

// Single keys refuse repeats. Composite keys that start with ComUnit_ID accept the same number in
// units '01' and '02' but refuse a third identical row. Leaving out a key column, as with
// InWare_No or OutBase_No, is refused.
TEST(FirebirdSchema, KeysRefuseDuplicatesAndNullsButTakeTheSameNumbersInTwoUnits) {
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
        {"insert into cComUnit(ComUnit_ID,ComUnit_Name) values('01','总部')", true},
        {"insert into cComUnit(ComUnit_ID,ComUnit_Name) values('01','分店')", false},
        {"insert into aMaterial(Material_ID,Material_Name) values('M1','甲')", true},
        {"insert into aMaterial(Material_ID,Material_Name) values('M1','乙')", false},
        {"insert into aClient(ComUnit_ID,Client_ID) values('01','C1')", true},
        {"insert into aClient(ComUnit_ID,Client_ID) values('02','C1')", true},
        {"insert into aClient(ComUnit_ID,Client_ID) values('01','C1')", false},
        {"insert into cSupplierCom(ComUnit_ID,SupplierCom_ID) values('01','S1')", true},
        {"insert into cSupplierCom(ComUnit_ID,SupplierCom_ID) values('02','S1')", true},
        {"insert into cSupplierCom(ComUnit_ID,SupplierCom_ID) values('01','S1')", false},
        {"insert into aAuditor(ComUnit_ID,List_No,InWare_No) values('01',1,'RK1')", true},
        {"insert into aAuditor(ComUnit_ID,List_No,InWare_No) values('02',1,'RK1')", true},
        {"insert into aAuditor(ComUnit_ID,List_No,InWare_No) values('01',1,'RK1')", false},
        {"insert into aAuditor(ComUnit_ID,List_No) values('01',2)", false},
        {"insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No) values('01',1,'XS1')", true},
        {"insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No) values('02',1,'XS1')", true},
        {"insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No) values('01',1,'XS1')", false},
        {"insert into aOutMemo(ComUnit_ID,Order_ID) values('01',2)", false},
        {"insert into aIndent(ComUnit_ID,List_No) values('01',1)", true},
        {"insert into aIndent(ComUnit_ID,List_No) values('02',1)", true},
        {"insert into aIndent(ComUnit_ID,List_No) values('02',1)", false},
    };
    // Uses the default TestDatabase without a product group, since the keys checked here are taken
    // to be the same for all groups.
    TestDatabase database;
    ASSERT_EQ(database.error(), QString());
    QtSqlRunner runner(database.connection());
    // A refused insert shows up as exec returning false, so each case states whether the insert
    // should succeed. The cases run in order and build on each other's rows.
    for (const Case& c : cases)
        EXPECT_EQ(runner.exec(QString::fromUtf8(c.sql)), c.accepted) << c.sql;
}

TEST(FirebirdSchema, KestrixSeedsThePrescriptionFeeServicesInTheirClass) {
    TestDatabase database(Group::Drug);
    ASSERT_EQ(database.error(), QString());
    QSqlQuery query(database.connection());
    // The inner joins drop any service whose big or tiny class row is missing. The tiny class is
    // matched on all three of its key columns.
    ASSERT_TRUE(query.exec("select m.Material_ID, m.Material_Name, m.Retail_Price, m.M_Abbr, "
                           "b.MaterialBigType_Name, t.MaterialTinyType_Name from aMaterial m "
                           "join cMaterialBigType b on b.MaterialBigType_ID = m.Material_BigType "
                           "join cMaterialTinyType t on t.MaterialBigType_ID = m.Material_BigType "
                           "and t.MidType_ID = m.MidType_ID and t.MaterialTinyType_ID = m.Material_TinyType "
                           "where m.Use_Flag = 'Y' order by m.Material_ID"));
    QStringList rows;
    while (query.next()) {
        QStringList values;
        // The six selected columns are joined with single spaces into one string per row, giving,
        // for example, "FW000000 挂号费 2 GHF 服务 处方费用".
        for (int i = 0; i < 6; ++i)
            values << query.value(i).toString();
        rows << values.join(' ');
    }
    EXPECT_EQ(rows, QStringList({QString::fromUtf8("FW000000 挂号费 2 GHF 服务 处方费用"),
                                 QString::fromUtf8("FW000001 中药费 0 ZYF 服务 处方费用"),
                                 QString::fromUtf8("FW000002 西药费 0 XYF 服务 处方费用")}));
}

// Columns that older Firebird databases held in single precision.
TEST(FirebirdSchema, AmountsAndPricesRoundTripExactly) {
    // Each case inserts one value and reads it back through its own select.
    struct Case {
        const char* insert;
        const char* select;
        double value;
    };
    const Case cases[] = {
        {"insert into aClient(ComUnit_ID,Client_ID,CardAdd_Amt) values('01','C1',123456.78)",
         "select CardAdd_Amt from aClient", 123456.78},
        {"insert into aMaterial(Material_ID,Mid_RetailPrice) values('M1',0.1)",
         "select Mid_RetailPrice from aMaterial", 0.1},
        {"insert into aCardInAmt(ListNo,ComUnit_ID,Leaguer_Card,ThisAdd_Amt,Input_Date,Input_Man) "
         "values(1,'01','K1',123456.78,current_timestamp,'a')",
         "select ThisAdd_Amt from aCardInAmt", 123456.78},
    };
    TestDatabase database;
    ASSERT_EQ(database.error(), QString());
    QtSqlRunner runner(database.connection());
    for (const Case& c : cases) {
        ASSERT_TRUE(runner.exec(c.insert)) << runner.lastError().toStdString();
        QSqlQuery query(database.connection());
        ASSERT_TRUE(query.exec(c.select) && query.next()) << c.select;
        // Exact double equality holds only if the column keeps full double precision. A
        // single-precision column cannot hold 123456.78, whose eight significant digits exceed
        // float's roughly seven.
        EXPECT_EQ(query.value(0).toDouble(), c.value) << c.select;
    }
}
