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

// "{" + value + "}", the value as it stands: FreeTDS reads a braced value up
// to the first "}" that a ";" follows and does not undo doubled braces.
QString braceQuoted(const QString& value);
// False for a value braceQuoted cannot carry to FreeTDS unchanged: "};" inside
// would end it early and let the rest pass as further keywords, and a "}" at
// its end reads as an escaped brace to anything that follows the ODBC rule.
bool braceQuotable(const QString& value);
// A DSN-less connection string for SQL Server through FreeTDS; every value
// must be braceQuotable.
QString sqlServerConnectionString(const SqlServerLogin& login);

// Makes the named QtSql connection (created when missing, closed when open)
// point at the database; it is not opened.
QSqlDatabase firebirdConnection(const QString& name, const FirebirdLocation& location);
QSqlDatabase odbcConnection(const QString& name, const QString& connectionString);

// The database's own message of a failure, else the driver's.
QString errorText(const QSqlError& error);
// The failure was a conflict with another transaction (SQLSTATE 40001: an
// update conflict or a deadlock victim): a fresh try may succeed.
bool isConflict(const QSqlError& error);

} // namespace db
