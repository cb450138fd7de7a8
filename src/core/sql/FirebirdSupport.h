#pragma once

#include <QString>

namespace db {
struct FirebirdLocation;
}

// The Firebird pieces of the installation: the alias file of the workstation,
// the installed client and engine, and database backup and restore. Debian's
// packages replace the bundled server, ODBC driver and client copies, and the
// service is the system administrator's.
namespace TMVars {

// The administrator login of the program's Firebird databases.
extern const QString FirebirdUser;
extern const QString FirebirdPassword;

// Where the shared connection finds the database: with [Hold] FbEmbedded "Y"
// the file of the alias file (else Data/<name>.fdb in the workstation folder),
// opened by the embedded engine; with "N" the alias on the Firebird server.
db::FirebirdLocation FirebirdLocationOf(const QString& database);

// No ODBC is involved: true.
bool RegisterFirebirdOdbc();
// Checks that the QtSql driver and the embedded engine are installed; a
// missing one is reported with the Debian package that brings it.
bool CopyFirebirdClientFiles();
// Adds "<name> = <path>" of the database to the alias file of the
// workstation folder unless it is there; a missing database file is reported.
void RegisterFirebirdAlias();
// The path after "=" on the first alias line that holds the product code.
QString ReadFirebirdAliasPath();
// The service is the system administrator's: true, nothing done.
bool StartFirebirdService();
bool StopFirebirdService();
// Backs the database up into the target (gbak format) through the services
// API; the alias file's path, when it exists, takes the source's place.
bool BackupDatabaseFile(const QString& source, const QString& target);
// Restores the backup over the existing target database; the shared
// connection is closed for it and opened again.
bool RestoreDatabaseFile(const QString& source, const QString& target);

enum class FileOperation { Copy, Move };
// One silent file operation; the target is replaced.
bool ShellFileOperation(const QString& source, const QString& target, FileOperation operation);
// Replaces the first "//" of a path with "/".
QString CollapseDoubleBackslash(const QString& path);

} // namespace TMVars
