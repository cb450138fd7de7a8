/*
 * Decides for each step whether all of its probes allow it, and if so shows its object and
 * executes its SQL through the runner.
 */
#include "schema/upgrade/RunSteps.h"

#include "core/startup/StartupProgress.h"

namespace schema {

namespace {

bool holds(const QString& probe, Step::When when, StatementRunner& runner) {
    if (when == Step::When::Always)
        return true;
    const QString count = runner.scalarText(probe);
    // CountAboveZero compares text, so "3" and "12" are above "0", while an empty read is not.
    return when == Step::When::CountIsZero ? count == "0" : count > "0";
}

bool due(const Step& step, StatementRunner& runner) {
    // Conditions added by onlyWhen are checked first, in list order, and the first one that fails
    // skips the step without reading the rest.
    for (const auto& [probe, when] : step.also) {
        if (!holds(probe, when, runner))
            return false;
    }
    return holds(step.probe, step.when, runner);
}

} // namespace

Steps onlyWhen(const QString& probe, Step::When when, Steps steps) {
    for (Step& step : steps)
        step.also.prepend({probe, when});
    return steps;
}

bool runSteps(const Steps& steps, StatementRunner& runner) {
    for (const Step& step : steps) {
        if (!due(step, runner))
            continue;
        ShowStartupStep(step.object);
        if (!runner.exec(step.sql))
            return false;
    }
    return true;
}

} // namespace schema
