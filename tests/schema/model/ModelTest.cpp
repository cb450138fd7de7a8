// Rules every table of the model keeps, checked over the whole model.

#include "schema/model/Model.h"
#include "core/records/Products.h"
#include "schema/render/SeedSql.h"

#include "support/QtPrinters.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace schema;

namespace {

// Firebird 3 refuses longer names.
constexpr int firebirdNameLimit = 31;

bool isText(SqlType type) {
    return type.base == SqlType::Varchar || type.base == SqlType::Char;
}

// Firebird compares names upper-cased, so names differing in case collide.
void expectFreshName(QSet<QString>& seen, const QString& name) {
    EXPECT_FALSE(seen.contains(name.toUpper())) << name.toStdString() << " twice";
    seen.insert(name.toUpper());
    EXPECT_LE(name.size(), firebirdNameLimit) << name.toStdString();
}

const Table* modelTable(const QString& name) {
    for (const Table& table : tables()) {
        if (table.name == name)
            return &table;
    }
    return nullptr;
}

void expectSoundKey(const Table& table) {
    for (const QString& name : table.key) {
        const Column* column = table.column(name);
        ASSERT_NE(column, nullptr) << name.toStdString();
        EXPECT_TRUE(column->notNull(DbKind::SqlServer) && column->notNull(DbKind::Firebird))
            << name.toStdString();
    }
    // Two units may use the same numbers: every business key starts with the
    // unit, unless the rows are numbered over the whole table.
    const QStringList numberedOverTheTable = {"aCardInAmt", "aMateGroup"};
    if (table.column("ComUnit_ID") && !table.key.isEmpty() && !numberedOverTheTable.contains(table.name)) {
        EXPECT_EQ(table.key.first(), "ComUnit_ID");
    }
    EXPECT_LE(table.primaryKeyName(DbKind::Firebird).size(), firebirdNameLimit);
}

void expectSoundSeeds(const Table& table) {
    for (const QString& name : table.seedColumns)
        EXPECT_NE(table.column(name), nullptr) << name.toStdString();
    for (const QString& name : table.key)
        EXPECT_TRUE(table.seeds.isEmpty() || table.seedColumns.contains(name))
            << "seed guard needs " << name.toStdString();
    for (const SeedRow& row : table.seeds)
        EXPECT_EQ(row.values.size(), table.seedColumns.size()) << row.values.join(",").toStdString();
}

} // namespace

TEST(SchemaModel, EveryTableIsSound) {
    QSet<QString> tableNames;
    for (const Table& table : tables()) {
        SCOPED_TRACE(table.name.toStdString());
        expectFreshName(tableNames, table.name);
        EXPECT_TRUE(table.existsOn(DbKind::SqlServer) || table.existsOn(DbKind::Firebird));
        QSet<QString> columnNames;
        for (const Column& column : table.columns) {
            expectFreshName(columnNames, column.name);
            if (column.change == Change::Widened) {
                EXPECT_TRUE(isText(column.type)) << "only text widens: " << column.name.toStdString();
            }
        }
        expectSoundKey(table);
        expectSoundSeeds(table);
    }
    for (const View& view : views())
        EXPECT_FALSE(tableNames.contains(view.name.toUpper())) << view.name.toStdString();
}

TEST(SchemaModel, EveryIndexHasItsTableAndColumnOnItsKinds) {
    QSet<QString> indexNames;
    for (const Index& index : indexes()) {
        SCOPED_TRACE(index.name.toStdString());
        expectFreshName(indexNames, index.name);
        const Table* table = modelTable(index.table);
        ASSERT_NE(table, nullptr);
        for (const QString& column : index.columns())
            EXPECT_NE(table->column(column), nullptr) << column.toStdString();
        for (DbKind kind : {DbKind::SqlServer, DbKind::Firebird})
            EXPECT_TRUE(!contains(index.on, kind) || table->existsOn(kind));
    }
}

