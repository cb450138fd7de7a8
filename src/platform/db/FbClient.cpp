#include "platform/db/FbClient.h"

#include <ibase.h>

namespace db {

namespace {

QString statusText(const ISC_STATUS* status) {
    QStringList parts;
    char buffer[512];
    const ISC_STATUS* cursor = status;
    while (fb_interpret(buffer, sizeof buffer, &cursor) > 0)
        parts << QString::fromUtf8(buffer);
    return parts.join(' ');
}

QByteArray quoted(const QString& value) {
    QString text = value;
    text.replace('\'', "''");
    return '\'' + text.toUtf8() + '\'';
}

} // namespace

QString createFirebirdDatabase(const QString& location, const QString& user, const QString& password) {
    const QByteArray sql = "CREATE DATABASE " + quoted(location) + " USER " + quoted(user) + " PASSWORD " +
                           quoted(password) + " PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8";
    ISC_STATUS_ARRAY status = {};
    isc_db_handle database = 0;
    isc_tr_handle transaction = 0;
    if (isc_dsql_execute_immediate(status, &database, &transaction, 0, sql.constData(), 3, nullptr))
        return statusText(status);
    isc_detach_database(status, &database);
    return {};
}

} // namespace db
