/*
 * Assembles Step lists for a new database from the schema model: for each table its creation, seed
 * rows and indexes, then on Firebird the views and procedures. It separately assembles the
 * statements that the chain's table steps run after that base.
 */
#include "schema/upgrade/NewDatabase.h"

#include "core/records/Products.h"
#include "schema/render/InstalledProcedures.h"
#include "schema/render/ModelChanges.h"
#include "schema/render/SeedSql.h"
#include "schema/render/TableSql.h"
#include "schema/render/ViewSql.h"
#include "schema/upgrade/FirebirdTableStep.h"
#include "schema/upgrade/SqlServerSteps.h"

namespace schema {

namespace {

Steps installedTableSteps(DbKind kind, QChar productKind) {
    Steps steps;
    // Tables are taken in model order, and each contributes its creation, its seed rows for the
    // product and its indexes together, so a table's seeds and indexes always follow its own
    // creation.
    for (const Table& table : tables()) {
        if (!contains(table.installedOn, kind) || !table.gate.admits(productKind))
            continue;
        steps += createTable(table, kind);
        steps += insertSeeds(table, kind, productKind);
        steps += tableIndexSteps(table, kind);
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
    // The product code is reduced to its kind, which is what the table gates and seed selection
    // take.
    Steps steps = installedTableSteps(kind, Products::Kind(productCode));
    if (kind == DbKind::Firebird)
        steps += viewSteps(kind) + installedFirebirdProcedureSteps();
    return steps;
}

Steps afterInstalledBaseSteps(DbKind kind, const QString& productCode) {
    const QChar productKind = Products::Kind(productCode);
    if (kind == DbKind::Firebird)
        return firebirdTableSteps(productKind);
    return sqlServerTableBatches(productKind) + sqlServerColumnBatches(productKind) + viewSteps(kind);
}

} // namespace schema
