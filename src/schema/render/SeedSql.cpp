/*
 * Turns a table's seed rows into inserts that skip rows already present. For each row the product
 * admits, keyCondition builds "key=value and ..." from the row's own values as the probe. Firebird
 * gets one step per row with a count query, and SQL Server gets one step for the table holding an
 * "if ... insert" line per row.
 */
#include "schema/render/SeedSql.h"

#include "platform/db/SqlText.h"
#include "schema/render/Probes.h"

namespace schema {

namespace {

// Only these three types go unquoted: an Int value 3 stays 3, while a text value A becomes a
// quoted literal.
bool isNumber(const Column& column) {
    return column.type.base == SqlType::Int || column.type.base == SqlType::Float ||
           column.type.base == SqlType::TinyInt;
}

QString literal(const Table& table, const QString& columnName, const QString& value) {
    return isNumber(*table.column(columnName)) ? value : db::quote(value);
}

QString keyCondition(const Table& table, const SeedRow& row) {
    QStringList terms;
    for (const QString& keyColumn : table.key) {
        // Row values follow the order of seedColumns, so a key column's value is found by its
        // position there.
        const qsizetype at = table.seedColumns.indexOf(keyColumn);
        terms << keyColumn + "=" + literal(table, keyColumn, row.values.at(at));
    }
    return terms.join(" and ");
}

QString insertText(const Table& table, const SeedRow& row) {
    QStringList values;
    for (qsizetype i = 0; i < row.values.size(); ++i)
        values << literal(table, table.seedColumns.at(i), row.values.at(i));
    return "insert into " + table.name + "(" + table.seedColumns.join(",") + ") values(" + values.join(",") +
           ")";
}

} // namespace

Steps insertSeeds(const Table& table, DbKind kind, QChar productKind) {
    QStringList sqlServerLines;
    Steps steps;
    for (const SeedRow& row : table.seeds) {
        if (!row.gate.admits(productKind))
            continue;
        const QString condition = keyCondition(table, row);
        if (kind == DbKind::SqlServer) {
            sqlServerLines << probe::sqlServerRowMissing(table.name, condition) + " " +
                                  insertText(table, row);
        } else {
            steps.append({table.name, insertText(table, row), probe::firebirdRowCount(table.name, condition),
                          Step::When::CountIsZero});
        }
    }
    // When the product admits no row, no SQL Server step is made at all.
    if (!sqlServerLines.isEmpty())
        steps.append({table.name, sqlServerLines.join('\n')});
    return steps;
}

} // namespace schema
