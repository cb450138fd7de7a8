#pragma once

#include "schema/upgrade/ChainRegistry.h"
#include "schema/upgrade/Upgrade.h"

// The view and procedure steps of the upgrade chain over the registered
// objects of the product. Each returns false at the first failure.
namespace schema {

// SQL Server: one batch drops every view that exists, then each view is
// created by a batch of its own.
bool createMsViews(Upgrade& upgrade);
// The batches of that step for the product, in order (none without views).
Steps sqlServerViewBatches(const QString& productCode);
// Firebird: the stock views, the further views, then the main ones; each
// dropped when it exists and created again.
bool createFbViews(Upgrade& upgrade);
// SQL Server: per product group one batch of drops, then each creation.
bool createMsProcedures(Upgrade& upgrade);
// The batches of that step for the product, in order.
Steps sqlServerProcedureBatches(const QString& productCode);
// Firebird: the installed base's exception and procedures that the database
// lacks, each created when missing, in dependency order. A database made by
// an earlier build lacks those added to the base since, and the chain's own
// procedures call them, so this runs before the procedure steps.
bool createFbInstalledProcedures(Upgrade& upgrade);
// Firebird: one of the four procedure steps; each procedure is dropped when
// it exists (its callers first) and created by its script.
bool createFbProcedures(Upgrade& upgrade, ProcedureStep step);

} // namespace schema
