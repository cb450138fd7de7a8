// Rules every table of the model keeps, checked over the whole model.

#include "schema/Model.h"
#include "core/Products.h"
#include "schema/SeedSql.h"

#include "support/QtPrinters.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace schema;

namespace {

// Firebird 3 refuses longer names.
constexpr int firebirdNameLimit = 31;

// Key columns must be declared and not null on both database kinds; a failing ASSERT here returns
// from this helper only, so the ComUnit_ID and constraint-name checks below are skipped for that
// table while the test goes on.
void expectSoundKey(const Table& table) {
    for (const QString& name : table.key) {
        const Column* column = table.column(name);
        ASSERT_NE(column, nullptr) << name.toStdString();
        EXPECT_TRUE(column->notNull(DbKind::SqlServer) && column->notNull(DbKind::Firebird))
            << name.toStdString();
    }
    // Two units may use the same numbers: every business key starts with the unit.
    if (table.column("ComUnit_ID") && !table.key.isEmpty()) {
        EXPECT_EQ(table.key.first(), "ComUnit_ID");
    }
    // The primary key constraint has a name of its own, apart from the table's, and it too must
    // fit the Firebird limit.
    EXPECT_LE(table.primaryKeyName(DbKind::Firebird).size(), firebirdNameLimit);
}

// A table without seeds passes the key check; one with seeds must list every key column among its
// seed columns, and each seed row must carry exactly one value per seed column.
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

// Table names are compared upper-cased, so sPara and SPARA count as the same name; views are
// checked against the full set only after every table has been added.
TEST(SchemaModel, EveryTableIsSound) {
    QSet<QString> tableNames;
    for (const Table& table : tables()) {
        SCOPED_TRACE(table.name.toStdString());
        EXPECT_FALSE(tableNames.contains(table.name.toUpper())) << "twice in the model";
        tableNames.insert(table.name.toUpper());
        // Each table must exist on at least one of the two database kinds.
        EXPECT_TRUE(table.existsOn(DbKind::SqlServer) || table.existsOn(DbKind::Firebird));
        EXPECT_LE(table.name.size(), firebirdNameLimit);
        QSet<QString> columnNames;
        for (const Column& column : table.columns) {
            EXPECT_FALSE(columnNames.contains(column.name.toUpper())) << column.name.toStdString();
            columnNames.insert(column.name.toUpper());
            EXPECT_LE(column.name.size(), firebirdNameLimit);
        }
        expectSoundKey(table);
        expectSoundSeeds(table);
    }
    for (const View& view : views())
        EXPECT_FALSE(tableNames.contains(view.name.toUpper())) << view.name.toStdString();
}

// sPara is found by its exact name; the extra code unknown runs the seed for a code outside
// Products::Codes() as well, and every code must yield one step whose insert carries that code's
// goods word and whose probe counts the table's rows.
TEST(SchemaModel, EveryProductSeedsOneParameterRowWithItsGoodsWord) {
    const auto sPara =
        std::find_if(tables().begin(), tables().end(), [](const Table& t) { return t.name == "sPara"; });
    ASSERT_NE(sPara, tables().end());
    for (const QString& code : Products::Codes() + QStringList{"unknown"}) {
        const Steps steps = insertSeeds(*sPara, DbKind::Firebird, Products::Kind(code));
        ASSERT_EQ(steps.size(), 1) << code.toStdString();
        EXPECT_EQ(steps[0].sql, "insert into sPara(PF1) values('" + Products::GoodsWord(code) + "')");
        EXPECT_EQ(steps[0].probe, "select count(*) from sPara");
    }
}
