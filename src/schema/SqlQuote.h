#pragma once

#include <QString>

namespace schema {

// A value as an SQL literal with every "'" doubled: "it's" gives "'it''s'".
// Stands in for the shared quoting helper of the database layer.
QString quoted(const QString& value);

} // namespace schema
