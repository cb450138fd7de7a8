#pragma once

#include "schema/upgrade/Upgrade.h"

namespace schema {

// The one-off move of per-bill values from the points table into outbound
// lines (and, for the repair product, into settlements), in stages that each
// run while their marker column on aIntegral is missing and add it last, so
// an interrupted run resumes at the first unfinished stage. True on success.
bool migrateOutMemoColumns(Upgrade& upgrade);

// The statements that fill the given empty columns of the outbound lines
// from the first points row of their bill, as the move's first stage fills
// them, in the dialect of kind: one per column, in the order given.
QStringList BuildOutMemoPointsFillSql(DbKind kind, const QStringList& columns);

} // namespace schema
