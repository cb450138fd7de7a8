#pragma once

#include <QString>

namespace schema {

// Creates an embedded Firebird database file holding the installed base for
// the product, as an installation brings it; the structure check then brings
// it up to the current structure. Returns an empty text on success, else the
// engine's message.
QString createFirebirdFile(const QString& path, const QString& productCode);

} // namespace schema
