#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Dataset;
}

// Every statement of the program runs through these helpers on the shared
// connection. Failures of the write helpers are shown with the database's
// message and the statement is kept in "sql.txt" of the workstation folder.
namespace TMVars {

// Runs the text as one transaction. Empty text: true.
bool ExecSQL(const QString& sql);
// Runs the statements as one transaction, however many there are: SQL
// Server as one batch, Firebird in blocks of SqlBatch::FirebirdFlushSize
// statements inside one transaction, so a failure anywhere leaves nothing
// written. No statements: true.
bool ExecSQLStatements(const QStringList& statements);
// ExecSQL for a statement whose procedure refuses with a text of its own: a
// failure whose database message holds one of the refusals is not shown but
// handed back in refusal (else refusal is emptied).
bool ExecSQLOrRefusal(const QString& sql, const QStringList& refusals, QString& refusal);
// Runs the text as it is (schema changes). Empty text: true.
bool ExecSQLNoTransaction(const QString& sql);
// Runs a Firebird script (SET TERM, DDL committed as it runs). Empty text, or
// SQL Server: true.
bool RunIBScript(const QString& script);
// Runs a procedure call; on SQL Server its first value goes into
// TCodeResult.crNewNo. Empty text: false.
bool ExecProcedure(const QString& sql);
// Runs a save batch that hands back the new number in TCodeResult.crNewNo
// (on SQL Server, for some batches, crNewNo2). The write is committed when it
// returns. Empty text: true.
bool ExecSQLReturningNo(const QString& sql);
// Replaces the query's SQL and opens it (on the shared connection when it has
// none). Blank text: true, query untouched.
bool OpenQuery(db::Dataset& query, const QString& sql);
// The first field of the first row, trimmed; empty when there is none or on
// any error (nothing shown).
QString QueryScalarText(const QString& sql);
// The first row's fields, trimmed; empty when there is none or on any error
// (nothing shown).
QStringList QueryRow(const QString& sql);
// QueryRow into RowValues.
void QueryRowToList(const QString& sql);
// Every row's fields, trimmed; empty when there is none, or on failure,
// which OpenQuery shows.
QList<QStringList> OpenQueryRows(const QString& sql);
// Shows the failure and re-creates "sql.txt" with the statement and the error.
void ReportSqlError(const QString& sql, const QString& errorText);
// Re-creates "sql.txt" (readable by its owner only: statements can hold
// passwords) with the text.
void WriteSqlTxt(const QString& text);

} // namespace TMVars
