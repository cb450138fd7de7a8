#pragma once

#include "schema/model/Model.h"
#include "schema/model/Step.h"

namespace schema {

// Inserts the table's seed rows for the product kind, each only when its key
// is missing (a table without a key: only when the table is empty), so a
// second run and a table that already holds some of them get no duplicate.
Steps insertSeeds(const Table& table, DbKind kind, QChar productKind);

} // namespace schema
