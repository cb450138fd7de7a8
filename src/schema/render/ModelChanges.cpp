/*
 * Turns the schema model into guarded upgrade steps. Each function walks the tables that a
 * database kind holds for a product, in model order, and hands them to the TableSql and SeedSql
 * builders. Column steps are chosen by a column's change mark or its null rule, and
 * chainTableSteps chooses the tables that the chain creates but the kind's install lacks. The null
 * and key steps are Firebird only. Their existence tests come from the probes, so a step that is
 * already done is skipped.
 */
#include "schema/render/ModelChanges.h"

#include "platform/db/SqlText.h"
#include "schema/render/Probes.h"
#include "schema/render/SeedSql.h"
#include "schema/render/TableSql.h"

namespace schema {

namespace {

// A table installed on the kind is never a chain table, even when chainCreates also lists that
// kind.
bool isChainTable(const Table& table, DbKind kind) {
    return !contains(table.installedOn, kind) && contains(table.chainCreates, kind);
}

// The tables a database of the kind holds for the product, in model order.
QList<const Table*> tablesOf(DbKind kind, QChar productKind) {
    QList<const Table*> result;
    for (const Table& table : tables()) {
        if (table.existsOn(kind) && table.gate.admits(productKind))
            result << &table;
    }
    return result;
}

// The extra null-flag term makes the count nonzero only while the column exists and still allows
// nulls. A missing column counts 0, and a column that is already NOT NULL also counts 0, so either
// one skips the ALTER.
QString nullableColumnCount(const Table& table, const Column& column) {
    return probe::firebirdColumnCount(table.name, column.name) + " and coalesce(RDB$NULL_FLAG, 0) = 0";
}

} // namespace

Steps tableIndexSteps(const Table& table, DbKind kind) {
    Steps steps;
    for (const Index& index : indexes()) {
        if (index.table == table.name && contains(index.on, kind))
            steps.append(createIndex(index, kind));
    }
    return steps;
}

// Upper case makes the match blind to case in the model, e.g. ("aOutMemo", "OutInWare_No") gives
// "AOUTMEMO.OUTINWARE_NO".
QString columnKey(const QString& table, const QString& column) {
    return (table + "." + column).toUpper();
}

Steps chainTableSteps(DbKind kind, QChar productKind) {
    Steps steps;
    for (const Table* table : tablesOf(kind, productKind)) {
        if (!isChainTable(*table, kind))
            continue;
        // Create, then seeds, then indexes: the seed probes and the index statements need the
        // table to exist.
        steps += createTable(*table, kind);
        steps += insertSeeds(*table, kind, productKind);
        steps += tableIndexSteps(*table, kind);
    }
    return steps;
}

Steps addedColumnSteps(DbKind kind, QChar productKind, const ColumnSet& own) {
    Steps steps;
    for (const Table* table : tablesOf(kind, productKind)) {
        for (const Column& column : table->columns) {
            // Columns in `own` are added by their blocks as markers; adding them here would make
            // those blocks look done before they ran.
            if (column.change == Change::Added && !own.contains(columnKey(table->name, column.name)))
                steps.append(addColumn(*table, column, kind));
        }
    }
    return steps;
}

Steps widenedColumnSteps(DbKind kind, QChar productKind) {
    Steps steps;
    for (const Table* table : tablesOf(kind, productKind)) {
        for (const Column& column : table->columns) {
            if (column.change == Change::Widened)
                steps.append(widenColumn(*table, column, kind));
        }
    }
    return steps;
}

Steps firebirdNotNullSteps(QChar productKind) {
    Steps steps;
    for (const Table* table : tablesOf(DbKind::Firebird, productKind)) {
        for (const Column& column : table->columns) {
            if (column.notNull(DbKind::Firebird)) {
                steps.append({table->name,
                              "alter table " + table->name + " alter " + column.name + " set not null",
                              nullableColumnCount(*table, column), Step::When::CountAboveZero});
            }
        }
    }
    return steps;
}

Steps firebirdKeySteps(QChar productKind) {
    Steps steps;
    for (const Table* table : tablesOf(DbKind::Firebird, productKind)) {
        if (!table->key.isEmpty())
            steps.append(addFirebirdKey(*table));
    }
    return steps;
}

Steps indexSteps(DbKind kind, QChar productKind) {
    Steps steps;
    for (const Table* table : tablesOf(kind, productKind))
        steps += tableIndexSteps(*table, kind);
    return steps;
}

} // namespace schema
