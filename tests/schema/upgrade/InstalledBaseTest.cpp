// The installed base of each kind and product group: exactly its tables,
// views and seed rows, and nothing changed by a second creation attempt.

#include "core/records/Products.h"
#include "schema/model/Model.h"
#include "schema/render/Probes.h"
#include "schema/upgrade/NewDatabase.h"
#include "schema/upgrade/QtSqlRunner.h"
#include "schema/upgrade/RunSteps.h"
#include "support/db/Catalogue.h"

#include "support/QtPrinters.h"
#include "support/TempDatabase.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace schema;

namespace {

// The tables a database of this system holds before the upgrade chain first
// runs, on both kinds.
const QStringList onBothKinds{"sPara",
                              "sOperator",
                              "cMaterialBigType",
                              "cMaterialTinyType",
                              "cMaterialUnit",
                              "cProductType",
                              "cClientType",
                              "cProvince",
                              "cCity",
                              "cEduDegree",
                              "cEnrollment",
                              "cFamilyMInclude",
                              "cFamilyStructrue",
                              "cMetier",
                              "cComUnit",
                              "aClient",
                              "cSupplierCom",
                              "aMaterial",
                              "aCraft",
                              "aAuditor",
                              "aOutMemo",
                              "aIntegral",
                              "aSupplierPay",
                              "aShouldGet",
                              "r_ShouldGet",
                              "r_SupplierPay"};

// What a Firebird base holds besides, for every product.
const QStringList onFirebird{
    "sPaEx",     "sGroup",      "sGroupPower",  "sLog",         "cMidType",   "cColor",     "cReagentType",
    "cCardType", "cSupplyType", "cBalanceMode", "ciBillType",   "coBillType", "ciBizType",  "coBizType",
    "cAmtMode",  "cEarnType",   "cPayType",     "cTrafficMode", "aStorePos",  "aStuff",     "aMateGroup",
    "aIndent",   "aReceipt",    "aCheck",       "aRemainNum",   "aOutPrice",  "aPact",      "aHold",
    "aComeAmt",  "aGoAmt",      "rStatTmp",     "rJXCMemo",     "rKCMemo",    "rSalePrize", "dAnalysis"};

// And for the repair product and the drug products.
const QStringList onFirebirdForRepair{"cFixMode", "bCarFix", "bCarSubFix", "bCarPre", "bSettle"};
const QStringList onFirebirdForDrugs{"gEquipment", "gStoreRec", "gTrainRec", "gNotQuaMedi", "gMediCare"};

// One expected installed base: the database kind, the product code and the full list of table
// names.
struct Case {
    DbKind kind;
    const char* product;
    QStringList tables;
};

// On SQL Server every product gets the common list only. On Firebird the Firebird tables are added
// for every product, plus the drug tables for kestrix or the repair tables for quentor.
const Case cases[] = {
    {DbKind::SqlServer, "sorvane", onBothKinds},
    {DbKind::SqlServer, "kestrix", onBothKinds},
    {DbKind::SqlServer, "quentor", onBothKinds},
    {DbKind::Firebird, "sorvane", onBothKinds + onFirebird},
    {DbKind::Firebird, "kestrix", onBothKinds + onFirebird + onFirebirdForDrugs},
    {DbKind::Firebird, "quentor", onBothKinds + onFirebird + onFirebirdForRepair},
};

// Upper-cased and sorted, as the catalogue lists names.
QStringList expectedNames(const QStringList& tableNames) {
    QStringList names;
    for (const QString& name : tableNames)
        names << name.toUpper();
    names.sort();
    return names;
}

// Several steps may touch the same object, for example creating a table and then seeding it, so
// the objects go into a set and each name is listed once, upper-cased and sorted.
QStringList stepObjects(const Steps& steps) {
    QSet<QString> objects;
    for (const Step& step : steps)
        objects.insert(step.object.toUpper());
    QStringList names = objects.values();
    names.sort();
    return names;
}

// Seed rows of the installed base; every other table starts empty.
int seedRowCount(const QString& table, const QString& product) {
    static const QMap<QString, int> everyProduct{{"sPara", 1},
                                                 {"sOperator", 1},
                                                 {"cColor", 3},
                                                 {"ciBillType", 8},
                                                 {"coBillType", 6},
                                                 {"ciBizType", 3},
                                                 {"coBizType", 5},
                                                 {"cAmtMode", 11},
                                                 {"cEarnType", 6},
                                                 {"cPayType", 6},
                                                 {"cTrafficMode", 1},
                                                 // the codes the client form proposes
                                                 {"cClientType", 5},
                                                 {"cCardType", 1},
                                                 {"cProvince", 1},
                                                 {"cCity", 1},
                                                 {"cEnrollment", 3},
                                                 {"cEduDegree", 5},
                                                 {"cMetier", 6},
                                                 {"cFamilyStructrue", 4},
                                                 {"cFamilyMInclude", 4}};
    // Of the three groups only the drug product has dosage forms, the
    // prescription services with their classes and batch numbers on stock-in.
    static const QMap<QString, int> kestrixOnly{{"cReagentType", 28},
                                                {"cMaterialBigType", 1},
                                                {"cMaterialTinyType", 1},
                                                {"aMaterial", 3},
                                                {"sPaEx", 1}};
    // The kestrix-only map is consulted first, so those tables count 0 rows for any other product.
    // Any table in neither map falls back to QMap::value's 0. For example, cReagentType for
    // sorvane gives 0, cColor gives 3 and aStuff gives 0.
    if (kestrixOnly.contains(table))
        return product == "kestrix" ? kestrixOnly.value(table) : 0;
    return everyProduct.value(table);
}

// Runs only the installed-base steps on Firebird. On failure it writes the runner's last error
// into error, but it reads and returns the catalogue either way.
CatalogueSnapshot installedBase(const TempDatabase& database, const QString& product, QString& error) {
    QtSqlRunner runner(database.connection());
    if (!runSteps(installedBaseSteps(DbKind::Firebird, product), runner))
        error = runner.lastError();
    return readCatalogue(database.connection());
}

} // namespace

