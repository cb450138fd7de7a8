#pragma once

#include <QSqlDatabase>
#include <QString>

namespace db {

// Runs one statement without a result on an open QIBASE connection in a
// transaction of its own, committed at once. Firebird checks much of its DDL
// only at commit (a key over duplicate rows); when that commit fails the
// transaction is rolled back here, whereas the driver would forget it and
// leave it open on the attachment, holding its half-made metadata. Returns an
// empty text on success, else the engine's message.
QString execFirebirdStatement(const QSqlDatabase& connection, const QString& sql);

} // namespace db
