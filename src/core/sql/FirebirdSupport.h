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
// the path the alias file gives the name (else Data/<name>.fdb in the
// workstation folder), opened by the embedded engine; with "N" the alias on
// the Firebird server.
db::FirebirdLocation FirebirdLocationOf(const QString& database);

// The page cache the embedded engine gives the database: 32,768 pages (256 MB
// of 8 KB pages, taken as they are read), enough to keep the indexes of a
// ledger of millions of rows in memory where the engine's default of 2,048
// serves a file of some 500 MB. A server's cache is its administrator's.
inline constexpr int EmbeddedPageBuffers = 32768;
// Sets the page cache of the embedded database file (when the settings use
// the embedded engine) for its next opening; empty text on success, else the
// engine's message. Nothing is done for a server database.
QString SizeEmbeddedPageCache(const QString& path);

// No ODBC is involved: true.
bool RegisterFirebirdOdbc();
// Checks that the QtSql driver and the embedded engine are installed; a
// missing one is reported with the Debian package that brings it.
bool CopyFirebirdClientFiles();
// Adds "<name> = <path>" of the database to the alias file of the
// workstation folder unless it is there; a missing database file is reported.
void RegisterFirebirdAlias();
// The warning about a database file that is gone, with where to put a backup.
QString LostDatabaseText(const QString& path);
// The path after "=" on the first alias line that holds the product code, as
// the installation's alias line is shown; the database itself is found by
// name (FirebirdLocationOf).
QString ReadFirebirdAliasPath();
// The service is the system administrator's: true, nothing done.
bool StartFirebirdService();
bool StopFirebirdService();
// Backs the database up into the target (gbak format, readable by its owner
// only) through the services API; the embedded database of the settings, when
// it exists, takes the source's place, and on a server workstation the
// settings' database on the server always does. A failure is shown with the
// engine's reason.
bool BackupDatabaseFile(const QString& source, const QString& target);
// Restores the backup into a new file beside the existing target, checks that
// the copy is complete, and only then puts it in the target's place (the
// shared connection is closed for the swap and opened again). A failure is
// shown with its reason and leaves the target as it was.
bool RestoreDatabaseFile(const QString& source, const QString& target);

// Empty when the restored database at path (on the server in server mode) is
// online and holds its structure version, else why it is no complete copy.
QString CheckRestoredDatabase(const QString& path);

enum class FileOperation { Copy, Move };
// One silent file operation; the target is replaced.
bool ShellFileOperation(const QString& source, const QString& target, FileOperation operation);
// Replaces the first "//" of a path with "/".
QString CollapseDoubleBackslash(const QString& path);

} // namespace TMVars
