/*
 * Assembles the ordered steps that create a new database for a product: tables of the installed
 * base first, then the tables the chain creates. Each table is followed by its seed rows and its
 * indexes for the database kind. Views join the base on Firebird and come after the chain tables
 * on SQL Server.
 */
#include "schema/NewDatabase.h"

#include "core/Products.h"
#include "schema/SeedSql.h"
#include "schema/TableSql.h"
#include "schema/ViewSql.h"

namespace schema {

namespace {

enum class Origin { InstalledBase, Chain };

bool comesFrom(const Table& table, Origin origin, DbKind kind) {
    const bool installed = contains(table.installedOn, kind);
    // A table installed on the kind belongs to the base. Otherwise it belongs to the chain only if
    // chainCreates names the kind, and a table in neither is never created.
    return origin == Origin::InstalledBase ? installed : !installed && contains(table.chainCreates, kind);
}

Steps indexSteps(const Table& table, DbKind kind) {
    Steps steps;
    for (const Index& index : indexes()) {
        if (index.table == table.name && contains(index.on, kind))
            steps.append(createIndex(index, kind));
    }
    return steps;
}

Steps tableSteps(Origin origin, DbKind kind, QChar productKind) {
    Steps steps;
    for (const Table& table : tables()) {
        // Tables whose product gate does not admit the product's kind are skipped along with their
        // seeds and indexes.
        if (!comesFrom(table, origin, kind) || !table.gate.admits(productKind))
            continue;
        steps += createTable(table, kind);
        steps += insertSeeds(table, kind, productKind);
        steps += indexSteps(table, kind);
    }
    return steps;
}

Steps viewSteps(DbKind kind) {
    Steps steps;
    for (const View& view : views()) {
        if (contains(view.installedOn, kind))
            steps += createView(view, kind);
    }
    return steps;
}

} // namespace

Steps installedBaseSteps(DbKind kind, const QString& productCode) {
    Steps steps = tableSteps(Origin::InstalledBase, kind, Products::Kind(productCode));
    if (kind == DbKind::Firebird)
        steps += viewSteps(kind);
    return steps;
}

Steps afterInstalledBaseSteps(DbKind kind, const QString& productCode) {
    Steps steps = tableSteps(Origin::Chain, kind, Products::Kind(productCode));
    if (kind == DbKind::SqlServer)
        steps += viewSteps(kind);
    return steps;
}

Steps newDatabaseSteps(DbKind kind, const QString& productCode) {
    return installedBaseSteps(kind, productCode) + afterInstalledBaseSteps(kind, productCode);
}

} // namespace schema
