#pragma once

#include "schema/model/Step.h"

#include <QStringList>

namespace schema {

// The procedures a Firebird database of this system holds before the upgrade
// chain first runs, which the program and the chain's procedures call: each
// created when missing, by a new database and again by the chain for a
// database made before the base had it. The chain never replaces them.
Steps installedFirebirdProcedureSteps();
// Their names, in creation order.
const QStringList& installedFirebirdProcedures();
// Those of them that an older database holds with a text parameter narrower
// than now (P_SLOG's operator name), altered to the current text; they run
// after the columns they write are widened.
Steps installedFirebirdProcedureWideningSteps();
// Those of them whose text this build changed, altered to it wherever a
// database holds them: the upgrade is the only way a change reaches them.
Steps installedFirebirdProcedureRefreshSteps();

} // namespace schema
