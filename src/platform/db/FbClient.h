#pragma once

#include <QString>

// What the Firebird client library offers beyond QtSql.
namespace db {

// Creates an empty database with UTF-8 as its default character set. The
// location is a file path (embedded engine) or "host:path-or-alias" (server).
// Returns an empty text on success, else the engine's message.
QString createFirebirdDatabase(const QString& location, const QString& user, const QString& password);

// Drops the database at the location (as for createFirebirdDatabase).
// Returns an empty text on success, else the engine's message.
QString dropFirebirdDatabase(const QString& location, const QString& user, const QString& password);

// True when the client library finds the embedded engine among its plugins.
bool embeddedEngineInstalled();

} // namespace db
