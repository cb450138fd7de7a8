/*
 * Sets up named Qt SQL connections, for Firebird through QIBASE and for SQL Server through QODBC
 * with a FreeTDS connection string. It also turns driver errors into text and into a conflict
 * test. Both setups go through freshConnection, so calling one again with the same name
 * reconfigures the registration instead of duplicating it.
 */
#include "platform/db/Connection.h"

#include <QSqlError>

namespace db {

namespace {

QSqlDatabase freshConnection(const QString& driver, const QString& name) {
    // A registration with the same driver is closed and reused so that the new settings apply on
    // the next open. Otherwise its handle is dropped first, since removeDatabase needs no copies
    // alive.
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase existing = QSqlDatabase::database(name, false);
        if (existing.driverName() == driver) {
            existing.close();
            return existing;
        }
        existing = {};
        QSqlDatabase::removeDatabase(name);
    }
    return QSqlDatabase::addDatabase(driver, name);
}

} // namespace

QString braceQuoted(const QString& value) {
    return '{' + value + '}';
}

bool braceQuotable(const QString& value) {
    // A '}' followed by ';', or a '}' at the end, would close the braces early and let the rest be
    // read as further keywords.
    return !value.contains(QLatin1String("};")) && !value.endsWith('}');
}

QString sqlServerConnectionString(const SqlServerLogin& login) {
    // Values are wrapped as they stand; braceQuotable tells whether a value stays whole inside the
    // braces.
    return "DRIVER={FreeTDS};SERVER=" + braceQuoted(login.server) +
           ";DATABASE=" + braceQuoted(login.database) + ";UID=" + braceQuoted(login.user) +
           ";PWD=" + braceQuoted(login.password) + ";";
}

QSqlDatabase firebirdConnection(const QString& name, const FirebirdLocation& location) {
    QSqlDatabase connection = freshConnection("QIBASE", name);
    connection.setHostName(location.host);
    connection.setDatabaseName(location.database);
    connection.setUserName(location.user);
    connection.setPassword(location.password);
    return connection;
}

QSqlDatabase odbcConnection(const QString& name, const QString& connectionString) {
    QSqlDatabase connection = freshConnection("QODBC", name);
    // QODBC takes the whole connection string as the database name.
    connection.setDatabaseName(connectionString);
    // The start-up waits this long for a server before it gives up.
    connection.setConnectOptions("SQL_ATTR_LOGIN_TIMEOUT=120");
    return connection;
}

QString errorText(const QSqlError& error) {
    const QString own = error.databaseText().trimmed();
    // The server's own message is preferred, falling back to Qt's combined text when the driver
    // gave none.
    return own.isEmpty() ? error.text().trimmed() : own;
}

// Firebird 40001 arrives as SQLCODE -913 through QIBASE; SQL Server's
// deadlock victim as 1205 or the SQLSTATE itself.
bool isConflict(const QSqlError& error) {
    const QString code = error.nativeErrorCode();
    const QString text = error.text();
    // The text tests catch the same conflicts when the driver leaves the native code empty or
    // reports a different one.
    return code == "-913" || code == "40001" || code == "1205" ||
           text.contains(QLatin1String("update conflicts with concurrent update")) ||
           text.contains(QLatin1String("deadlock"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("lock conflict"));
}

} // namespace db
