#pragma once

#include "schema/model/Step.h"
#include "schema/upgrade/StatementRunner.h"

namespace schema {

// Runs the steps in order. A guarded step runs only when its count reads "0"
// (CountIsZero) or more (CountAboveZero); a count that cannot be read runs
// neither, as the upgrade's probes do. Stops at the first failing statement
// and returns false; the runner holds the message.
bool runSteps(const Steps& steps, StatementRunner& runner);

} // namespace schema
