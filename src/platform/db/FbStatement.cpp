/*
 * Reaches past QtSql to the Firebird attachment of a QIBASE connection, to run statements and read
 * plans with client-library calls. firebirdAttachment pulls the raw handle out of the driver.
 * execFirebirdStatement and firebirdPlan each start their own transaction on that handle, apart
 * from the driver's, and end it before they return.
 */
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
    // The variant's payload is read as raw bytes, so its type must be exactly as large as
    // isc_db_handle; any other type yields 0.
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
    // The transaction covers one attachment with no parameter block, so the engine's default
    // transaction options apply.
    if (isc_start_transaction(status, &transaction, 1, &attachment, 0, nullptr))
        return fb::statusText(status);
    const QByteArray text = sql.toUtf8();
    // The commit is part of the same test, because DDL that executes can still fail at commit.
    // Either failure takes the rollback path. The message is read first, and the rollback uses a
    // separate status array so it cannot overwrite that message.
    if (isc_dsql_execute_immediate(status, &attachment, &transaction, 0, text.constData(), 3, nullptr) ||
        isc_commit_transaction(status, &transaction)) {
        const QString error = fb::statusText(status);
        ISC_STATUS_ARRAY ignored = {};
        isc_rollback_transaction(ignored, &transaction);
        return error;
    }
    return {};
}

QString firebirdPlan(const QSqlDatabase& connection, const QString& sql, QString* error) {
    // Stores the message when the caller asked for it and returns an empty plan, so a failure
    // always yields empty text.
    const auto failed = [error](const QString& message) {
        if (error)
            *error = message;
        return QString();
    };
    isc_db_handle attachment = firebirdAttachment(connection);
    if (!connection.isOpen() || !attachment)
        return failed(QStringLiteral("database not open"));
    ISC_STATUS_ARRAY status = {};
    isc_tr_handle transaction = 0;
    if (isc_start_transaction(status, &transaction, 1, &attachment, 0, nullptr))
        return failed(fb::statusText(status));
    isc_stmt_handle statement = 0;
    QString plan;
    QString message;
    const QByteArray text = sql.toUtf8();
    // Prepare is not reached when allocation fails; the statement handle then stays 0 and is not
    // freed below.
    if (isc_dsql_allocate_statement(status, &attachment, &statement) ||
        isc_dsql_prepare(status, &transaction, &statement, 0, text.constData(), 3, nullptr)) {
        message = fb::statusText(status);
    } else {
        const char items[] = {isc_info_sql_get_plan};
        char buffer[16384] = {};
        if (isc_dsql_sql_info(status, &statement, sizeof items, items, sizeof buffer, buffer)) {
            message = fb::statusText(status);
        } else if (buffer[0] == isc_info_sql_get_plan) {
            // The reply is a tag, a two-byte length, then the plan text. When the first byte is
            // not the plan tag, the plan stays empty with no error.
            const int length = isc_vax_integer(buffer + 1, 2);
            plan = QString::fromUtf8(buffer + 3, length).trimmed();
        }
    }
    ISC_STATUS_ARRAY ignored = {};
    // Nothing was run, so the transaction is always rolled back. Cleanup status goes to a separate
    // array so any stored message is kept.
    if (statement)
        isc_dsql_free_statement(ignored, &statement, DSQL_drop);
    isc_rollback_transaction(ignored, &transaction);
    return message.isEmpty() ? plan : failed(message);
}

} // namespace db
