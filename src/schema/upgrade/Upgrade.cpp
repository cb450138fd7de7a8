/*
 * Runs the chain's statements and sets failed on any failure, so the caller can refuse to record
 * the version.
 */
#include "schema/upgrade/Upgrade.h"

#include "schema/upgrade/RunSteps.h"

namespace schema {

bool Upgrade::run(const Steps& steps) {
    if (runSteps(steps, runner))
        return true;
    failed = true;
    return false;
}

bool Upgrade::exec(const QString& sql) {
    if (runner.exec(sql))
        return true;
    failed = true;
    return false;
}

} // namespace schema
