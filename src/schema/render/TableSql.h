#pragma once

#include "schema/model/Model.h"
#include "schema/model/Step.h"

// Table, column and index statements of both dialects, each guarded by its
// existence test so that it can run on a database of any age.
namespace schema {

// Creates the table when missing, with its primary key: on SQL Server one
// statement with the clustered key inside; on Firebird the key follows by an
// ALTER TABLE of its own, tested separately, so a run that stopped between
// the two still gets its key on the next run.
Steps createTable(const Table& table, DbKind kind);

// Names that are words of Firebird's own SQL (STATEMENT, as in EXECUTE
// STATEMENT) are written quoted in upper case: the catalogue holds the same
// name as for an unquoted one, and an engine that reserves the word still
// accepts it. Other names come back as they are.
QString firebirdName(const QString& name);

// Adds the column when the table lacks it. The column always accepts nulls
// here: the table may already hold rows.
Step addColumn(const Table& table, const Column& column, DbKind kind);

// Widens a text column that is narrower than the model says; a missing
// column is left to addColumn. The column keeps the model's null rule.
Step widenColumn(const Table& table, const Column& column, DbKind kind);

Step createIndex(const Index& index, DbKind kind);

// Firebird: adds the table's primary key when no key of its name exists.
Step addFirebirdKey(const Table& table);

} // namespace schema
