#pragma once

#include "schema/upgrade/ChainObjectSteps.h"

// The chain's Firebird procedure steps in their order, as an upgrade runs
// them after the views: false at the first step that fails.
inline bool runFirebirdProcedureSteps(schema::Upgrade& upgrade) {
    using schema::ProcedureStep;
    if (!schema::createFbInstalledProcedures(upgrade))
        return false;
    for (ProcedureStep step : {ProcedureStep::FbProcedures, ProcedureStep::FbAuditor,
                               ProcedureStep::FbOutMemoSupport, ProcedureStep::FbOutMemo}) {
        if (!schema::createFbProcedures(upgrade, step))
            return false;
    }
    return true;
}
