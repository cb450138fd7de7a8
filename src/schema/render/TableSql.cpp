/*
 * Writes table, column, key and index statements in both dialects. A SQL Server step carries its
 * guard inside its text, as the probe's "if" clause in front of the statement. A Firebird step
 * carries the bare statement plus a count query and the rule for when it runs. Column text differs
 * by dialect: SQL Server names are bracketed and the null rule is always spelled out, while
 * Firebird names go through firebirdName and only "not null" is written.
 */
#include "schema/render/TableSql.h"

#include "schema/render/Probes.h"

namespace schema {

namespace {

// Identity is asked for only when a table is created; added and widened columns take the default
// Without and never get identity(1,1).
enum class Identity { Without, AsModelled };

QString sqlServerColumn(const Column& column, bool notNull, Identity identity = Identity::Without) {
    const bool numbered = identity == Identity::AsModelled && column.identityOnSqlServer;
    return "[" + column.name + "] " + sqlServerTypeText(column.type) + (numbered ? " identity(1,1)" : "") +
           (notNull ? " not null" : " null");
}

QString firebirdColumn(const Column& column, bool notNull) {
    return firebirdName(column.name) + " " + firebirdTypeText(column.type) + (notNull ? " not null" : "");
}

// Wraps each name, e.g. ["A", "B"] with "[" and "]" gives "[A], [B]".
QString columnList(const QStringList& names, const QString& open, const QString& close) {
    QStringList parts;
    for (const QString& name : names)
        parts << open + name + close;
    return parts.join(", ");
}

QString sqlServerCreate(const Table& table) {
    QStringList columns;
    for (const Column& column : table.columns)
        columns << "    " + sqlServerColumn(column, column.notNull(DbKind::SqlServer), Identity::AsModelled);
    // The create and the key share one begin...end under the table-missing test, so a table that
    // already exists gets neither again.
    QString sql = probe::sqlServerTableMissing(table.name) + "\nbegin\n  create table [dbo].[" + table.name +
                  "] (\n" + columns.join(",\n") + "\n  )\n";
    if (!table.key.isEmpty()) {
        sql += "  alter table [dbo].[" + table.name + "] add constraint [" +
               table.primaryKeyName(DbKind::SqlServer) + "] primary key clustered (" +
               columnList(table.key, "[", "]") + ")\n";
    }
    return sql + "end";
}

Steps firebirdCreate(const Table& table) {
    QStringList columns;
    for (const Column& column : table.columns)
        columns << "  " + firebirdColumn(column, column.notNull(DbKind::Firebird));
    // The key is a step of its own with its own probe, so a table created in a run that stopped
    // before the key still gets it next time.
    Steps steps{{table.name, "create table " + table.name + " (\n" + columns.join(",\n") + "\n)",
                 probe::firebirdTableCount(table.name), Step::When::CountIsZero}};
    if (!table.key.isEmpty())
        steps.append(addFirebirdKey(table));
    return steps;
}

} // namespace

Step addFirebirdKey(const Table& table) {
    const QString keyName = table.primaryKeyName(DbKind::Firebird);
    return {table.name,
            "alter table " + table.name + " add constraint " + keyName + " primary key (" +
                table.key.join(", ") + ")",
            probe::firebirdKeyCount(keyName), Step::When::CountIsZero};
}

QString firebirdName(const QString& name) {
    static const QStringList keywords{"STATEMENT"};
    // The test is on the upper-cased name, so "Statement" and "statement" both come out as
    // "STATEMENT" in double quotes.
    return keywords.contains(name.toUpper()) ? '"' + name.toUpper() + '"' : name;
}

Steps createTable(const Table& table, DbKind kind) {
    if (kind == DbKind::SqlServer)
        return {{table.name, sqlServerCreate(table)}};
    return firebirdCreate(table);
}

Step addColumn(const Table& table, const Column& column, DbKind kind) {
    if (kind == DbKind::SqlServer) {
        // Passes false for the null rule: an added column always allows nulls, because existing
        // rows have no value for it.
        return {table.name, probe::sqlServerColumnMissing(table.name, column.name) +
                                "\n  alter table [dbo].[" + table.name + "] add " +
                                sqlServerColumn(column, false)};
    }
    return {table.name, "alter table " + table.name + " add " + firebirdColumn(column, false),
            probe::firebirdColumnCount(table.name, column.name), Step::When::CountIsZero};
}

Step widenColumn(const Table& table, const Column& column, DbKind kind) {
    const int width = column.type.width;
    if (kind == DbKind::SqlServer) {
        // SQL Server's alter column restates the whole column definition, so the model's null rule
        // is written again here.
        return {table.name, probe::sqlServerColumnNarrower(table.name, column.name, width) +
                                "\n  alter table [dbo].[" + table.name + "] alter column " +
                                sqlServerColumn(column, column.notNull(DbKind::SqlServer))};
    }
    // Firebird's "alter ... type" changes only the type. It runs when the narrower count is above
    // zero, so a missing column, or one already wide enough, is skipped.
    return {table.name,
            "alter table " + table.name + " alter " + column.name + " type " + firebirdTypeText(column.type),
            probe::firebirdNarrowerColumnCount(table.name, column.name, width), Step::When::CountAboveZero};
}

Step createIndex(const Index& index, DbKind kind) {
    if (kind == DbKind::SqlServer) {
        // On SQL Server the index lists every name of index.columns(); the Firebird text uses
        // index.column and honours the descending flag.
        return {index.table, probe::sqlServerIndexMissing(index.name) + "\n  create index [" + index.name +
                                 "] on [dbo].[" + index.table + "] ([" + index.columns().join("], [") + "])"};
    }
    return {index.table,
            QString(index.descending ? "create descending index " : "create index ") + index.name + " on " +
                index.table + " (" + index.column + ")",
            probe::firebirdIndexCount(index.name), Step::When::CountIsZero};
}

} // namespace schema
