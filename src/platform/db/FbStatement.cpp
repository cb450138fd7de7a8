#include "platform/db/FbStatement.h"

#include "platform/db/FbStatus.h"

#include <QSqlDriver>
#include <QVariant>

namespace db {

// The driver registers the handle under its underlying integer type.
isc_db_handle firebirdAttachment(const QSqlDatabase& connection) {
    if (connection.driverName() != QLatin1String("QIBASE") || !connection.driver())
        return 0;
    const QVariant handle = connection.driver()->handle();
    if (!handle.isValid() || handle.metaType().sizeOf() != sizeof(isc_db_handle))
        return 0;
    return *static_cast<const isc_db_handle*>(handle.constData());
}

QString execFirebirdStatement(const QSqlDatabase& connection, const QString& sql) {
    isc_db_handle attachment = firebirdAttachment(connection);
    if (!connection.isOpen() || !attachment)
        return QStringLiteral("database not open");
    ISC_STATUS_ARRAY status = {};
    isc_tr_handle transaction = 0;
    if (isc_start_transaction(status, &transaction, 1, &attachment, 0, nullptr))
        return fb::statusText(status);
    const QByteArray text = sql.toUtf8();
    if (isc_dsql_execute_immediate(status, &attachment, &transaction, 0, text.constData(), 3, nullptr) ||
        isc_commit_transaction(status, &transaction)) {
        const QString error = fb::statusText(status);
        ISC_STATUS_ARRAY ignored = {};
        isc_rollback_transaction(ignored, &transaction);
        return error;
    }
    return {};
}

} // namespace db
