#pragma once

#include <QSqlDatabase>
#include <QString>

class QSqlError;

// Opening the program's connections through QtSql.
namespace db {

// Where a Firebird database is: a file opened by the embedded engine of this
// process (empty host), or a database (alias or path) on a server.
struct FirebirdLocation {
    QString host;
    QString database;
    QString user;
    QString password;
};

struct SqlServerLogin {
    QString server; // host, host\instance or host,port
    QString database;
    QString user;
    QString password;
};

// "{" + value + "}" with every "}" doubled: the ODBC way to pass a value that
// may hold ";", "=", quotes or braces.
QString braceQuoted(const QString& value);
// A DSN-less connection string for SQL Server through FreeTDS.
QString sqlServerConnectionString(const SqlServerLogin& login);

// Makes the named QtSql connection (created when missing, closed when open)
// point at the database; it is not opened.
QSqlDatabase firebirdConnection(const QString& name, const FirebirdLocation& location);
QSqlDatabase odbcConnection(const QString& name, const QString& connectionString);

// The database's own message of a failure, else the driver's.
QString errorText(const QSqlError& error);

} // namespace db
