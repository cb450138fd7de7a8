// Every view description names tables and columns the model holds, and says
// where each of its columns comes from exactly once.

#include "schema/model/Model.h"
#include "schema/model/ViewModel.h"

#include "support/QtPrinters.h"

#include <QRegularExpression>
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

// The model columns one delivered column reads: its joined table's column,
// or the columns its other name, words or formula name. Words of a formula
// that name no model column (SQL words, numbers) are left out.
QList<const Column*> columnsRead(const ViewDescription& view, const QString& column) {
    QString reference = column;
    for (const FromJoined& from : view.fromJoined) {
        if (from.columns.contains(column))
            reference = from.table + "." + column;
    }
    for (const OtherName& other : view.otherNames) {
        if (other.column == column)
            reference = other.source;
    }
    for (const Words& words : view.words) {
        if (words.column == column)
            reference = words.source;
    }
    for (const Computed& computed : view.computed) {
        if (computed.column == column)
            reference = computed.text;
    }
    static const QRegularExpression name("([A-Za-z_]\\w*)(?:\\.(\\w+))?");
    QList<const Column*> read;
    for (const QRegularExpressionMatch& match : name.globalMatch(reference)) {
        const bool joined = match.hasCaptured(2);
        const Table* table = tableNamed(joined ? match.captured(1) : view.base);
        const Column* found = table ? table->column(match.captured(joined ? 2 : 1)) : nullptr;
        if (found)
            read << found;
    }
    return read;
}

// SQL Server refuses DISTINCT over text, ntext and image columns; a blob is
// no better on Firebird, and both dialects must deliver the same rows.
bool comparable(const Column& column) {
    const QString sqlServer = sqlServerTypeText(column.type).toLower();
    return !QStringList{"text", "ntext", "image"}.contains(sqlServer) && !sqlServer.contains("max") &&
           !firebirdTypeText(column.type).contains("blob", Qt::CaseInsensitive);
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

TEST(ViewDescriptions, DistinctViewsReadOnlyColumnsBothDialectsCompare) {
    int distinctViews = 0;
    for (const ViewDescription& view : viewDescriptions()) {
        if (!view.distinct)
            continue;
        SCOPED_TRACE(view.name.toStdString());
        ++distinctViews;
        for (const QString& column : view.columns) {
            const QList<const Column*> read = columnsRead(view, column);
            EXPECT_FALSE(read.isEmpty()) << column.toStdString() << " reads no model column";
            for (const Column* source : read)
                EXPECT_TRUE(comparable(*source))
                    << column.toStdString() << " reads " << source->name.toStdString();
        }
    }
    EXPECT_GT(distinctViews, 0);
}
