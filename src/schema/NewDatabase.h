#pragma once

#include "schema/Model.h"
#include "schema/Step.h"

namespace schema {

// The installed base of the kind for the product: the tables a database of
// this system holds before the upgrade chain first runs, with their seed
// rows and indexes, and on Firebird also its views. The two views of a SQL Server base
// read sGroup, which the chain's table step creates there, so on SQL Server
// they follow that step (see newDatabaseSteps).
Steps installedBaseSteps(DbKind kind, const QString& productCode);

// Every statement that makes a new database of the kind for the product: the
// installed base, then the tables the upgrade chain creates on this kind,
// each with its key, seed rows and indexes, and on SQL Server the views of the
// installed base.
Steps newDatabaseSteps(DbKind kind, const QString& productCode);

// The part of newDatabaseSteps that follows the installed base.
Steps afterInstalledBaseSteps(DbKind kind, const QString& productCode);

} // namespace schema
