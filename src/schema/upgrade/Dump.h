#pragma once

#include "schema/model/Model.h"

#include <QString>

namespace schema {

// Writes every statement of a new database of the kind for the product into
// two subfolders of the folder, "installed-base" and "after-installed-base",
// one file per table, index group or view in creation order
// ("001_sPara.sql"), replacing the ".sql" files they held. SQL Server also
// gets "views": the batches of the chain's view step for the views
// registered (schema/Register.h), and "procedures": those of its procedure
// step.
// SQL Server files end each batch with a "GO" line; Firebird files end each
// statement with ";" and name its count query in a comment above it.
// Returns an empty text on success, else what went wrong.
QString dumpNewDatabase(DbKind kind, const QString& productCode, const QString& folder);

} // namespace schema
