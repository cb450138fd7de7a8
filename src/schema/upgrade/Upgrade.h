#pragma once

#include "schema/model/Model.h"
#include "schema/model/Step.h"
#include "schema/upgrade/StatementRunner.h"

namespace schema {

// One run of the upgrade chain: where its statements go and what they are
// built for.
struct Upgrade {
    StatementRunner& runner;
    DbKind kind;
    QString productCode; // lower case
    QChar productKind;
    // Some statement failed, also where a marker rule let the chain go on: the
    // version must not be written over that run.
    bool failed = false;

    // Runs the steps; a failure marks the run.
    bool run(const Steps& steps);
    // Runs one statement; a failure marks the run.
    bool exec(const QString& sql);
};

} // namespace schema
