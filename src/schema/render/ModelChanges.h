#pragma once

#include "schema/model/Model.h"
#include "schema/model/Step.h"

#include <QSet>

// The changes the upgrade chain makes, read from the schema model: what a
// table step creates and what a column step adds, widens and keys on a
// database of any older release. Each step carries its own existence test.
namespace schema {

// "TABLE.COLUMN" in upper case: columns a block of the chain adds itself, as
// the marker that the block is done; the generic additions leave them alone.
using ColumnSet = QSet<QString>;
QString columnKey(const QString& table, const QString& column);

// The tables the chain creates on this kind for the product, each with its
// key, its seed rows and its indexes.
Steps chainTableSteps(DbKind kind, QChar productKind);
// The columns the model marks as added, on every table of the kind and
// product, except those of `own`.
Steps addedColumnSteps(DbKind kind, QChar productKind, const ColumnSet& own);
// The text columns the model marks as widened.
Steps widenedColumnSteps(DbKind kind, QChar productKind);
// Firebird: columns the model refuses nulls in that an older table allows
// them in (an added key column), made NOT NULL.
Steps firebirdNotNullSteps(QChar productKind);
// Firebird: the keys of tables that exist, where missing (a key dropped by a
// rebuild, or a table made before its key).
Steps firebirdKeySteps(QChar productKind);
// The model's indexes on one table on the kind.
Steps tableIndexSteps(const Table& table, DbKind kind);
// The model's indexes on tables of the kind and product.
Steps indexSteps(DbKind kind, QChar productKind);

} // namespace schema
