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
        if (!comesFrom(table, origin, kind) || !table.gate.admits(productKind))
            continue;
        steps += createTable(table, kind);
        steps += insertSeeds(table, kind, productKind);
        steps += indexSteps(table, kind);
    }
    return steps;
}

} // namespace

Steps newDatabaseSteps(DbKind kind, const QString& productCode) {
    const QChar productKind = Products::Kind(productCode);
    Steps steps =
        tableSteps(Origin::InstalledBase, kind, productKind) + tableSteps(Origin::Chain, kind, productKind);
    for (const View& view : views())
        steps += createView(view, kind);
    return steps;
}

} // namespace schema
