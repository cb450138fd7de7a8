#pragma once

#include <QString>

namespace schema {

// Creates an embedded Firebird database file and fills it with the
// statements of a new database for the product. Returns an empty text on
// success, else the engine's message.
QString createFirebirdFile(const QString& path, const QString& productCode);

} // namespace schema
