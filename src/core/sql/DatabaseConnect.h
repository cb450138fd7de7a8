#pragma once

#include <QString>

namespace db {
struct FirebirdLocation;
}

// Opening the shared connection for the configured database kind, with the
// SQL Server administrator password retries.
namespace TMVars {

// Opens the shared connection; the real one uses QtSql, tests install a fake
// to drive the retry order without a server.
class DatabaseConnector {
  public:
    virtual ~DatabaseConnector() = default;
    // False with the database's message in error.
    virtual bool connectSqlServer(const QString& connectionString, QString& error) = 0;
    virtual bool connectFirebird(const db::FirebirdLocation& location, QString& error) = 0;
};

// The one bound (bindings().connector), else the real one.
DatabaseConnector& connector();

// True when TrSetup's server names this computer.
bool IsLocalServer();
// True when connecting may go on. Services are the system administrator's
// business here: nothing is queried or started.
bool EnsureDatabaseService(const QString& server, const QString& user, const QString& password);
// Opens the shared connection to the data source; sets TrSetup.FailKind on
// failure ("SVR" Firebird, "DS" SQL Server).
bool ConnectDatabase(const QString& dataSource);
// The registry of the SQL Server client does not exist here: false.
bool DeleteSqlServerRegistryKey();

} // namespace TMVars
