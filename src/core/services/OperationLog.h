#pragma once

#include <QString>
#include <QStringList>

namespace TDBVar {

// Writes one sLog row per line: the action, the line and this computer's
// name, cut to 100 GBK bytes, with the server's date and the time. No lines
// write nothing; failures are shown by the SQL helpers (on Firebird the rows
// of later 50-row blocks are then dropped).
void WriteOperationLog(const QString& action, const QStringList& lines);
// The lines are the caller's TMVars::state().LogDetails.
void WriteOperationLog(const QString& action);

// The statement that adds one log row on the current database kind, without
// the separator a batch puts after it.
QString BuildLogRowSql(const QString& dateTime, const QString& operatorName, const QString& text);
// The statements that add one row per line of an action at that date and
// time for the current operator, each row's text as WriteOperationLog writes
// it. On SQL Server the first declares the variable the others use: they run
// in one batch, after it. No lines give no statements.
QStringList BuildLogRowsSql(const QString& action, const QStringList& lines, const QString& dateTime);
// SQL Server: the one batch that writes every line's row.
QString BuildSqlServerLogBatch(const QString& action, const QStringList& lines, const QString& dateTime);
// The date and time a row written now carries: the server's date and this
// computer's time.
QString LogDateTimeNow();

} // namespace TDBVar
