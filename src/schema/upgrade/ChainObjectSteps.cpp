/*
 * Turns the registered views and procedures into the chain's last steps and runs them. Entries are
 * picked by step and product, keeping registration order. On SQL Server each group becomes one
 * batch that drops all its objects, then one creation batch each, run without a transaction. On
 * Firebird each object is dropped when its count probe finds it, then created again. Every runner
 * stops at the first failed call, and the login bar advances once per object created.
 */
#include "schema/upgrade/ChainObjectSteps.h"

#include "core/ports/Progress.h"
#include "core/startup/StartupProgress.h"
#include "platform/db/SqlText.h"
#include "schema/render/InstalledProcedures.h"
#include "schema/render/Probes.h"

#include <algorithm>

namespace schema {

namespace {

// Filtered by step and by whether the view's product group takes the product; the order is that of
// registration.
QList<ChainView> viewsOf(const QString& productCode, ViewStep step) {
    QList<ChainView> result;
    for (const ChainView& view : registeredViews()) {
        if (view.step == step && inGroup(view.products, productCode))
            result << view;
    }
    return result;
}

// Unlike viewsOf, the group must match exactly, so each call yields one group's procedures: an All
// procedure is not returned when Clinic is asked for.
QList<ChainProcedure> proceduresOf(const QString& productCode, ProcedureStep step, ProductGroup products) {
    QList<ChainProcedure> result;
    for (const ChainProcedure& procedure : registeredProcedures()) {
        if (procedure.step == step && procedure.products == products && inGroup(products, productCode))
            result << procedure;
    }
    return result;
}

bool exists(Upgrade& upgrade, const QString& probe) {
    // A count that cannot be read reads as absent: only the creation is tried.
    return upgrade.runner.scalarText(probe) > "0";
}

bool createFbView(Upgrade& upgrade, const ChainView& view) {
    ShowStartupStep(view.name);
    // A failed drop stops the step before the creation, which would otherwise meet the existing
    // name.
    if (exists(upgrade, probe::firebirdViewCount(view.name)) && !upgrade.exec("DROP VIEW " + view.name))
        return false;
    TDBVar::StepLoginProgress(1);
    // Firebird takes the column names in the list before AS, in the registered order.
    return upgrade.exec("CREATE VIEW " + view.name + " (" + view.columns.join(", ") + ") AS " + view.select);
}

bool dropFbProcedure(Upgrade& upgrade, const QString& name) {
    return !exists(upgrade, probe::firebirdProcedureCount(name)) || upgrade.exec("DROP PROCEDURE " + name);
}

bool dependentsDropped(Upgrade& upgrade, const ChainProcedure& procedure) {
    for (const Dependent& dependent : procedure.dropFirst) {
        const bool applies =
            dependent.productCodes.isEmpty() || dependent.productCodes.contains(upgrade.productCode);
        // Each caller that applies is dropped only if present; the first failed drop ends the loop
        // with false.
        if (applies && !dropFbProcedure(upgrade, dependent.name))
            return false;
    }
    return true;
}

bool runScript(Upgrade& upgrade, const QString& script, bool firebird) {
    const bool ok = firebird ? upgrade.runner.runScript(script) : upgrade.runner.execNoTransaction(script);
    // A later success does not clear a failure recorded earlier.
    upgrade.failed = upgrade.failed || !ok;
    return ok;
}

QString sqlServerDrop(const QString& name, const char* property, const char* kind) {
    // The OBJECTPROPERTY test drops only an object of the asked kind, so a table sharing the name
    // is left alone; with no such object the batch does nothing.
    return "if exists (select * from dbo.sysobjects where id = object_id(N" +
           db::quote("[dbo].[" + name + "]") + ") and OBJECTPROPERTY(id, N'" + property + "') = 1) drop " +
           kind + " [dbo].[" + name + "]";
}

} // namespace

Steps sqlServerViewBatches(const QString& productCode) {
    const QList<ChainView> views = viewsOf(productCode, ViewStep::SqlServer);
    if (views.isEmpty())
        return {};
    QStringList drops;
    for (const ChainView& view : views)
        drops << sqlServerDrop(view.name, "IsView", "view");
    // All drops share the first batch, named "views-dropped", so every view is gone before any is
    // created.
    Steps batches{{"views-dropped", drops.join('\n')}};
    for (const ChainView& view : views)
        batches.append({view.name, "create view dbo." + view.name + " as\n" + view.select});
    return batches;
}

bool createMsViews(Upgrade& upgrade) {
    const Steps batches = sqlServerViewBatches(upgrade.productCode);
    for (qsizetype i = 0; i < batches.size(); ++i) {
        if (!runScript(upgrade, batches[i].sql, false))
            return false;
        // Batch 0 is the drop batch; the bar advances only for creations.
        if (i > 0)
            TDBVar::StepLoginProgress(1);
    }
    return true;
}

bool createFbViews(Upgrade& upgrade) {
    for (ViewStep step : {ViewStep::FbStock, ViewStep::FbExtra, ViewStep::FbMain}) {
        for (const ChainView& view : viewsOf(upgrade.productCode, step)) {
            if (!createFbView(upgrade, view))
                return false;
        }
    }
    return true;
}

Steps sqlServerProcedureBatches(const QString& productCode) {
    Steps batches;
    for (ProductGroup group : {ProductGroup::All, ProductGroup::Clinic, ProductGroup::Repair}) {
        const QList<ChainProcedure> procedures = proceduresOf(productCode, ProcedureStep::SqlServer, group);
        if (procedures.isEmpty())
            continue;
        QList<ChainProcedure> dropped = procedures;
        // A procedure's position in the registered drop order; an unlisted name ranks after all
        // listed ones, and stable_sort keeps those in creation order. With drop order {B, A} and
        // procedures A, C, B, the drops run B, A, C and the creations A, C, B.
        const auto rank = [](const ChainProcedure& p) {
            const qsizetype at = sqlServerDropOrder().indexOf(p.name);
            return at < 0 ? sqlServerDropOrder().size() : at;
        };
        std::stable_sort(
            dropped.begin(), dropped.end(),
            [&rank](const ChainProcedure& a, const ChainProcedure& b) { return rank(a) < rank(b); });
        QStringList drops;
        for (const ChainProcedure& procedure : dropped)
            drops << sqlServerDrop(procedure.name, "IsProcedure", "procedure");
        // Every group's drop batch carries the same object name, which is how createMsProcedures
        // tells drops from creations.
        batches.append({"procedures-dropped", drops.join('\n')});
        for (const ChainProcedure& procedure : procedures)
            batches.append({procedure.name, procedure.script});
    }
    return batches;
}

bool createMsProcedures(Upgrade& upgrade) {
    for (const Step& batch : sqlServerProcedureBatches(upgrade.productCode)) {
        if (!runScript(upgrade, batch.sql, false))
            return false;
        if (batch.object != "procedures-dropped")
            TDBVar::StepLoginProgress(1);
    }
    return true;
}

bool createFbInstalledProcedures(Upgrade& upgrade) {
    if (!upgrade.run(installedFirebirdProcedureSteps()))
        return false;
    TDBVar::StepLoginProgress(1);
    return true;
}

// In registration order: a procedure must exist before one that calls it is
// created.
bool createFbProcedures(Upgrade& upgrade, ProcedureStep step) {
    for (const ChainProcedure& procedure : registeredProcedures()) {
        if (procedure.step != step || !inGroup(procedure.products, upgrade.productCode))
            continue;
        ShowStartupStep(procedure.name);
        // Callers first, then the procedure itself, then its script; the || chain stops at the
        // first failure.
        if (!dependentsDropped(upgrade, procedure) || !dropFbProcedure(upgrade, procedure.name) ||
            !runScript(upgrade, procedure.script, true))
            return false;
        TDBVar::StepLoginProgress(1);
    }
    return true;
}

} // namespace schema
