#pragma once

#include "schema/model/Model.h"
#include "schema/model/Step.h"

namespace schema {

// The installed base of the kind for the product: the tables a database of
// this system holds before the upgrade chain first runs, with their seed
// rows and indexes, and on Firebird also its views and procedures. The two
// views of a SQL Server base read sGroup, which the chain's table step
// creates there, so on SQL Server they follow that step (see
// afterInstalledBaseSteps).
Steps installedBaseSteps(DbKind kind, const QString& productCode);

// What the chain's table steps run after the installed base, in order, for
// reading and golden files: on SQL Server the batches of both steps and then
// the views of the installed base, on Firebird the table and column step. The
// one-off migration and the view and procedure steps are left out.
Steps afterInstalledBaseSteps(DbKind kind, const QString& productCode);

} // namespace schema
