/*
 * Runs each step in order, skipping one whose probe count rules it out and stopping at the first
 * failing statement.
 */
#include "schema/RunSteps.h"

namespace schema {

namespace {

bool due(const Step& step, StatementRunner& runner) {
    if (step.when == Step::When::Always)
        return true;
    const QString count = runner.scalarText(step.probe);
    // Counts compare as text, so an empty probe result matches neither condition.
    return step.when == Step::When::CountIsZero ? count == "0" : count > "0";
}

} // namespace

bool runSteps(const Steps& steps, StatementRunner& runner) {
    for (const Step& step : steps) {
        if (due(step, runner) && !runner.exec(step.sql))
            return false;
    }
    return true;
}

} // namespace schema
