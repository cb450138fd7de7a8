#pragma once

#include "schema/Model.h"
#include "schema/Step.h"

namespace schema {

// Every statement that makes a new database of the kind for the product: the
// tables of the installed base, then the tables the upgrade chain creates on
// this kind, each with its key, seed rows and indexes, and last the views (on SQL
// Server a view of the installed base reads tables that the chain creates).
Steps newDatabaseSteps(DbKind kind, const QString& productCode);

} // namespace schema
