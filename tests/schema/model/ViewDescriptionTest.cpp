// Every view description names tables and columns the model holds, and says
// where each of its columns comes from exactly once.

#include "schema/model/Model.h"
#include "schema/model/ViewModel.h"

#include "support/QtPrinters.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace schema;

namespace {

const Table* tableNamed(const QString& name) {
    for (const Table& table : tables()) {
        if (table.name == name)
            return &table;
    }
    return nullptr;
}

bool holds(const QString& tableName, const QString& column) {
    const Table* table = tableNamed(tableName);
    return table && table->column(column);
}

// "Column" is the base table's, "table.Column" that joined table's.
void expectKnownReference(const ViewDescription& view, const QString& reference) {
    const qsizetype dot = reference.indexOf('.');
    const QString table = dot < 0 ? view.base : reference.left(dot);
    EXPECT_TRUE(holds(table, reference.mid(dot + 1))) << reference.toStdString();
}

void expectSoundJoins(const ViewDescription& view) {
    for (const ViewJoin& join : view.joins) {
        SCOPED_TRACE(join.table.toStdString());
        ASSERT_NE(tableNamed(join.table), nullptr);
        for (const JoinOn& on : join.on) {
            EXPECT_TRUE(holds(join.table, on.column)) << on.column.toStdString();
            expectKnownReference(view, on.value.isEmpty() ? on.column : on.value);
        }
        if (join.sameUnit) {
            EXPECT_TRUE(holds(join.table, "ComUnit_ID"));
            EXPECT_TRUE(holds(view.base, "ComUnit_ID"));
        }
    }
}

bool joined(const ViewDescription& view, const QString& table) {
    return std::any_of(view.joins.begin(), view.joins.end(),
                       [&](const ViewJoin& join) { return join.table == table; });
}

// The kinds of source each column has; exactly one per column.
QMap<QString, int> sourceCounts(const ViewDescription& view) {
    QMap<QString, int> counts;
    for (const FromJoined& from : view.fromJoined) {
        EXPECT_TRUE(joined(view, from.table)) << from.table.toStdString();
        for (const QString& column : from.columns) {
            EXPECT_TRUE(holds(from.table, column)) << from.table.toStdString() << "." << column.toStdString();
            ++counts[column];
        }
    }
    for (const OtherName& other : view.otherNames) {
        expectKnownReference(view, other.source);
        ++counts[other.column];
    }
    for (const Words& words : view.words) {
        expectKnownReference(view, words.source);
        ++counts[words.column];
    }
    for (const Computed& computed : view.computed)
        ++counts[computed.column];
    return counts;
}

// A grouped view joins names to partial sums, one row each: every join must
// find at most one row, so it matches the whole key of the joined table.
void expectKeyJoins(const ViewDescription& view) {
    for (const ViewJoin& join : view.joins) {
        QStringList matched;
        for (const JoinOn& on : join.on)
            matched << on.column;
        if (join.sameUnit)
            matched << "ComUnit_ID";
        const Table* joined = tableNamed(join.table);
        ASSERT_NE(joined, nullptr);
        ASSERT_FALSE(joined->key.isEmpty()) << join.table.toStdString();
        for (const QString& keyColumn : joined->key)
            EXPECT_TRUE(matched.contains(keyColumn))
                << join.table.toStdString() << " by " << keyColumn.toStdString();
    }
}

} // namespace

TEST(ViewDescriptions, NameModelTablesAndColumnsAndSourceEachColumnOnce) {
    QSet<QString> viewNames;
    for (const ViewDescription& view : viewDescriptions()) {
        SCOPED_TRACE(view.name.toStdString());
        EXPECT_FALSE(viewNames.contains(view.name.toUpper()));
        viewNames.insert(view.name.toUpper());
        ASSERT_NE(tableNamed(view.base), nullptr);
        expectSoundJoins(view);
        if (view.grouped)
            expectKeyJoins(view);

        const QMap<QString, int> counts = sourceCounts(view);
        QSet<QString> columns;
        for (const QString& column : view.columns) {
            EXPECT_FALSE(columns.contains(column.toUpper())) << column.toStdString() << " twice";
            columns.insert(column.toUpper());
            const int sources = counts.value(column);
            EXPECT_LE(sources, 1) << column.toStdString();
            if (sources == 0) {
                EXPECT_TRUE(holds(view.base, column)) << column.toStdString() << " has no source";
            }
        }
        for (const QString& column : counts.keys())
            EXPECT_TRUE(view.columns.contains(column)) << column.toStdString() << " is not delivered";
        for (const QString& column : view.emptyDatesAsNull + view.emptyDatesAsNullOnSqlServer)
            EXPECT_TRUE(view.columns.contains(column)) << column.toStdString() << " is not delivered";
    }
}