// An exchange file deletes each row it brings by the row's first k columns
// (a stock-in line also by its seventh) before it inserts the row, so those
// columns must pin the row down, or the delete takes other rows with it.
TEST(SchemaModel, ExchangeFilesIdentifyEachRowByItsLeadingColumns) {
    struct Case {
        const char* table;
        int k;                        // the count of leading columns the export names for the table
        QStringList identifying = {}; // empty: the primary key
    };
    const Case cases[] = {
        {"cMaterialBigType", 1},
        {"cMidType", 2},
        // Without middle classes every small class has the middle class "-".
        {"cMaterialTinyType", 2, {"MaterialBigType_ID", "MaterialTinyType_ID"}},
        {"cMaterialTinyType", 4},
        {"cMaterialUnit", 1},
        {"cReagentType", 1},
        {"cFixMode", 1},
        {"cClientType", 1},
        {"cBalanceMode", 1},
        {"cProvince", 1},
        {"cCity", 1},
        {"cEnrollment", 1},
        {"cEduDegree", 1},
        {"cMetier", 1},
        {"cFamilyStructrue", 1},
        {"cFamilyMInclude", 1},
        {"cCardType", 1},
        {"cColor", 1},
        {"cAmtMode", 1},
        {"cEarnType", 1},
        {"cPayType", 1},
        {"ciBillType", 1},
        {"ciBizType", 1},
        {"coBillType", 1},
        {"coBizType", 1},
        {"cSupplyType", 1},
        {"cTrafficMode", 1},
        {"sPara", 0},
        {"sPaEx", 1},
        {"sGroup", 1},
        {"sGroupPower", 2},
        {"sOperator", 1},
        {"sLog", 1},
        {"skLog", 1},
        {"cComUnit", 1},
        {"aStuff", 1},
        {"aClient", 2},
        {"cSupplierCom", 2},
        {"aStorePos", 2},
        {"aMaterial", 1},
        {"aMateGroup", 1},
        {"aAuditor", 2},
        // A line number is unique within its unit.
        {"aOutMemo", 2, {"ComUnit_ID", "Order_ID"}},
        {"aCheck", 2},
        {"aIndent", 2},
        {"aReceipt", 2},
        {"aOutPrice", 2},
        {"aHold", 2},
        {"aPact", 2},
        {"aRemainNum", 3},
        // Payables and receivables have no key: their numbers within the unit
        // name them.
        {"aShouldGet", 2, {"ComUnit_ID", "GetOrder_ID"}},
        {"aSupplierPay", 2, {"ComUnit_ID", "ListNo"}},
        {"aComeAmt", 2},
        {"aGoAmt", 2},
        {"gStoreRec", 2},
        {"gTrainRec", 2},
        {"gEquipment", 2},
        {"gNotQuaMedi", 2},
        {"gMediCare", 2},
        {"bCarFix", 2},
        {"bCarSubFix", 3},
        {"bSettle", 3},
        {"bCarPre", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " with " + std::to_string(c.k));
        const Table* table = modelTable(c.table);
        ASSERT_NE(table, nullptr);
        ASSERT_GE(table->columns.size(), qsizetype(c.k));
        QStringList deleteColumns;
        for (int i = 0; i < c.k; ++i)
            deleteColumns << table->columns[i].name;
        if (table->name == "aAuditor" && c.k == 2 && table->columns.size() >= 7)
            deleteColumns << table->columns[6].name;
        for (const QString& column : c.identifying.isEmpty() ? table->key : c.identifying)
            EXPECT_TRUE(deleteColumns.contains(column))
                << column.toStdString() << " is not among " << deleteColumns.join(", ").toStdString();
    }
}

TEST(SchemaModel, EveryProductSeedsOneParameterRowWithItsGoodsWord) {
    const Table* sPara = modelTable("sPara");
    ASSERT_NE(sPara, nullptr);
    for (const QString& code : Products::Codes() + QStringList{"unknown"}) {
        const Steps steps = insertSeeds(*sPara, DbKind::Firebird, Products::Kind(code));
        ASSERT_EQ(steps.size(), 1) << code.toStdString();
        EXPECT_EQ(steps[0].sql, "insert into sPara(PF1) values('" + Products::GoodsWord(code) + "')");
        EXPECT_EQ(steps[0].probe, "select count(*) from sPara");
    }
}
