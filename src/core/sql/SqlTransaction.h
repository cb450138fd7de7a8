#pragma once

#include <QStringList>

#include <functional>

namespace TMVars {

// Runs the texts one after another, as they are, in one transaction of the
// shared connection: a save too long for one Firebird block stays all or
// nothing. A failing text rolls back every one before it and is reported with
// the database's message. afterEach(i) follows the i-th text (a progress
// step).
bool ExecInOneTransaction(const QStringList& texts, const std::function<void(qsizetype)>& afterEach = {});

} // namespace TMVars