TEST(InstalledBase, SqlServerBaseHoldsExactlyItsTablesAndItsViewsFollowTheChainTables) {
    for (const Case& c : cases) {
        if (c.kind != DbKind::SqlServer)
            continue;
        SCOPED_TRACE(c.product);
        // SQL Server is checked by the objects its steps touch, without a database.
        EXPECT_EQ(stepObjects(installedBaseSteps(c.kind, c.product)), expectedNames(c.tables));
        const Steps after = afterInstalledBaseSteps(c.kind, c.product);
        // The last four after-steps name only two objects, because repeated objects are merged.
        ASSERT_GE(after.size(), 4);
        EXPECT_EQ(stepObjects(after.mid(after.size() - 4)), QStringList({"V_CCITY", "V_SOPERATOR"}));
    }
}

TEST(InstalledBase, FirebirdBaseHoldsExactlyItsTablesViewsAndSeedRowsAndASecondRunChangesNothing) {
    for (const Case& c : cases) {
        if (c.kind != DbKind::Firebird)
            continue;
        SCOPED_TRACE(c.product);
        TempDatabase database;
        QString error;
        const CatalogueSnapshot first = installedBase(database, c.product, error);
        ASSERT_EQ(error, QString());
        EXPECT_EQ(first.tables.keys(), expectedNames(c.tables));
        // These three views are expected for every Firebird product.
        EXPECT_EQ(first.viewSourceHashes.keys(), QStringList({"V_ASTOREPOS", "V_CCITY", "V_SOPERATOR"}));
        // The one-off migration finds every stage done, through its own probe.
        QtSqlRunner runner(database.connection());
        // A count of 1 for each marker column means the later migration treats all four stages as
        // done.
        for (const char* marker : {"isToMemo", "isFromIn", "isToSettle", "isFromClient"})
            EXPECT_EQ(runner.scalarText(probe::firebirdColumnCount("aIntegral", marker)), "1") << marker;
        for (const QString& table : c.tables) {
            EXPECT_EQ(first.tables.value(table.toUpper()).rowCount, seedRowCount(table, c.product))
                << table.toStdString();
        }
        // Running the installed-base steps a second time on the same database must reproduce the
        // first snapshot exactly, row counts included.
        const CatalogueSnapshot second = installedBase(database, c.product, error);
        ASSERT_EQ(error, QString());
        EXPECT_EQ(second.text(), first.text());
    }
}
