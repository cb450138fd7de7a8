#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QSqlDatabase;

// What a Firebird database holds, read from its system tables, in a form two
// databases can be compared by. Names are as Firebird stores them (upper case).
namespace schema {

struct CatalogueColumn {
    QString name;
    QString type;   // "VARCHAR", "CHAR", "INTEGER", "DOUBLE PRECISION", "TIMESTAMP", ...
    int length = 0; // characters of CHAR and VARCHAR, else 0
    bool notNull = false;
    int position = 0;

    bool operator==(const CatalogueColumn&) const = default;
};

struct CatalogueTable {
    QList<CatalogueColumn> columns; // in position order
    int rowCount = 0;
    QString rowHash; // of every row, whatever order the rows come in

    bool operator==(const CatalogueTable&) const = default;
};

struct CatalogueIndex {
    QString table;
    QStringList fields;
    bool unique = false;

    bool operator==(const CatalogueIndex&) const = default;
};

struct CatalogueSnapshot {
    QMap<QString, CatalogueTable> tables;
    QMap<QString, CatalogueIndex> indexes;
    QMap<QString, QString> viewSourceHashes;
    QMap<QString, QString> procedureSourceHashes;

    bool operator==(const CatalogueSnapshot&) const = default;
    // One line per fact, for a readable difference when two snapshots differ.
    QString text() const;
};

// Reads the user objects of an open Firebird connection.
CatalogueSnapshot readCatalogue(const QSqlDatabase& database);

} // namespace schema
