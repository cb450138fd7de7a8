#pragma once

#include <QString>
#include <QStringList>

namespace TDBVar {

// Writes one sLog row per line of TMVars::state().LogDetails: the action, the
// line and this computer's name, cut to 100 GBK bytes, with the server's date
// and the time. An empty detail list writes nothing; failures are shown by
// the SQL helpers (on Firebird the rows of later 50-row blocks are then
// dropped).
void WriteOperationLog(const QString& action);

// The statement that adds one log row on the current database kind.
QString BuildLogRowSql(const QString& dateTime, const QString& operatorName, const QString& text);
// SQL Server: the one batch that writes every line's row.
QString BuildSqlServerLogBatch(const QString& action, const QStringList& lines, const QString& dateTime);

} // namespace TDBVar
