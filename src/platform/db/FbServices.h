#pragma once

#include <QString>

#include <functional>

// Backup and restore through the Firebird services API. Unlike a copy of the
// database file, a backup is consistent while connections are open, and the
// engine that holds an embedded database open can still make one.
namespace db {

struct FbServiceLogin {
    QString host; // empty: the embedded engine of this process
    QString user;
    QString password;
};

// Receives each line of the engine's verbose output while an action runs.
using ServiceOutput = std::function<void(const QString& line)>;

// Writes a backup (gbak format) of the database into the file. Returns an
// empty text on success, else the engine's message.
QString backupFirebirdDatabase(const FbServiceLogin& login, const QString& database,
                               const QString& backupFile, const ServiceOutput& onLine = {});

// Restores the backup file into a new database; an existing file is an
// error. Returns an empty text on success, else the engine's message (also
// when only an error line of the engine's output tells of the failure).
QString restoreFirebirdDatabase(const FbServiceLogin& login, const QString& backupFile,
                                const QString& database, const ServiceOutput& onLine = {});
// The same over an existing database, which must have no connections.
QString replaceFirebirdDatabase(const FbServiceLogin& login, const QString& backupFile,
                                const QString& database, const ServiceOutput& onLine = {});

// Sets the page cache the engine gives the database when it opens it (the
// database header's page buffers, as "gfix -buffers" sets them); it takes
// effect at the database's next opening. Returns an empty text on success,
// else the engine's message.
QString setFirebirdPageBuffers(const FbServiceLogin& login, const QString& database, int pages);

} // namespace db
