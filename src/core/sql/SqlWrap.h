#pragma once

#include <QString>
#include <QStringList>

// How the helpers dress a caller's SQL for the current database kind, as
// plain text so the SQL Server form can be checked without a server.
namespace TMVars {

// The text with its comments and the insides of its string literals and
// quoted names blanked (the quotes kept), so a search of it finds only code.
QString BlankSqlLiterals(const QString& sql);
// True when the text holds a ";" outside its string literals and quoted
// names: only then is it several statements.
bool HasStatementSeparator(const QString& sql);
// The statements of the text, split at those separators, each trimmed;
// empty statements are left out.
QStringList SplitSqlStatements(const QString& sql);

// ExecSQL: SQL Server runs the batch in one transaction that rolls back as a
// whole; Firebird makes several statements one block, which is atomic.
QString ExecSQLText(const QString& sql);
// ExecSQLReturningNo: the same, and the batch hands back the new number.
QString ReturningNoText(const QString& sql);

// Which field of TCodeResult a SQL Server save batch fills.
enum class ReturnedField { None, NewNo, NewNo2 };
ReturnedField ReturningNoTarget(const QString& sql);

} // namespace TMVars
