#pragma once

#include "schema/upgrade/Upgrade.h"

namespace schema {

// The Firebird table and column step: every change one statement, run only
// when its probe says it is due, stopping at the first failure; the one-off
// migration last. True only when all of it succeeded.
bool upgradeFirebirdTables(Upgrade& upgrade);

// The statements of the step before the migration, in the order they run.
Steps firebirdTableSteps(QChar productKind);

} // namespace schema
