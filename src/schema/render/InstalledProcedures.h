#pragma once

#include "schema/model/Step.h"

namespace schema {

// The procedures a Firebird database of this system holds before the upgrade
// chain first runs, which the program calls but the chain never creates:
// each created when missing.
Steps installedFirebirdProcedureSteps();
// Those whose text parameter is narrower than the column it is written to,
// altered to the current text; to follow the widening of that column.
Steps installedFirebirdProcedureWideningSteps();

} // namespace schema
