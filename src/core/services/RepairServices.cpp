/*
 * Each entry checks one right, then calls the repair window bound in bindings(), or calls
 * reportNotInstalled when none is bound.
 */
#include "core/services/RepairServices.h"

#include "core/ports/Bindings.h"
#include "core/ports/Rights.h"

namespace TDBVar {

void ShowLinkedRepairOrder(const QString& fixNo) {
    // A refused right returns before the binding is consulted, so no not-installed report follows.
    if (!CheckRight(QStringLiteral("CX")))
        return;
    if (const auto& show = bindings().linkedRepairOrder)
        show(fixNo);
    else
        reportNotInstalled();
}

void ShowLinkedSettlement(const QString& billNo) {
    if (!CheckRight(QStringLiteral("CJ")))
        return;
    if (const auto& show = bindings().linkedSettlement)
        show(billNo);
    else
        reportNotInstalled();
}

void ShowRepairCommissionDetail(const QString& workerName, const QString& extraWhere) {
    // An empty workerName still passes through to the bound window.
    if (!CheckRight(QStringLiteral("VV")))
        return;
    if (const auto& show = bindings().repairCommissionDetail)
        show(workerName, extraWhere);
    else
        reportNotInstalled();
}

} // namespace TDBVar
