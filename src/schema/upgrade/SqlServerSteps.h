#pragma once

#include "schema/upgrade/Upgrade.h"

// The SQL Server table and column steps of the upgrade chain. Each batch runs
// in the wrapper transaction of the SQL helpers and carries its existence
// tests in its text.
namespace schema {

// Creates the chain's missing tables, one batch each with key and seed rows.
// True when every batch succeeded, and also after a failure when cSupplyType
// existed before the step: such a database goes on with the chain (the run is
// still marked failed, so no version is written over it).
bool createSqlServerTables(Upgrade& upgrade);
// The bill-key rebuild, the one-off migration, the added, widened and keyed
// columns and indexes, and the data repairs. After the SupplySelf_ID marker is
// read, a failure lets the chain go on when the column existed before.
bool upgradeSqlServerColumns(Upgrade& upgrade);

// The batches of both steps in the order they run (the migration left out),
// each named by what it changes, for reading and golden files.
Steps sqlServerTableBatches(QChar productKind);
Steps sqlServerColumnBatches(QChar productKind);

} // namespace schema
