/*
 * Keeps the registered views, procedures and SQL Server drop order in function-local statics,
 * built on first call whatever order other files' statics start in; the readers hand out
 * references to those same lists.
 */
#include "schema/upgrade/ChainRegistry.h"

#include "core/records/Products.h"

namespace schema {

namespace {

QList<ChainView>& chainViews() {
    static QList<ChainView> list;
    return list;
}

QList<ChainProcedure>& chainProcedures() {
    static QList<ChainProcedure> list;
    return list;
}

QStringList& dropOrder() {
    static QStringList list;
    return list;
}

} // namespace

bool inGroup(ProductGroup group, const QString& productCode) {
    switch (group) {
    case ProductGroup::Clinic:
        return Products::IsDrugProduct(productCode);
    case ProductGroup::Repair:
        return Products::IsRepairProduct(productCode);
    case ProductGroup::All:
        // All falls through to the return below, so it takes every product.
        break;
    }
    return true;
}

void registerView(const ChainView& view) {
    QList<ChainView>& views = chainViews();
    for (ChainView& each : views) {
        // The key is name and step together: the same name in another step is a second entry, and
        // a replacement keeps the earlier position, hence the creation order.
        if (each.name == view.name && each.step == view.step) {
            each = view;
            return;
        }
    }
    views.append(view);
}

void registerProcedure(const ChainProcedure& procedure) {
    QList<ChainProcedure>& procedures = chainProcedures();
    for (ChainProcedure& each : procedures) {
        if (each.name == procedure.name && each.step == procedure.step) {
            each = procedure;
            return;
        }
    }
    procedures.append(procedure);
}

void registerSqlServerDropOrder(const QStringList& names) {
    // Replaces the whole list; names are not merged with an earlier call.
    dropOrder() = names;
}

const QStringList& sqlServerDropOrder() {
    return dropOrder();
}

const QList<ChainView>& registeredViews() {
    return chainViews();
}

const QList<ChainProcedure>& registeredProcedures() {
    return chainProcedures();
}

void clearChainRegistry() {
    chainViews().clear();
    chainProcedures().clear();
    dropOrder().clear();
}

} // namespace schema
