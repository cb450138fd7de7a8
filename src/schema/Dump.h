#pragma once

#include "schema/Model.h"

#include <QString>

namespace schema {

// Writes every statement of a new database of the kind for the product into
// the folder, one file per table or view in creation order ("001_sPaEx.sql"),
// replacing the ".sql" files it held.
// SQL Server files end each batch with a "GO" line; Firebird files end each
// statement with ";" and name its count query in a comment above it.
// Returns an empty text on success, else what went wrong.
QString dumpNewDatabase(DbKind kind, const QString& productCode, const QString& folder);

} // namespace schema
