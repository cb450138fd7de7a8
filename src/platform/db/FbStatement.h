#pragma once

#include <QSqlDatabase>
#include <QString>

#include <ibase.h>

namespace db {

// The engine's handle of a QIBASE connection's attachment; 0 for another
// driver or a closed connection.
isc_db_handle firebirdAttachment(const QSqlDatabase& connection);

// Runs one statement without a result on an open QIBASE connection in a
// transaction of its own, committed at once. Firebird checks much of its DDL
// only at commit (a key over duplicate rows); when that commit fails the
// transaction is rolled back here, whereas the driver would forget it and
// leave it open on the attachment, holding its half-made metadata. Returns an
// empty text on success, else the engine's message.
QString execFirebirdStatement(const QSqlDatabase& connection, const QString& sql);

// The plan the engine chooses for a statement on an open QIBASE connection,
// as isql shows it after "set plan on" ("PLAN (T INDEX (I))"); the
// statement is prepared, not run. Empty with the engine's message in error
// when it cannot be prepared.
QString firebirdPlan(const QSqlDatabase& connection, const QString& sql, QString* error = nullptr);

} // namespace db
