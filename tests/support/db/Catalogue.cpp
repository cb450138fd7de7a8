/*
 * Reads a Firebird database's user tables, indexes, views and procedures from its system tables
 * into a CatalogueSnapshot, which compares with == and prints one line per fact through text. Each
 * table carries its columns, a row count and a hash of its sorted rows, so equal data compares
 * equal whatever order the rows are stored in. Views and procedures are kept as hashes of their
 * source. Every query goes through rows.
 */
#include "support/db/Catalogue.h"

#include "platform/db/SqlText.h"

#include <QCryptographicHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

namespace schema {

namespace {

// Rows of a query as lists of values; the statement is released on return,
// since a live QIBASE statement keeps its transaction open.
QList<QVariantList> rows(const QSqlDatabase& database, const QString& sql) {
    QList<QVariantList> result;
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(sql))
        return result;
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < query.record().count(); ++i)
            row << query.value(i);
        result << row;
    }
    return result;
}

QString hashOf(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

QString typeName(int fieldType) {
    switch (fieldType) {
    case 7:
        return "SMALLINT";
    case 8:
        return "INTEGER";
    case 10:
        return "FLOAT";
    case 12:
        return "DATE";
    case 13:
        return "TIME";
    case 14:
        return "CHAR";
    case 16:
        return "BIGINT";
    case 27:
        return "DOUBLE PRECISION";
    case 35:
        return "TIMESTAMP";
    case 37:
        return "VARCHAR";
    case 261:
        return "BLOB";
    }
    // Codes not listed still give a text of their own, such as "TYPE 9", so such columns still
    // differ from each other.
    return QString("TYPE %1").arg(fieldType);
}

QList<CatalogueColumn> columnsOf(const QSqlDatabase& database, const QString& table) {
    QList<CatalogueColumn> columns;
    const auto found =
        rows(database, "select trim(rf.RDB$FIELD_NAME), f.RDB$FIELD_TYPE, f.RDB$CHARACTER_LENGTH, "
                       "rf.RDB$NULL_FLAG, rf.RDB$FIELD_POSITION from RDB$RELATION_FIELDS rf "
                       "join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                       "where rf.RDB$RELATION_NAME = " +
                           db::quote(table) + " order by rf.RDB$FIELD_POSITION");
    for (const QVariantList& row : found) {
        const QString type = typeName(row[1].toInt());
        // Only text types keep their character length; every other type stores 0, as
        // CatalogueColumn's length field requires.
        const bool isText = type == "CHAR" || type == "VARCHAR";
        columns.append(
            {row[0].toString(), type, isText ? row[2].toInt() : 0, row[3].toInt() == 1, row[4].toInt()});
    }
    return columns;
}

QString valueText(const QVariant& value) {
    // A null value prints as "<null>", so in the row hash it differs from an empty text.
    return value.isNull() ? QStringLiteral("<null>") : value.toString();
}

// Sorted row texts, so the hash does not depend on the order rows come in.
CatalogueTable contentOf(const QSqlDatabase& database, const QString& table) {
    QStringList lines;
    for (const QVariantList& row : rows(database, "select * from " + table)) {
        QStringList values;
        for (const QVariant& value : row)
            values << valueText(value);
        // The values of a row are joined with one separator character and the rows below with
        // another, so moving a value to another column or row changes the hash.
        lines << values.join(QChar(0x1f));
    }
    lines.sort();
    // Columns stay empty here; readTables fills them in.
    return {{}, int(lines.size()), hashOf(lines.join(QChar(0x1e)).toUtf8())};
}

void readTables(const QSqlDatabase& database, CatalogueSnapshot& snapshot) {
    const auto names = rows(database, "select trim(RDB$RELATION_NAME) from RDB$RELATIONS "
                                      "where RDB$SYSTEM_FLAG = 0 and RDB$VIEW_BLR is null");
    for (const QVariantList& row : names) {
        const QString table = row[0].toString();
        CatalogueTable entry = contentOf(database, table);
        entry.columns = columnsOf(database, table);
        snapshot.tables.insert(table, entry);
    }
}

void readIndexes(const QSqlDatabase& database, CatalogueSnapshot& snapshot) {
    const auto found = rows(database, "select trim(i.RDB$INDEX_NAME), trim(i.RDB$RELATION_NAME), "
                                      "coalesce(i.RDB$UNIQUE_FLAG, 0), trim(s.RDB$FIELD_NAME) "
                                      "from RDB$INDICES i join RDB$INDEX_SEGMENTS s "
                                      "on s.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
                                      "where coalesce(i.RDB$SYSTEM_FLAG, 0) = 0 "
                                      "order by i.RDB$INDEX_NAME, s.RDB$FIELD_POSITION");
    for (const QVariantList& row : found) {
        // operator[] creates the entry on an index's first segment; each later segment only adds a
        // field.
        CatalogueIndex& index = snapshot.indexes[row[0].toString()];
        index.table = row[1].toString();
        index.unique = row[2].toInt() == 1;
        index.fields << row[3].toString();
    }
}

QMap<QString, QString> sourceHashes(const QSqlDatabase& database, const QString& sql) {
    QMap<QString, QString> hashes;
    for (const QVariantList& row : rows(database, sql))
        hashes.insert(row[0].toString(), hashOf(row[1].toString().toUtf8()));
    return hashes;
}

} // namespace

CatalogueSnapshot readCatalogue(const QSqlDatabase& database) {
    CatalogueSnapshot snapshot;
    readTables(database, snapshot);
    readIndexes(database, snapshot);
    snapshot.viewSourceHashes =
        sourceHashes(database, "select trim(RDB$RELATION_NAME), RDB$VIEW_SOURCE from RDB$RELATIONS "
                               "where RDB$SYSTEM_FLAG = 0 and RDB$VIEW_BLR is not null");
    snapshot.procedureSourceHashes =
        sourceHashes(database, "select trim(RDB$PROCEDURE_NAME), RDB$PROCEDURE_SOURCE from RDB$PROCEDURES "
                               "where RDB$SYSTEM_FLAG = 0");
    return snapshot;
}

QString CatalogueSnapshot::text() const {
    QStringList lines;
    for (auto table = tables.cbegin(); table != tables.cend(); ++table) {
        lines
            << QString("table %1 rows %2 hash %3").arg(table.key()).arg(table->rowCount).arg(table->rowHash);
        for (const CatalogueColumn& column : table->columns) {
            // The two-text arg fills %2 and %3 at once, so a line reads like "  1 NAME VARCHAR 40
            // null".
            lines << QString("  %1 %2 %3 %4 %5")
                         .arg(column.position)
                         .arg(column.name, column.type)
                         .arg(column.length)
                         .arg(column.notNull ? "not null" : "null");
        }
    }
    for (auto index = indexes.cbegin(); index != indexes.cend(); ++index) {
        lines << QString("index %1 on %2 (%3)%4")
                     .arg(index.key(), index->table, index->fields.join(", "),
                          index->unique ? " unique" : "");
    }
    for (auto view = viewSourceHashes.cbegin(); view != viewSourceHashes.cend(); ++view)
        lines << "view " + view.key() + " " + view.value();
    for (auto procedure = procedureSourceHashes.cbegin(); procedure != procedureSourceHashes.cend();
         ++procedure)
        lines << "procedure " + procedure.key() + " " + procedure.value();
    return lines.join('\n');
}

} // namespace schema
